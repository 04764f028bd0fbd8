#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AttributionConfig {
    std::string appToken;
    std::string environment;  // "production" or "sandbox"
    bool allowSuppressLogLevel = true;
    std::string logLevel = "verbose";
};

// The install-attribution service: one start and events by token.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(std::string_view eventToken) = 0;
};

// Records what the game asked for and sends nothing anywhere.
class RecordingAttribution final : public Attribution {
public:
    std::vector<AttributionConfig> starts;
    std::vector<std::string> events;
    void Start(const AttributionConfig& config) override { starts.push_back(config); }
    void TrackEvent(std::string_view eventToken) override { events.emplace_back(eventToken); }
};

}  // namespace platform
