#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SdlLibraries.h"
#include "Window.h"
#include "game/GameSession.h"
#include "platform/LanguageCodes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "render/FontLibrary.h"
#include "render/TextLayout.h"
#include "support/PackagedGame.h"

namespace {

using platform::SystemLanguage;

// The game's nine languages.
constexpr SystemLanguage Languages[] = {
    SystemLanguage::ChineseSimplified, SystemLanguage::English, SystemLanguage::ChineseTraditional,
    SystemLanguage::French, SystemLanguage::German, SystemLanguage::Spanish, SystemLanguage::Turkish,
    SystemLanguage::Portuguese, SystemLanguage::Russian};

// A text of the interface that its box cannot hold: where, what, and by how much.
struct Overflow {
    std::string where;
    std::string text;
    float width, height, boxWidth, boxHeight;
};

std::string PathOf(const platform::GameObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

// Every text the game shows on the way from start-up into the salon and in the salon's first
// seconds is measured with the game's own font, in canvas units, against its box, in each of
// the nine languages (each a game of its own, as a device in that language starts it).
TEST(TextFitTest, EveryShownTextFitsItsBoxInEveryLanguage) {
    desktop::SdlLibraries sdl;
    desktop::Window window("test", desktop::WindowSize{540, 960}, false);
    desktop::FontLibrary fonts(window.renderer(), desktop::FontLibrary::DefaultFont);
    std::vector<std::string> problems;
    size_t measured = 0;
    for (SystemLanguage language : Languages) {
        Vexel::GameSessionOptions options = testsupport::PackagedGame(1);
        options.device.language = int(language);
        options.device.screenWidth = 540;
        options.device.screenHeight = 960;
        Vexel::GameSession session(std::move(options));
        session.Start();
        std::set<std::string> seen;
        for (int frame = 0; frame < 600; ++frame) {
            session.Step();
            const auto* events = session.engine().Module<platform::UiEventSystem>();
            if (!events || frame % 10 != 0) continue;
            for (const platform::Graphic* graphic : events->GraphicsInDrawOrder()) {
                const auto* text = dynamic_cast<const platform::Text*>(graphic);
                if (!text || !text->rectTransform()) continue;
                const desktop::TextLayout layout(fonts, text->Runs(), text->fontSize, 1);
                float width = 0;
                for (const desktop::TextLine& line : layout.lines()) width = std::max(width, line.width);
                const platform::Rect box = text->rectTransform()->rect();
                const std::string where = PathOf(text->gameObject());
                if (!seen.insert(where + "\n" + text->PlainText()).second) continue;
                ++measured;
                // A pixel of slack for the font's rounding.
                if (width <= box.width + 1 && layout.height() <= box.height + 1) continue;
                problems.push_back("language " + std::to_string(int(language)) + ": " + where + " \"" + text->PlainText() +
                                   "\" is " + std::to_string(width) + " x " + std::to_string(layout.height()) +
                                   " in a box of " + std::to_string(box.width) + " x " + std::to_string(box.height));
            }
        }
        session.Quit();
    }
    EXPECT_GT(measured, 0u) << "no text was shown";
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

}  // namespace
