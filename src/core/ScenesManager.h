#pragma once
#include <memory>
#include <string>

namespace Vexel {

// Opens scenes by name, always through the loading screen.
class ScenesManager {
public:
    // Builds the single instance, replacing any earlier one.
    static ScenesManager& Build();
    static ScenesManager* Instance() { return instance_.get(); }

    // Remembers the target and loads "Loading", which opens the target when it is done.
    void LoadScene(const std::string& name);

    std::string CurrentScene;

private:
    static inline std::unique_ptr<ScenesManager> instance_;
};

}  // namespace Vexel
