/*
 * Reads script text into checked ScriptLine records. Parse cuts the text into lines, Tokens splits
 * each into words, and ReadLine looks the first word up in the Commands table, whose entry decides
 * how ReadArguments reads the rest. The helpers report a mistake as a LineMistake without knowing
 * where they are; Parse adds the script name and line number and throws a ScriptError, so the
 * first mistake ends the reading and no partial script is returned.
 */
#include "game/script/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "game/script/ScriptError.h"

namespace Vexel {
namespace {

// What follows a command's name.
enum class Arguments { None, Seconds, PathIndex, PathMove, Steps, Word, PathIndexWord };

// One row of the command table: the word as typed, the command it stands for, the shape of its
// arguments and the usage text shown when their number is wrong.
struct CommandSpelling {
    std::string_view name;
    ScriptCommand command;
    Arguments arguments;
    std::string_view usage;
};

// Names are compared whole, so the order of the rows does not matter and "tap" cannot capture
// "tap-point". A new command with a known argument shape needs a row here and a case in
// ScriptPlayer::Run.
constexpr CommandSpelling Commands[] = {
    {"wait", ScriptCommand::Wait, Arguments::Seconds, "wait SECONDS"},
    {"clock", ScriptCommand::Clock, Arguments::Seconds, "clock SECONDS"},
    {"tap", ScriptCommand::Tap, Arguments::PathIndex, "tap PATH [N]"},
    {"tap-point", ScriptCommand::TapPoint, Arguments::PathIndex, "tap-point PATH [N]"},
    {"drag", ScriptCommand::Drag, Arguments::PathMove, "drag PATH DX DY"},
    {"scroll", ScriptCommand::Scroll, Arguments::Steps, "scroll STEPS"},
    {"back", ScriptCommand::Back, Arguments::None, "back"},
    {"text", ScriptCommand::Text, Arguments::Word, "text STRING"},
    {"open-window", ScriptCommand::OpenWindow, Arguments::Word, "open-window NAME"},
    {"expect-window", ScriptCommand::ExpectWindow, Arguments::Word, "expect-window NAME"},
    {"expect-no-window", ScriptCommand::ExpectNoWindow, Arguments::None, "expect-no-window"},
    {"expect-text", ScriptCommand::ExpectText, Arguments::PathIndexWord, "expect-text PATH [N] TEXT"},
    {"expect-picture", ScriptCommand::ExpectPicture, Arguments::PathIndexWord, "expect-picture PATH [N] TEXT"},
    {"expect-active", ScriptCommand::ExpectActive, Arguments::PathIndex, "expect-active PATH [N]"},
    {"expect-inactive", ScriptCommand::ExpectInactive, Arguments::PathIndex, "expect-inactive PATH [N]"},
    {"expect-over", ScriptCommand::ExpectOver, Arguments::PathIndexWord, "expect-over PATH [N] TARGET"},
    {"screenshot", ScriptCommand::Screenshot, Arguments::Word, "screenshot FILE"},
};

// A mistake in one line; the parser adds where it is.
struct LineMistake {
    std::string what;
};

// The carriage return is stripped too, so lines that end in "\r\n" read the same as those that end
// in "\n". A line of blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits a line at spaces and tabs. A double quote opens a quoted argument only at the start of a
// token; inside a bare word it is an ordinary character. An empty pair of quotes yields an empty
// token, which is how an empty argument is written.
std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i == line.size()) return tokens;
        std::string token;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // Steps over the backslash so that the character after it is taken literally and
                // cannot close the quotes: "say \"hi\"" gives say "hi". A backslash before any
                // other character is kept.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                token += line[i++];
            }
            if (i == line.size()) throw LineMistake{"a double quote is not closed"};
            ++i;
            if (i < line.size() && line[i] != ' ' && line[i] != '\t')
                throw LineMistake{"a blank must follow the closing double quote"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') token += line[i++];
        }
        tokens.push_back(std::move(token));
    }
}

// The whole text must be the number: "5s" stops at the "s" and gives nothing, as do an empty text,
// a leading "+" and a value out of range for T. from_chars ignores the locale, so the decimal
// separator is always a point.
template <class T>
std::optional<T> NumberIn(const std::string& text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

double Seconds(const std::string& text) {
    std::optional<double> seconds = NumberIn<double>(text);
    // from_chars also accepts "inf" and "nan". A NaN would slip past the comparison with 0, and an
    // infinite wait would never end, so both are turned away here.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0)
        throw LineMistake{"SECONDS must be a number of 0 or more, not \"" + text + "\""};
    return *seconds;
}

// Unlike SECONDS, a distance may be negative, which moves the drag left or up.
float Distance(const std::string& text, std::string_view name) {
    std::optional<float> value = NumberIn<float>(text);
    if (!value || !std::isfinite(*value))
        throw LineMistake{std::string(name) + " must be a number of screen points, not \"" + text + "\""};
    return *value;
}

// ObjectPath reports a bad path with its own exception type; it is changed into a LineMistake
// because that is what Parse catches to add the line number.
ObjectPath PathIn(const std::string& text) {
    try {
        return ObjectPath(text);
    } catch (const std::invalid_argument& error) {
        throw LineMistake{error.what()};
    }
}

// PATH, then an optional N before the `rest` arguments that must follow.
void ReadPathIndex(ScriptLine& line, const std::vector<std::string>& arguments, size_t rest) {
    line.path = PathIn(arguments[0]);
    // Whether N was given is told by the number of arguments alone: path, N and rest make rest +
    // 2. With rest 1, "expect-text A 3" therefore looks for the text 3 at index 0, and
    // "expect-text A 3 x" looks for x at index 3.
    if (arguments.size() == rest + 2) {
        std::optional<int> index = NumberIn<int>(arguments[1]);
        // The player casts the index to size_t, so a negative one must not get through.
        if (!index || *index < 0) throw LineMistake{"N must be a whole number of 0 or more, not \"" + arguments[1] +
                                          "\" (a path with blanks goes in double quotes)"};
        line.index = *index;
    }
}

void ReadArguments(ScriptLine& line, const CommandSpelling& spelling, const std::vector<std::string>& arguments) {
    // Both bounds are inclusive. Each case calls this before it indexes the arguments, which is
    // what keeps those accesses in range.
    auto count = [&](size_t least, size_t most) {
        if (arguments.size() < least || arguments.size() > most)
            throw LineMistake{"it is written " + std::string(spelling.usage) +
                              " (an argument with blanks goes in double quotes)"};
    };
    switch (spelling.arguments) {
        case Arguments::None: count(0, 0); break;
        case Arguments::Seconds:
            count(1, 1);
            line.seconds = Seconds(arguments[0]);
            break;
        case Arguments::PathIndex:
            count(1, 2);
            ReadPathIndex(line, arguments, 0);
            break;
        case Arguments::PathMove:
            count(3, 3);
            line.path = PathIn(arguments[0]);
            line.move = {Distance(arguments[1], "DX"), Distance(arguments[2], "DY")};
            break;
        case Arguments::Steps: {
            count(1, 1);
            std::optional<float> steps = NumberIn<float>(arguments[0]);
            if (!steps || !std::isfinite(*steps))
                throw LineMistake{"STEPS must be a number of wheel steps, not \"" + arguments[0] + "\""};
            line.wheel = *steps;
            break;
        }
        case Arguments::Word:
            count(1, 1);
            line.text = arguments[0];
            break;
        case Arguments::PathIndexWord:
            count(2, 3);
            ReadPathIndex(line, arguments, 1);
            // The text is the last argument whether or not N stands before it.
            line.text = arguments.back();
            break;
    }
}

ScriptLine ReadLine(std::string_view source, int number) {
    ScriptLine line;
    line.number = number;
    line.source = std::string(source);
    // Parse passes on only lines that are not blank, so there is at least one token and front() is
    // valid.
    std::vector<std::string> tokens = Tokens(source);
    for (const CommandSpelling& spelling : Commands) {
        if (spelling.name != tokens.front()) continue;
        line.command = spelling.command;
        ReadArguments(line, spelling, std::vector<std::string>(tokens.begin() + 1, tokens.end()));
        return line;
    }
    throw LineMistake{"unknown command \"" + tokens.front() + "\""};
}

}  // namespace

Script Script::Parse(std::string_view text, std::string name) {
    Script script;
    script.name_ = std::move(name);
    int number = 0;
    size_t start = 0;
    // The loop also runs once with start equal to the size, for the empty piece after a final line
    // break or for an empty text; start then passes the size and the loop ends.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        // Counted before blank lines and comments are skipped, so the number agrees with what an
        // editor shows.
        ++number;
        const std::string_view source = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (source.empty() || source.front() == '#') continue;
        try {
            script.lines_.push_back(ReadLine(source, number));
        } catch (const LineMistake& mistake) {
            throw ScriptError(script.name_ + ":" + std::to_string(number) + ": " + std::string(source) + ": " +
                              mistake.what);
        }
    }
    return script;
}

Script Script::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError("cannot read the script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

}  // namespace Vexel
