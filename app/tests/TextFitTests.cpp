#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SdlLibraries.h"
#include "Window.h"
#include "core/DataManager.h"
#include "game/GameSession.h"
#include "platform/LanguageCodes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "render/FontLibrary.h"
#include "render/TextLayout.h"
#include "support/PackagedGame.h"
#include "ui/Multilingual.h"

namespace {

using platform::SystemLanguage;

// The game's nine languages.
constexpr SystemLanguage Languages[] = {
    SystemLanguage::ChineseSimplified, SystemLanguage::English, SystemLanguage::ChineseTraditional,
    SystemLanguage::French, SystemLanguage::German, SystemLanguage::Spanish, SystemLanguage::Turkish,
    SystemLanguage::Portuguese, SystemLanguage::Russian};

std::string PathOf(const platform::GameObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

// Texts measured with the game's own font, in canvas units, against their boxes.
class TextFitTest : public ::testing::Test {
protected:
    TextFitTest() : session_(Options()) { session_.Start(); }
    ~TextFitTest() override { session_.Quit(); }

    static Vexel::GameSessionOptions Options() {
        Vexel::GameSessionOptions options = testsupport::PackagedGame(1);
        options.device.screenWidth = 540;
        options.device.screenHeight = 960;
        return options;
    }

    void Measure(const platform::Text& text, const std::string& shown, const std::string& language) {
        if (!text.rectTransform()) return;
        platform::Text copy;
        copy.text = shown;
        copy.richText = text.richText;
        const desktop::TextLayout layout(fonts_, copy.Runs(), text.fontSize, 1);
        float width = 0;
        for (const desktop::TextLine& line : layout.lines()) width = std::max(width, line.width);
        const platform::Rect box = text.rectTransform()->rect();
        ++measured_;
        // A unit of slack for the font's rounding.
        if (width <= box.width + 1 && layout.height() <= box.height + 1) return;
        ADD_FAILURE() << language << ": " << PathOf(text.gameObject()) << " \"" << shown << "\" is " << width << " x "
                      << layout.height() << " in a box of " << box.width << " x " << box.height;
    }

    desktop::SdlLibraries sdl_;
    desktop::Window window_{"test", desktop::WindowSize{540, 960}, false};
    desktop::FontLibrary fonts_{window_.renderer(), desktop::FontLibrary::DefaultFont};
    Vexel::GameSession session_;
    size_t measured_ = 0;
};

// Every text the interface shows from start-up into the salon, as shown; and every text of the
// HUD and the windows that comes from a language key, in each of the nine languages, whether
// its window is open or not.
TEST_F(TextFitTest, EveryTextFitsItsBoxInEveryLanguage) {
    std::set<std::string> seen;
    for (int frame = 0; frame < 400; ++frame) {
        session_.Step();
        const auto* events = session_.engine().Module<platform::UiEventSystem>();
        if (!events || frame % 10 != 0) continue;
        for (const platform::Graphic* graphic : events->GraphicsInDrawOrder()) {
            const auto* text = dynamic_cast<const platform::Text*>(graphic);
            if (text && seen.insert(PathOf(text->gameObject()) + "\n" + text->text).second) {
                Measure(*text, text->text, "as shown");
            }
        }
    }
    ASSERT_TRUE(Vexel::DataManager::HasInstance());
    const Vexel::DataManager& texts = Vexel::DataManager::Instance();
    std::vector<Vexel::Multilingual*> keyed;
    for (const auto& root : session_.engine().Roots()) root->CollectComponentsInChildren(keyed, true);
    for (const Vexel::Multilingual* multilingual : keyed) {
        const auto* text = multilingual->gameObject().GetComponent<platform::Text>();
        if (!text || multilingual->Key().empty()) continue;
        for (SystemLanguage language : Languages) {
            Measure(*text, texts.GetLanguageTxt(multilingual->Key(), int(language)),
                    "language " + std::to_string(int(language)));
        }
    }
    EXPECT_GT(keyed.size(), 0u) << "no text of the interface has a language key";
    EXPECT_GT(measured_, 0u);
}

}  // namespace
