#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameSession.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/UIManagers.h"
#include "support/PackagedGame.h"
#include "support/TutorialDoneKeys.h"

namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};

// A visible interface graphic and where it lands on the screen.
struct Drawn {
    std::string path;
    platform::Rect box;
    // The HUD strip or counter group it belongs to ("TopMenu", ...), empty outside the HUD.
    std::string hudGroup;
};

float Area(const platform::Rect& r) { return r.width * r.height; }

// The salon as a player past the tutorial first sees it, on a screen of the given size.
class HudOnScreen : public ::testing::TestWithParam<ScreenSize> {
protected:
    HudOnScreen() {
        Vexel::GameSessionOptions options = testsupport::PackagedGame(3);
        options.clockStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);
        options.presetKeys = {{"GUIDE", 18}, {"Language", 10}};
        testsupport::SeeTheTutorialsGuests(options.presetKeys);
        options.device.screenWidth = GetParam().width;
        options.device.screenHeight = GetParam().height;
        options.device.safeArea = {0, 0, float(GetParam().width), float(GetParam().height)};
        game_ = std::make_unique<Vexel::GameSession>(std::move(options));
        game_->Start();
        while (!Vexel::UIManagers::Instance() || Vexel::UIManagers::Instance()->RegisteredWindows().empty()) {
            game_->Step();
        }
        // Past the opening day banner, which crosses the middle of the screen for its two seconds.
        for (int frame = 0; frame < 3 * 60; ++frame) game_->Step();
    }

    // Every graphic with something to see, in draw order.
    std::vector<Drawn> Visible() {
        platform::Engine& engine = game_->engine();
        auto& events = platform::UiEventSystem::Of(engine);
        events.UpdateLayout();
        const platform::GameObject* hud = engine.FindPath("Canvas/MenuPanel");
        std::vector<Drawn> drawn;
        for (const platform::Graphic* graphic : events.GraphicsInDrawOrder()) {
            const auto* rect = graphic->gameObject().TransformAs<platform::RectTransform>();
            const std::optional<platform::Rect> box = rect ? rect->ScreenRect() : std::nullopt;
            if (!box || Area(*box) < 1 || graphic->alpha() <= 0) continue;
            std::string group;
            for (const platform::GameObject* o = &graphic->gameObject(); o && o->parent(); o = o->parent()) {
                if (o->parent() == hud) group = o->name();
            }
            drawn.push_back({graphic->gameObject().Path(), *box, group});
        }
        return drawn;
    }

    std::unique_ptr<Vexel::GameSession> game_;
};

// The HUD stays inside the screen, its groups keep apart, and nothing drawn after it covers it.
TEST_P(HudOnScreen, NothingOverlapsTheHud) {
    const ScreenSize screen = GetParam();
    const platform::Rect whole(0, 0, float(screen.width), float(screen.height));
    const std::vector<Drawn> drawn = Visible();
    size_t hudCount = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& a = drawn[i];
        if (a.hudGroup.empty()) continue;
        ++hudCount;
        EXPECT_GE(Area(a.box.Intersection(whole)), Area(a.box) - 1) << a.path << " leaves the screen";
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& b = drawn[j];
            if (b.hudGroup == a.hudGroup) continue;
            EXPECT_LT(Area(a.box.Intersection(b.box)), 1.0f) << b.path << " is drawn over " << a.path;
        }
    }
    EXPECT_GT(hudCount, 0u) << "no HUD drawn";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudOnScreen,
                         ::testing::Values(ScreenSize{"Portrait540x960", 540, 960},
                                           ScreenSize{"Landscape1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
