#pragma once
#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "ui/RedDotSystem.h"

namespace platform {
class GameObject;
}

namespace Vexel {

// A badge on a HUD icon or a list row: on or off, and on an owned row an upgrade marker. Its four
// markers are the children "IconMain" (the dot of a HUD icon), "IconSub" (the dot of a row),
// "Update" and "NoUpdate" (an owned row that can or cannot be upgraded now). The markers are the
// badge's own: nothing else switches them, so the badge remembers what it last set.
class RedDotNode : public platform::Component {
public:
    int32_t Group = 0;
    bool IsMainIcon = false;
    bool isShow = false;

    RedDotSystem::RedDot GetRedDotType() const { return RedDotType; }
    // A registered badge is filed again under its new kind.
    void SetRedDotType(RedDotSystem::RedDot type);

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override { Bind(); }
    void OnStart() override;
    ~RedDotNode() override;

    // Finds the four markers; a badge without one of them is a fault of its template.
    void Bind();
    // `update`: the row's item is owned, so the upgrade marker stands for the dot.
    void ShowRedDot(bool update, bool showNumber = false);
    void HideRedDot(bool update);
    // The dot alone, on or off: how a HUD icon's badge is set.
    void SetShown(bool shown);
    // The markers last set, one bit each (IconMain 1, IconSub 2, Update 4, NoUpdate 8); -1 before
    // the first setting.
    int32_t MarkersShown() const;

private:
    struct Markers {
        bool main, sub, update, noUpdate;
        bool operator==(const Markers&) const = default;
    };
    // The HUD sets every badge every frame: only a change reaches the markers.
    void SetMarkers(Markers markers);

    RedDotSystem::RedDot RedDotType = RedDotSystem::RedDot::Hair;
    std::optional<Markers> markers_;  // none until first set

    platform::Handle<platform::GameObject> mainIcon;
    platform::Handle<platform::GameObject> subIcon;
    platform::Handle<platform::GameObject> update;
    platform::Handle<platform::GameObject> noUpdate;
};

}  // namespace Vexel
