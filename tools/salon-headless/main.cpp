// Runs the game without a window at fixed frames and prints a JSON report on its last line.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "GoalFigures.h"
#include "HeadlessHost.h"
#include "SalonFigures.h"
#include "StaffFigures.h"
#include "UpgradeFigures.h"
#include "core/BeanManager.h"
#include "game/GameSession.h"
#include "game/Scenario.h"
#include "game/script/Script.h"
#include "game/script/ScriptPlayer.h"
#include "game/script/ScriptWindows.h"
#include "game/script/WindowManagerScriptWindows.h"
#include "platform/DateTime.h"
#include "platform/TemporaryFolder.h"
#include "ui/GuideManager.h"
#include "ui/MenuPanel.h"

namespace {

// The optional fields keep "not given" apart from a given value, since later choices depend on it:
// without a save folder a temporary one is made, and without a clock the seed may set the start.
struct Options {
    std::filesystem::path data = SALON_DEFAULT_DATA_DIR;
    std::optional<std::filesystem::path> save;
    long frames = 300;
    double dt = Vexel::GameSession::FrameSeconds;
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::optional<std::string> scenario;
    std::optional<std::filesystem::path> script;
    bool autoplay = false;
    std::optional<int32_t> holdTutorialAt;
    bool debug = false;
    std::optional<platform::DateTime> clock;
};

// Prints to standard output and ends the process, with code 0 when help was asked for and 2 after
// an unknown option.
[[noreturn]] void Usage(int code) {
    std::puts(
        "usage: salon-headless [options]\n"
        "  --data DIR        packaged content (default: the repository's data/)\n"
        "  --save DIR        folder of the preference store (default: a new temporary folder)\n"
        "  --frames N        frames to run (default 300)\n"
        "  --seconds S       game seconds to run instead of a frame count\n"
        "  --dt SECONDS      frame duration (default 1/60)\n"
        "  --seed N          seed of the random source: the same seed gives the same run\n"
        "  --scenario NAME   start from the named save of tests/scenarios/, or a scenario file (a path)\n"
        "  --script FILE     play the script from the first frame of the salon; the run ends with it\n"
        "  --autoplay        tap every hairstyle bubble and every landed coin, one tap per 0.5 s at most;\n"
        "                    every 30 s close the open windows and buy the cheapest decoration and hairstyle;\n"
        "                    a fresh game plays the tutorial first, tapping what it shows\n"
        "  --hold-tutorial-at STEP  with --autoplay, stop tapping the tutorial once it reaches the step\n"
        "                    (the game runs on); each step reached is written to standard error\n"
        "  --debug           start in the game's debug mode (the HUD's debug button opens the debug panel)\n"
        "  --set-clock TIME  start the clock at a local date and time, YYYY-MM-DDTHH:MM:SS\n"
        "  --help            this text");
    std::exit(code);
}

template <class T>
T Number(std::string_view option, std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "30x" and an empty value are refused, as is a number too
    // large for T. An unsigned T takes no minus sign, so a seed of -1 is refused too.
    if (error != std::errc() || end != text.data() + text.size()) {
        std::fprintf(stderr, "salon-headless: %.*s needs a number, not '%.*s'\n", int(option.size()), option.data(),
                     int(text.size()), text.data());
        std::exit(2);
    }
    return value;
}

// "YYYY-MM-DDTHH:MM:SS" (or a blank instead of the T, or the date alone).
platform::DateTime ClockOption(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char separator = 'T';
    char rest = 0;
    const std::string copy(text);
    // The last %c catches trailing text: a date alone reads 3 fields, a full date and time reads
    // 7, and one character more makes it 8 and fails the test below. A time without seconds stops
    // at 6 and is refused.
    const int read = std::sscanf(copy.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c", &year, &month, &day, &separator, &hour,
                                 &minute, &second, &rest);
    // The length test refuses unpadded dates: "2026-3-7" also reads 3 fields but has only 8
    // characters. After a date alone the time stays at midnight.
    if ((read == 3 || (read == 7 && (separator == 'T' || separator == ' '))) && copy.size() >= 10) {
        try {
            return platform::DateTime::FromParts(year, month, day, hour, minute, second);
        } catch (const std::exception&) {
        }
    }
    std::fprintf(stderr, "salon-headless: --set-clock needs a date and time like 2026-03-07T10:00:00, not '%s'\n",
                 copy.c_str());
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options options;
    // Kept apart from options.frames, whose default of 300 would hide whether --frames was given;
    // the --script check below needs to know.
    std::optional<long> frames;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It takes whatever follows, even text starting with dashes, and is called only in the
        // branches of options that need a value.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "salon-headless: %s needs a value\n", argv[i]);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") Usage(0);
        else if (arg == "--data") options.data = value();
        else if (arg == "--save") options.save = std::filesystem::path(value());
        else if (arg == "--frames") frames = Number<long>(arg, value());
        else if (arg == "--seconds") options.seconds = Number<double>(arg, value());
        else if (arg == "--dt") options.dt = Number<double>(arg, value());
        else if (arg == "--seed") options.seed = Number<uint64_t>(arg, value());
        else if (arg == "--scenario") options.scenario = std::string(value());
        else if (arg == "--script") options.script = std::filesystem::path(value());
        else if (arg == "--autoplay") options.autoplay = true;
        else if (arg == "--hold-tutorial-at") options.holdTutorialAt = Number<int32_t>(arg, value());
        else if (arg == "--debug") options.debug = true;
        else if (arg == "--set-clock") options.clock = ClockOption(value());
        else {
            std::fprintf(stderr, "salon-headless: unknown option %s\n", argv[i]);
            Usage(2);
        }
    }
    // Written as a negation so that NaN, which from_chars can read, is refused as well as 0 and
    // negative numbers.
    if (!(options.dt > 0)) {
        std::fputs("salon-headless: --dt must be above 0\n", stderr);
        std::exit(2);
    }
    if (options.script && (options.seconds || frames)) {
        std::fputs("salon-headless: a --script run ends with its script; --frames and --seconds do not apply\n", stderr);
        std::exit(2);
    }
    if (frames) options.frames = *frames;
    // Rounds up so that the run covers the whole time: 1 second at 0.3 gives 3.33, so 4 frames.
    // The small subtraction keeps a quotient that floating-point error leaves just above a whole
    // number from costing an extra frame. This follows the line for --frames, so --seconds wins
    // when both are given.
    if (options.seconds) options.frames = long(std::ceil(*options.seconds / options.dt - 1e-9));
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    // Locals are destroyed in reverse order, so these two and the temporary folder below outlive
    // the game session, and the scope ends before the windows object it was given.
    Vexel::WindowManagerScriptWindows windows;
    Vexel::ScriptWindows::Scoped windowsForScript(windows);
    std::optional<platform::TemporaryFolder> temporarySave;
    std::optional<Vexel::Script> script;
    try {
        if (!options.save) temporarySave.emplace("salon-headless");
        if (options.script) script = Vexel::Script::Load(*options.script);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "salon-headless: %s\n", error.what());
        return 1;
    }
    const std::filesystem::path saveDir = temporarySave ? temporarySave->path() : *options.save;

    Vexel::GameSessionOptions session;
    session.dataDir = options.data;
    session.saveDir = saveDir;
    session.seed = options.seed;
    session.debug = options.debug;
    // A seeded run also gets a fixed start time, so that it does not depend on the real clock.
    // --set-clock is applied after this and so overrides it.
    if (options.seed) session.clockStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);
    if (options.clock) session.clockStart = options.clock;
    std::unique_ptr<Vexel::GameSession> gameSession;
    try {
        if (options.scenario) {
            session.presetKeys = Vexel::Scenario::Load(*options.scenario, Vexel::Scenario::DefaultFolder());
        }
        gameSession = std::make_unique<Vexel::GameSession>(std::move(session));
        gameSession->Start();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "salon-headless: %s\n", error.what());
        return 1;
    }
    Vexel::GameSession& game = *gameSession;
    HeadlessHost host(game, options.dt, options.autoplay);
    // Has to come before the first frame, or the autoplay could tap past the step.
    if (options.holdTutorialAt) host.autoplay().tutorial().HoldAt(*options.holdTutorialAt);
    std::optional<Vexel::ScriptPlayer::Result> played;
    if (script) {
        // The script decides how many frames run. A failed script does not end main here: the
        // report is still printed, and the exit code tells of the failure.
        played = Vexel::ScriptPlayer(game.engine(), host).Play(*script, Vexel::SceneName::Main);
        if (!played->passed) std::fprintf(stderr, "salon-headless: %s\n", played->failure.c_str());
    } else {
        while (host.frames() < options.frames) host.Frame();
    }

    nlohmann::ordered_json report;
    report["scene"] = game.engine().ActiveScene();
    report["frames"] = host.frames();
    report["loadingSteps"] = game.stats().Get("loadingSteps");
    report["scenes"] = game.engine().LoadedScenes();
    // A manager that does not exist at the end of the run leaves its keys out of the report.
    if (Vexel::BeanManager* beans = Vexel::BeanManager::Instance()) {
        report["silver"] = beans->GetPlayerSilver();
        report["gold"] = beans->GetPlayerGold();
        report["prestige"] = beans->GetPlayerPrestige();
        report["loginDay"] = beans->GetPlayerLoginDays();
        report["tipBalance"] = beans->TipBalance();
    }
    if (const Vexel::GuideManager* guide = Vexel::GuideManager::Instance()) {
        report["tutorialStep"] = guide->GuideStep();
        report["tutorialDone"] = !guide->RunGuide() && guide->GuideStep() >= Vexel::GuideManager::FirstFinishedStep;
    }
    // The wallet counters as the player reads them, and every icon that flew to one.
    if (const Vexel::MenuPanel* menu = Vexel::MenuPanel::Instance()) report["hud"] = menu->CounterTexts();
    report["iconsFlown"] = game.stats().Get("iconsFlown");
    report["speechBubbles"] = game.stats().Get("speechBubbles");
    // Figures named "group.member" are reported as one object per group.
    for (auto& [name, value] : game.stats().Figures()) {
        // Splits at the first dot, so "a.b.c" becomes member "b.c" of object "a". A plain name
        // never replaces a key already in the report.
        const size_t dot = name.find('.');
        if (dot == std::string::npos) {
            if (!report.contains(name)) report[name] = value;
        } else {
            report[name.substr(0, dot)][name.substr(dot + 1)] = value;
        }
    }
    SalonFigures::Add(game.engine(), report);
    UpgradeFigures::Add(report);
    report["purchases"] = host.autoplay().shopper().Purchases();
    StaffFigures::Add(report);
    GoalFigures::Add(report);
    // Has to follow the loop over the figures: a 0 written earlier would make that loop skip a
    // figure of this name.
    if (!report.contains("autoplayTaps")) report["autoplayTaps"] = 0;
    report["windowsShown"] = Vexel::ScriptWindows::Get().WindowsShown();
    report["openWindows"] = Vexel::ScriptWindows::Get().OpenWindows();
    if (played) report["scriptLines"] = played->linesRun;
    // The figures above are read before the game quits. The error count is read after Quit, so
    // that errors counted while quitting show in the report and the exit code.
    game.Quit();
    report["errors"] = game.engine().ErrorCount();
    std::cout << report.dump() << std::endl;
    // Code 0 needs both no engine error and, in a script run, a passed script; otherwise it is 1.
    // A bad command line has already ended with 2.
    return game.engine().ErrorCount() == 0 && (!played || played->passed) ? 0 : 1;
}
