/*
 * Exercises the windows of the main canvas as a player does: opening, closing, the back key, and
 * the settings, dialog, language, exit and rating windows. Most tests open a window, tap a control
 * by its path, and then compare the list of open windows, the displayed text and the preference
 * store. Language is state shared by the whole process, so the fixture restores it after each
 * test. One fixture starts without saved keys, to see what the back key does during the tutorial.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/BeanBaseManager.h"
#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Text.h"
#include "ui/DialogPanel.h"
#include "ui/Multilingual.h"
#include "ui/SettingPanel.h"
#include "ui/SettingPanel_2.h"
#include "ui/SalonWindows.h"

using namespace Vexel;

namespace {

// Language codes as the text tables and the saved Language key use them; the shared fixture starts
// every session with this one.
constexpr int English = 10;
constexpr int French = 14;
constexpr int TraditionalChinese = 41;

// The order counts: it is compared with the order of registration, so a window added to the canvas
// needs its name at the matching place here.
const std::vector<std::string> CanvasOrder = {
    "ADDialogPanel", "ADPanel", "AdornInfoPanel", "AdornPanel", "AdvertiseClickPanel", "AdvertisePanel",
    "BagBigPanel", "BagsPanel", "CompoundPanel", "CustomInfoPanel", "CustomPanel", "CustomShowPanel",
    "DebugPanel", "DialogPanel", "EmployeeInfoPanel", "EmployeePanel", "ExitGamePanel", "HairInfoPanel",
    "HairPanel", "JinLaoADPanel", "MailBoxPanel", "MailInfoPanel", "MainPanel", "MainTaskPanel",
    "MiniGameDialogPanel", "MiniGamePanel", "NewFuncPanel", "NewFuncPanel_2", "ParyPanel", "PerfumePanel",
    "PraisePanel", "ProducePanel", "ReservationGetPanel", "ReservationTaskPanel", "SachetGamePanel",
    "SachetPanel", "SettingPanel", "SettingPanel_2", "SettingPanel_3", "SigninPanel", "SpicesInfoPanel",
    "SpicesPanel", "SpicesShopPanel", "TaskADPanel", "TaskPanel", "TipPanel", "TuhaoADPanel"};
const std::set<std::string> BackKeySkips = {"MiniGamePanel", "ReservationGetPanel", "ReservationTaskPanel",
                                            "TaskADPanel", "TipPanel"};
// These windows have their close button one level deeper, under Image.
const std::set<std::string> CloseInsideImage = {"BagsPanel", "ExitGamePanel", "MainPanel", "SigninPanel"};

// Gives BagsPanel/Image/Close for a window in the set above, and AdornPanel/Close for one outside
// it.
std::string ClosePath(const std::string& window) {
    return window + (CloseInsideImage.contains(window) ? "/Image/Close" : "/Close");
}

class SalonWindowsTest : public testsupport::SalonWindows {
protected:
    // The language outlives the session, so a test that changes it would otherwise leave the next
    // one in French or Chinese. This runs before the base class releases the game.
    ~SalonWindowsTest() override { BeanBaseManager::SetLanguage(English); }
    std::string TextAt(const std::string& path) { return Get<platform::Text>(path).text; }
};

TEST_F(SalonWindowsTest, AllFortySevenWindowsRegisterInCanvasOrderHiddenAndTheBackKeySkipsFive) {
    std::vector<std::string> names;
    for (Windows* window : windows().RegisteredWindows()) {
        // The name is added first, because the checks below use the last entry both as the lookup
        // key and as the failure message.
        names.push_back(window->gameObject().name());
        EXPECT_FALSE(window->gameObject().activeSelf()) << names.back();
        EXPECT_EQ(window->CloseSign(), BackKeySkips.contains(names.back())) << names.back();
    }
    EXPECT_EQ(names, CanvasOrder);
    // Start-up must raise no error either; the last one is printed if it did.
    EXPECT_EQ(engine().ErrorCount(), 0u) << engine().LastError();
}

// Windows are opened one at a time, and each must be gone before the next, so a close button that
// fails is reported under its own window's name.
TEST_F(SalonWindowsTest, EveryWindowOpensInFrontOfTheShieldAndItsCloseButtonClosesIt) {
    for (const std::string& name : CanvasOrder) {
        Open(name);
        ASSERT_EQ(Shown(), std::vector<std::string>{name});
        EXPECT_TRUE(Find("ShieldPanel").activeSelf()) << name;
        Tap(ClosePath(name));
        EXPECT_TRUE(Shown().empty()) << name << " did not close from its close button";
        EXPECT_FALSE(Find(name).activeSelf()) << name;
    }
    EXPECT_FALSE(Find("ShieldPanel").activeSelf());
}

TEST_F(SalonWindowsTest, TheCloseButtonClicksOnce) {
    // The silent backend keeps a record of what was played. The cast to a reference throws if the
    // session runs on another backend.
    auto& audio = dynamic_cast<platform::NullAudioBackend&>(platform::AudioSystem::Of(engine()).backend());
    auto clicks = [&audio] {
        return std::count_if(audio.played().begin(), audio.played().end(),
                             [](const auto& record) { return record.clip == "Sounds/BtnClick"; });
    };
    Open("SettingPanel");
    // The record covers the whole session, so only the difference counts as this tap's clicks.
    const auto before = clicks();
    Tap("SettingPanel/Close");
    EXPECT_EQ(clicks() - before, 1);
}

TEST_F(SalonWindowsTest, EveryTextKeyOnTheCanvasHasItsRowInAllNineLanguages) {
    std::vector<Multilingual*> labels;
    engine().FindPath("Canvas")->CollectComponentsInChildren(labels, true);
    ASSERT_FALSE(labels.empty());
    for (Multilingual* label : labels) {
        // A label without a key has nothing to look up.
        if (label->Key().empty()) continue;
        for (int language : {40, 41, 10, 14, 15, 34, 37, 28, 30}) {
            // A lookup that returns the key itself is taken as a missing row, so a translation
            // spelled like its key would fail too.
            EXPECT_NE(DataManager::Instance().GetLanguageTxt(label->Key(), language), label->Key())
                << label->gameObject().Path() << " in language " << language;
        }
    }
}

// The argument is passed to the window unchanged, so one table can hold a string, a record or
// nothing at all.
struct DialogCase {
    std::string name;
    std::any argument;
    std::string title;
    std::string message;
};

// The cases share one dialog and must run in this order, because what a text leaves out remains
// from the case before. The fourth gives no title and so still shows Title, set by the third; the
// last gives nothing and shows both texts of the fifth.
TEST_F(SalonWindowsTest, TheDialogSplitsItsTextAtTheFirstCommaAndKeepsWhatIsLeftOut) {
    const std::string notice = DataManager::Instance().GetLanguageTxt("key_dialogtitle");
    const std::string full = DataManager::Instance().GetLanguageTxt("key_paiduiman");
    const std::vector<DialogCase> cases = {
        {"TitleAndMessageKeys", std::string("key_dialogtitle,key_paiduiman"), notice, full},
        {"EmptyTitleKeepsTheTitle", std::string(",Second message"), notice, "Second message"},
        {"LaterCommasStayInTheMessage", std::string("Title,one, two, three"), "Title", "one, two, three"},
        {"NoCommaIsTheMessageAlone", std::string("Just a message"), "Title", "Just a message"},
        {"ARecordSetsBoth", DialogText{"key_dialogtitle", "key_paiduiman"}, notice, full},
        {"NoArgumentKeepsBoth", std::any(), notice, full},
    };
    for (const DialogCase& c : cases) {
        Open("DialogPanel", c.argument);
        EXPECT_EQ(TextAt("DialogPanel/TitleBG/Title"), c.title) << c.name;
        EXPECT_EQ(TextAt("DialogPanel/MessageBg/MessageTxt"), c.message) << c.name;
        // The dialog takes its argument on being shown, so it is closed between the cases.
        windows().HideAllWindow();
        Seconds(0.3);
    }
}

TEST_F(SalonWindowsTest, TheDialogsConfirmRaisesDialogAndClosesItsCloseButtonOnlyCloses) {
    std::vector<std::string> raised;
    auto watch = GameManager::Instance()->DataModifyHandle.Subscribe([&](Bean id, const std::string& value) {
        // Other data changes go through the same event, so only the dialog's are kept.
        if (id == Bean::Dialog) raised.push_back(value);
    });
    Open("DialogPanel", std::string("key_dialogtitle,key_paiduiman"));
    Tap("DialogPanel/Close");
    EXPECT_TRUE(raised.empty());
    Open("DialogPanel", std::string("key_dialogtitle,key_paiduiman"));
    Tap("DialogPanel/Confirm");
    // One confirmation raises the event once; the earlier close added nothing.
    EXPECT_EQ(raised, std::vector<std::string>{"1"});
    EXPECT_TRUE(Shown().empty());
}

// The saved value says whether the sound is muted, so it is True while the label reads Off.
TEST_F(SalonWindowsTest, TheSoundToggleIsSavedAndItsLabelFollows) {
    Open("SettingPanel");
    ASSERT_FALSE(BeanBaseManager::IsMute());
    EXPECT_EQ(TextAt("SettingPanel/Info/Sound/Button/MultilingualTxt"), "On");
    Tap("SettingPanel/Info/Sound/Button");
    EXPECT_TRUE(BeanBaseManager::IsMute());
    EXPECT_EQ(store().GetString("Sound"), "True");
    EXPECT_EQ(TextAt("SettingPanel/Info/Sound/Button/MultilingualTxt"), "Off");
    Tap("SettingPanel/Info/Sound/Button");
    EXPECT_FALSE(BeanBaseManager::IsMute());
    EXPECT_EQ(store().GetString("Sound"), "False");
    EXPECT_EQ(TextAt("SettingPanel/Info/Sound/Button/MultilingualTxt"), "On");
}

TEST_F(SalonWindowsTest, ALanguageChosenFromTheListIsAppliedEverywhereSavedAndClosesEveryWindow) {
    Open("SettingPanel");
    Tap("SettingPanel/Info/Language/Button");
    EXPECT_EQ(Shown(), std::vector<std::string>{"SettingPanel_2"});
    Tap("SettingPanel_2/Info/Button_2");
    EXPECT_EQ(Shown(), std::vector<std::string>{"SettingPanel_3"});
    // The question is already in the language to be chosen, although the game's own language has
    // not changed yet.
    EXPECT_EQ(TextAt("SettingPanel_3/Image/Privew"), "切換為繁體中文？");
    EXPECT_EQ(BeanBaseManager::Language(), English);
    Tap("SettingPanel_3/Image/OkBtn");
    EXPECT_EQ(BeanBaseManager::Language(), TraditionalChinese);
    EXPECT_EQ(store().GetInt("Language"), TraditionalChinese);
    EXPECT_TRUE(Shown().empty());
    // The settings and the list are dropped from the stack as well, so neither comes back after
    // the choice.
    EXPECT_EQ(windows().StackCount(), 0);
    // Windows shown before follow at once; the others when they next show.
    EXPECT_EQ(TextAt("SettingPanel/TitleBar/Title"), "設定");
    Open("SettingPanel");
    EXPECT_EQ(TextAt("SettingPanel/Info/Sound/Button/MultilingualTxt"), "開");
}

// Each step back undoes one window: refusing returns to the list, and the back key then returns to
// the settings and finally to the salon.
TEST_F(SalonWindowsTest, NoGoesBackToTheListAndClosingTheListBringsBackTheSettings) {
    Open("SettingPanel");
    Tap("SettingPanel/Info/Language/Button");
    Tap("SettingPanel_2/Info/Button_4");
    Tap("SettingPanel_3/Image/NoBtn");
    EXPECT_EQ(Shown(), std::vector<std::string>{"SettingPanel_2"});
    EXPECT_EQ(BeanBaseManager::Language(), English);
    BackKey();
    EXPECT_EQ(Shown(), std::vector<std::string>{"SettingPanel"});
    BackKey();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SalonWindowsTest, AListButtonThatNamesNoLanguageOpensNothing) {
    Open("SettingPanel_2");
    auto* list = dynamic_cast<SettingPanel_2*>(windows().GetWindow("SettingPanel_2"));
    ASSERT_NE(list, nullptr);
    // Calling the handler directly lets the test pass names without needing a button for them.
    // Close is no language either, so it leaves the list open here.
    list->OnClick("Button_10");
    list->OnClick("Close");
    Seconds(0.3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"SettingPanel_2"});
    EXPECT_EQ(SettingPanel_2::LanguageOf("Button_8"), 28);
    EXPECT_EQ(SettingPanel_2::LanguageOf("Button_0"), std::nullopt);
}

TEST_F(SalonWindowsTest, ShowingTheSettingsClearsItsBadgeForGood) {
    BeanManager::Instance()->SetSettingRedDot(true);
    int hidden = 0;
    SettingPanel::HideSettingBadge = [&hidden] { ++hidden; };
    Open("SettingPanel");
    // The hook is static and its lambda refers to a local counter, so it must be removed before
    // this test ends.
    SettingPanel::HideSettingBadge = nullptr;
    EXPECT_EQ(hidden, 1);
    // The badge is cleared in memory and in the store, so it stays away after a restart.
    EXPECT_FALSE(BeanManager::Instance()->GetSettingRedDot());
    EXPECT_EQ(store().GetString("SettingRedDotShow"), "False");
}

TEST_F(SalonWindowsTest, TheCopyButtonPutsTheContactNumberOnTheClipboard) {
    std::vector<std::string> calls;
    platform::PlatformServices::Of(engine()).SetHostCall([&](std::string_view method, std::string_view text) {
        // Method and text are joined into one string, so a single comparison checks both, and also
        // that exactly one call was made.
        calls.push_back(std::string(method) + " " + std::string(text));
        return true;
    });
    Open("SettingPanel");
    Tap("SettingPanel/CopyBtn");
    EXPECT_EQ(calls, std::vector<std::string>{"copyTextToClipboard 600100200"});
}

TEST_F(SalonWindowsTest, QuittingFromTheExitWindowSavesEverythingFirst) {
    bool quit = false;
    platform::PlatformServices::Of(engine()).SetQuit([&] {
        quit = true;
        // The save is complete before the host is asked to end.
        EXPECT_TRUE(store().HasKey("PlayerSilver"));
    });
    // The key is removed first, so finding it in the quit callback proves that a save ran in
    // between.
    store().DeleteKey("PlayerSilver");
    // With no window open, the back key asks whether to leave and does not quit by itself.
    BackKey();
    EXPECT_EQ(Shown(), std::vector<std::string>{"ExitGamePanel"});
    Tap("ExitGamePanel/Image/Btn_Ok");
    EXPECT_TRUE(quit);
}

TEST_F(SalonWindowsTest, AcceptingTheRatingPromptIsSavedAndClosesIt) {
    Open("PraisePanel");
    Tap("PraisePanel/GotoMarket");
    EXPECT_TRUE(BeanManager::Instance()->GetGotoedMarket());
    EXPECT_TRUE(store().HasKey("GotoMarket"));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SalonWindowsTest, TheOldLanguagePickerChangesTheLanguageWithoutSavingIt) {
    Open("BagsPanel");
    EXPECT_EQ(TextAt("BagsPanel/Image/MultilingualTxt"), "Settings");
    Tap("BagsPanel/Image/Button (3)");
    EXPECT_EQ(BeanBaseManager::Language(), French);
    // The saved language is still English, so the choice made here lasts only for this run.
    EXPECT_EQ(store().GetInt("Language"), English);
    EXPECT_EQ(TextAt("BagsPanel/Image/MultilingualTxt"), DataManager::Instance().GetLanguageTxt("key_setting", French));
}

class FreshGameWindows : public testsupport::SalonWindows {
protected:
    // An empty object leaves out the key that marks the tutorial as done, so the game starts
    // inside it.
    FreshGameWindows() : SalonWindows(nlohmann::json::object()) {}
};

TEST_F(FreshGameWindows, TheBackKeyWaitsWhileTheTutorialRuns) {
    BackKey();
    EXPECT_TRUE(Shown().empty());
    // The shield is raised with no window behind it, the state that is otherwise cleaned up.
    Find("ShieldPanel").SetActive(true);
    Seconds(0.1);
    EXPECT_TRUE(Find("ShieldPanel").activeSelf());  // the stray-shield clean-up waits as well
}

}  // namespace
