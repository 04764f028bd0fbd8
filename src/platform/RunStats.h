#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/Engine.h"
#include "platform/EngineModule.h"

namespace platform {

// Named figures of one run (guests served, loading steps, ...) that test drivers report.
// Hosts that want them add the module; counting without it does nothing.
class RunStats : public EngineModule {
public:
    void Add(std::string_view name, int64_t amount = 1) { figures_[std::string(name)] += amount; }
    int64_t Get(std::string_view name) const {
        auto it = figures_.find(std::string(name));
        return it == figures_.end() ? 0 : it->second;
    }
    const std::map<std::string, int64_t>& Figures() const { return figures_; }

    static void Count(Engine& engine, std::string_view name, int64_t amount = 1) {
        if (auto* stats = engine.Module<RunStats>()) stats->Add(name, amount);
    }

private:
    std::map<std::string, int64_t> figures_;
};

}  // namespace platform
