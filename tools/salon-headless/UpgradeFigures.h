#pragma once
#include <nlohmann/json.hpp>

// What the end of a run shows of the salon's upgrades: the level of every decoration and
// hairstyle group that has one, by group.
class UpgradeFigures {
public:
    static void Add(nlohmann::ordered_json& report);
};
