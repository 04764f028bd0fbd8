/*
 * Lays out the interface's texts in the game's font and reports those that overflow their box. A
 * started game session supplies the widgets, the translations and the table rows. Measure combines
 * a widget's box, font size and rich-text setting with a string, and Misfit wraps the result and
 * describes its size if it is too large. The session has to be stepped before the tables and
 * widgets are read, so both tests that use it run frames first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SdlLibraries.h"
#include "Window.h"
#include "core/DataManager.h"
#include "core/TextFormat.h"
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

// Climbs to the root and joins the names on the way back, giving the form that FindPath takes,
// such as Canvas/ADPanel/Info2.
std::string PathOf(const platform::GameObject& object) {
    return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

// How a text set in the game's font and wrapped to its box's width overflows the box, if it does.
std::optional<std::string> Misfit(desktop::FontLibrary& fonts, const std::vector<platform::TextRun>& runs, int fontSize,
                                  platform::Rect box) {
    // Wrapping happens at the box's width, so surplus text shows up as more lines and thus as
    // height. The widest line is checked as well, for one that still runs past the box.
    const desktop::TextLayout layout(fonts, runs, fontSize, 1, box.width);
    float width = 0;
    for (const desktop::TextLine& line : layout.lines()) width = std::max(width, line.width);
    // A unit of slack for the font's rounding.
    if (width <= box.width + 1 && layout.height() <= box.height + 1) return std::nullopt;
    // In a box 60 high, a layout of 61 still passes and one of 62 is reported here.
    return std::to_string(width) + " x " + std::to_string(layout.height()) + " in a box of " +
           std::to_string(box.width) + " x " + std::to_string(box.height);
}

class FontFixture : public ::testing::Test {
protected:
    // The order of these members matters: the window needs the SDL libraries and the fonts need
    // the window's renderer, and they are destroyed in reverse.
    desktop::SdlLibraries sdl_;
    desktop::Window window_{"test", desktop::WindowSize{540, 960}, false};
    desktop::FontLibrary fonts_{window_.renderer(), desktop::FontLibrary::DefaultFont};
};

// Texts measured with the game's own font, in canvas units, against their boxes.
class TextFitTest : public FontFixture {
protected:
    // The base class is complete by now, so SDL, the window and the fonts exist before the session
    // starts, and they outlive it.
    TextFitTest() : session_(Options()) { session_.Start(); }
    ~TextFitTest() override { session_.Quit(); }

    // Static because it is called while session_ is still being constructed. The screen has the
    // same size as the fixture's window.
    static Vexel::GameSessionOptions Options() {
        Vexel::GameSessionOptions options = testsupport::PackagedGame(1);
        options.device.screenWidth = 540;
        options.device.screenHeight = 960;
        return options;
    }

    void Measure(const platform::Text& text, const std::string& shown, const std::string& language) {
        // Without a rectangle there is no box to measure against.
        if (!text.rectTransform()) return;
        // The string goes into a separate Text, so the widget in the running session keeps what it
        // shows.
        platform::Text copy;
        copy.text = shown;
        copy.richText = text.richText;
        // Counted whether the text fits or not, so a test can tell that something was measured at
        // all.
        ++measured_;
        if (auto misfit = Misfit(fonts_, copy.Runs(), text.fontSize, text.rectTransform()->rect())) {
            // Records the failure and carries on, so one run lists all the texts that do not fit.
            ADD_FAILURE() << language << ": " << PathOf(text.gameObject()) << " \"" << shown << "\" is " << *misfit;
        }
    }

    Vexel::GameSession session_;
    size_t measured_ = 0;
};

// A description wraps into a box a few lines high in Latin and in Chinese script; in a box one
// line high it is still reported.
TEST_F(FontFixture, ALongTextWrapsIntoItsBoxAndOneTooTallForItIsReported) {
    const std::string english =
        "The perfume research centre: a train station, a perfume workshop, an auction house and a lucky-bag stand.";
    const std::string chinese =
        "\xE9\xA6\x99\xE6\xB0\xB4\xE7\xA0\x94\xE7\xA9\xB6\xE4\xB8\xAD\xE5\xBF\x83\xEF\xBC\x9A"
        "\xE7\x81\xAB\xE8\xBD\xA6\xE7\xAB\x99\xE3\x80\x81\xE9\xA6\x99\xE6\xB0\xB4\xE5\xB7\xA5"
        "\xE5\x9D\x8A\xE3\x80\x81\xE6\x8B\x8D\xE5\x8D\x96\xE8\xA1\x8C\xE5\x92\x8C\xE7\xA6\x8F"
        "\xE8\xA2\x8B\xE6\x91\x8A\xE3\x80\x82";  // the same in simplified Chinese
    struct Case {
        const std::string& text;
        float boxHeight;
        bool fits;
    };
    // At font size 44 a box 60 high has no room for two lines, while 360 holds several; each
    // script is tried in both.
    const Case cases[] = {{english, 360, true}, {english, 60, false}, {chinese, 360, true}, {chinese, 60, false}};
    for (const Case& c : cases) {
        const std::vector<platform::TextRun> runs = {platform::TextRun{c.text, {}, false, false, std::nullopt}};
        const auto misfit = Misfit(fonts_, runs, 44, platform::Rect{0, 0, 760, c.boxHeight});
        EXPECT_EQ(!misfit.has_value(), c.fits) << c.text << " in a box " << c.boxHeight << " high: " << misfit.value_or("fits");
        // Makes sure that the text really wrapped, so the tall box is not passed by a single line.
        EXPECT_GT(desktop::TextLayout(fonts_, runs, 44, 1, 760).lines().size(), 1u) << c.text;
    }
}

// Every text the interface shows from start-up into the salon, as shown; and every text of the
// HUD and the windows that comes from a language key, in each of the nine languages, whether
// its window is open or not.
TEST_F(TextFitTest, EveryTextFitsItsBoxInEveryLanguage) {
    std::set<std::string> seen;
    for (int frame = 0; frame < 400; ++frame) {
        session_.Step();
        const auto* events = session_.engine().Module<platform::UiEventSystem>();
        // The event system may not exist yet. Looking at every tenth frame gives at most 40 looks
        // over the 400 frames.
        if (!events || frame % 10 != 0) continue;
        for (const platform::Graphic* graphic : events->GraphicsInDrawOrder()) {
            const auto* text = dynamic_cast<const platform::Text*>(graphic);
            // The key joins path and text: a widget is measured again when its text changes, but
            // not when a later look finds the same text.
            if (text && seen.insert(PathOf(text->gameObject()) + "\n" + text->text).second) {
                Measure(*text, text->text, "as shown");
            }
        }
    }
    // The tables are reached through a single instance, so its existence is asserted before it is
    // used.
    ASSERT_TRUE(Vexel::DataManager::HasInstance());
    const Vexel::DataManager& texts = Vexel::DataManager::Instance();
    std::vector<Vexel::Multilingual*> keyed;
    // The second argument takes in inactive objects too, which brings in the windows that are
    // closed.
    for (const auto& root : session_.engine().Roots()) root->CollectComponentsInChildren(keyed, true);
    for (const Vexel::Multilingual* multilingual : keyed) {
        const auto* text = multilingual->gameObject().GetComponent<platform::Text>();
        // Only a component with a text beside it and a key to look up has anything to translate.
        if (!text || multilingual->Key().empty()) continue;
        for (SystemLanguage language : Languages) {
            Measure(*text, texts.GetLanguageTxt(multilingual->Key(), int(language)),
                    "language " + std::to_string(int(language)));
        }
    }
    // Without these two checks the test would pass if it had found nothing to measure.
    EXPECT_GT(keyed.size(), 0u) << "no text of the interface has a language key";
    EXPECT_GT(measured_, 0u);
}

// The descriptions the windows take from the tables' rows, each in the widget that shows it,
// in every language, formats filled as the windows fill them.
TEST_F(TextFitTest, EveryRowDescriptionFitsTheWidgetThatShowsIt) {
    // The windows are registered, and the promotion list builds its cells, once the salon opens.
    const auto cellsBuilt = [this] {
        // Looked up afresh on each call, since the list may not exist in the early frames.
        const platform::GameObject* content = session_.engine().FindPath("Canvas/AdvertisePanel/Scroll View/Viewport/Content");
        return content && !content->children().empty();
    };
    // Stops at the first frame that has cells and gives up after 600.
    for (int frame = 0; frame < 600 && !cellsBuilt(); ++frame) session_.Step();
    const Vexel::DataManager& data = Vexel::DataManager::Instance();
    struct Shown {
        std::string key;
        std::vector<std::string> arguments;
    };
    // Language keys with the arguments for their formats, one list for each kind of row; they are
    // translated only when measured.
    std::vector<Shown> adorns, hairs, customers, promotions, offers, offerLines;
    for (const auto& group : data.GetAllAdorns())
        for (const Vexel::Adorn& row : group.rows) adorns.push_back({row.Description, {}});
    for (const auto& group : data.GetAllHairs())
        for (const Vexel::Hair& row : group.rows) hairs.push_back({row.Description, {}});
    for (const Vexel::Customer& row : data.GetAllCustomer()) customers.push_back({row.Description, {}});
    for (const Vexel::Advertise& row : data.GetAllAdvertise()) promotions.push_back({row.Describe, {}});
    for (const auto& group : data.GetAllAdvertisings()) {
        for (const Vexel::Advertising& row : group.rows) {
            // Integer division drops the remainder: a WorkTime of 150 gives "2".
            const std::string minutes = std::to_string(row.WorkTime / 60);
            offers.push_back({row.Description1, {row.Rate, minutes}});
            // A row with "-1" has no second description, so the mark must not be looked up as a
            // key.
            if (row.Description2 != "-1") offerLines.push_back({row.Description2, {std::to_string(row.AddTime), minutes}});
        }
    }
    // The loop above may have ended at its limit, and the first cell is needed below to build a
    // path.
    ASSERT_TRUE(cellsBuilt());
    const platform::GameObject* cells = session_.engine().FindPath("Canvas/AdvertisePanel/Scroll View/Viewport/Content");
    // The lists are held by reference and have to be filled by now. Customers are measured in two
    // widgets, and promotions in the first cell of their list.
    const struct {
        std::string widget;
        const std::vector<Shown>& texts;
    } widgets[] = {
        {"Canvas/AdornInfoPanel/DescribeBg/ItemDescribe", adorns},
        {"Canvas/HairInfoPanel/DescribeBg/ItemDescribe", hairs},
        {"Canvas/CustomInfoPanel/DescribeBg/ItemDescribe", customers},
        {"Canvas/CustomShowPanel/ItemDescribe", customers},
        {PathOf(*cells->children().front()) + "/DescribeBg/Describe", promotions},
        {"Canvas/ADPanel/Info/InfoTxt", offers},
        {"Canvas/ADPanel/Info2", offerLines},
    };
    for (const auto& [widget, texts] : widgets) {
        const platform::GameObject* object = session_.engine().FindPath(widget);
        ASSERT_NE(object, nullptr) << widget;
        const auto* text = object->GetComponent<platform::Text>();
        ASSERT_NE(text, nullptr) << widget;
        // An empty list would make the loop below pass without measuring anything.
        EXPECT_FALSE(texts.empty()) << widget;
        // Arguments are filled in after translation and before measuring, because the box has to
        // hold the finished text and not the bare format.
        for (const Shown& shown : texts)
            for (SystemLanguage language : Languages)
                Measure(*text, Vexel::TextFormat::Format(data.GetLanguageTxt(shown.key, int(language)), shown.arguments),
                        "language " + std::to_string(int(language)));
    }
}

}  // namespace
