/*
 * Turns the command line into an AppOptions and builds the help text. ParseAppOptions goes through
 * the arguments once, left to right, setting fields as options appear, and only then checks
 * combinations and fills in what depends on several options. A malformed value, an unknown option
 * or a combination that cannot run leaves as an OptionError, so a caller gets either a complete
 * AppOptions or an exception.
 */
#include "AppOptions.h"

#include <charconv>
#include <string_view>

#include "platform/LanguageCodes.h"
#include "platform/SaveFolder.h"
#include "platform/render/EmojiSet.h"

namespace desktop {
namespace {

// The parse must use up the whole text and give a value above 0, so "12px", "-3", "0", an empty
// text and a number too large for T are all refused. from_chars skips no leading spaces and takes
// no plus sign, so " 5" and "+5" fail too.
template <class T>
T Number(std::string_view option, std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw OptionError(std::string(option) + " needs a number above 0, not '" + std::string(text) + "'");
    }
    return value;
}

// Splits at the first 'x': "1280x720" gives {1280, 720}. "1280x" fails in Number on its empty
// second half, and "1x2x3" fails because "2x3" is not wholly a number.
WindowSize ParseWindowSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) throw OptionError("--window needs WIDTHxHEIGHT, not '" + std::string(text) + "'");
    return {Number<int>("--window", text.substr(0, x)), Number<int>("--window", text.substr(x + 1))};
}

int ParseLanguage(std::string_view code) {
    auto language = platform::LanguageFromTag(code);
    if (!language) throw OptionError("--lang: unknown language code '" + std::string(code) + "'");
    return *language;
}

}  // namespace

std::string UsageText() {
    return "usage: salon [options]\n"
           "  --data DIR          packaged content (default: the repository's data/)\n"
           "  --save DIR          folder of the saved game (default: " +
           platform::DefaultSaveFolder("BeautySalon").string() +
           ")\n"
           "  --lang CODE         device language: en, zh-Hans, zh-Hant, ru, fr, de, es, tr, pt, ja, ...\n"
           "                      (default: from LC_ALL, LC_MESSAGES or LANG; English when unknown)\n"
           "  --window WxH        window size in screen points (default: a phone's shape fitting the screen)\n"
           "  --debug             start in the game's debug mode\n"
           "  --screenshot FILE   write a PNG of the last frame of a --frames run\n"
           "  --frames N          run N frames, one game frame each, then exit\n"
           "  --scenario NAME     start from a named save of tests/scenarios/ or a scenario file (a path),\n"
           "                      in a temporary save folder unless --save is given\n"
           "  --script FILE       play a script of taps and checks, one game frame per displayed frame,\n"
           "                      then exit (1 when a line fails)\n"
           "  --stats             at exit print frames drawn, mean and 99th-percentile frame time\n"
           "                      (work per frame, without waiting for the display), placeholders drawn\n"
           "                      and peak memory\n"
           "  --compare-art       with --stats: every other frame without the art, both frame times printed\n"
           "  --art DIR           the emoji art set (default: " +
           platform::EmojiSet::DefaultFolder().string() +
           ", which scripts/art fills)\n"
           "  --no-art            draw placeholders for every picture without a file of its own\n"
           "  --sound-log FILE    at exit write the clips the sound device was asked to play (JSON)\n"
           "  --help              this text\n"
           "keys: F11 full screen, Escape back; a mouse drag pans, the wheel zooms\n";
}

AppOptions ParseAppOptions(int argc, const char* const* argv) {
    AppOptions options;
    // Kept apart from options.save until the end, since the temporary folder depends on whether
    // --save was given at all, not on which folder it names.
    std::optional<std::filesystem::path> save;
    options.art = platform::EmojiSet::DefaultFolder();
    // Applied after the loop, so --no-art wins over --art whichever comes first.
    bool noArt = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves i on to the value, and the loop's own ++i then steps past it, so each option may
        // call this only once. The next argument is taken as it stands, even when it begins with
        // dashes.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw OptionError(std::string(arg) + " needs a value");
            return argv[++i];
        };
        // Help only sets a flag and parsing goes on, so a bad option after it still throws. An
        // option given twice keeps its last value.
        if (arg == "--help" || arg == "-h") options.help = true;
        else if (arg == "--data") options.data = value();
        else if (arg == "--save") save = std::filesystem::path(value());
        else if (arg == "--scenario") options.scenario = std::string(value());
        else if (arg == "--script") options.script = std::filesystem::path(value());
        else if (arg == "--lang") options.language = ParseLanguage(value());
        else if (arg == "--window") options.window = ParseWindowSize(value());
        else if (arg == "--debug") options.debug = true;
        else if (arg == "--screenshot") options.screenshot = std::filesystem::path(value());
        else if (arg == "--frames") options.frames = Number<long>(arg, value());
        else if (arg == "--stats") options.stats = true;
        else if (arg == "--compare-art") options.compareArt = true;
        else if (arg == "--art") options.art = value();
        else if (arg == "--no-art") noArt = true;
        else if (arg == "--sound-log") options.soundLog = std::filesystem::path(value());
        else throw OptionError("unknown option " + std::string(arg));
    }
    // The combinations are checked after the loop so that the order of the options does not
    // matter: "--screenshot a.png --frames 5" and the reverse are both accepted.
    if (options.screenshot && !options.frames) throw OptionError("--screenshot needs --frames N");
    if (noArt) options.art.reset();
    if (options.compareArt && !options.stats) throw OptionError("--compare-art needs --stats");
    // A script decides by itself when the run ends, so a frame count next to it would be a second,
    // conflicting end.
    if (options.script && options.frames) throw OptionError("--script ends with its script; --frames does not apply");
    options.save = save.value_or(platform::DefaultSaveFolder("BeautySalon"));
    // True only for a scenario without --save. options.save then still names the default folder,
    // but DesktopApp opens the session on its temporary folder instead.
    options.temporarySave = options.scenario && !save;
    return options;
}

}  // namespace desktop
