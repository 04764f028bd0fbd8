#pragma once
#include <nlohmann/json.hpp>

namespace platform {
class Engine;
}

// What the end of a run shows of the salon, from the game's public state: the coins still on the
// floor, and the guests left without anything that moves them on (not in a line,
// not at a seat, not walking to an arrival that sends them further).
class SalonFigures {
public:
    static void Add(platform::Engine& engine, nlohmann::ordered_json& report);
};
