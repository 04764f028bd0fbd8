#include "platform/ui/TextWrap.h"

#include <optional>
#include <string_view>

#include "platform/ui/Utf8.h"

namespace platform {
namespace {
struct Character {
    size_t run;
    size_t begin;
    size_t end;
    char32_t point;
};

using Characters = std::vector<Character>;

// Marks that belong to the word before them (even across a blank, as French sets "vous ?"), so
// a line never starts with one.
bool IsClosingMark(char32_t c) {
    constexpr std::u32string_view Marks =
        U",.!?:;)]}%\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u30FC\uFF01"
        U"\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF5E";
    return Marks.find(c) != std::u32string_view::npos;
}

// Marks that belong to the word after them, so a line never ends with one.
bool IsOpeningMark(char32_t c) {
    constexpr std::u32string_view Marks = U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
    return Marks.find(c) != std::u32string_view::npos;
}

// The characters of each line the line feeds make.
std::vector<Characters> HardLines(const std::vector<TextRun>& runs) {
    std::vector<Characters> lines(1);
    for (size_t run = 0; run < runs.size(); ++run) {
        const std::string_view text = runs[run].text;
        for (size_t at = 0; at < text.size();) {
            const size_t begin = at;
            const char32_t point = DecodeUtf8At(text, at);
            if (point == '\n') {
                lines.emplace_back();
            } else {
                lines.back().push_back({run, begin, at, point});
            }
        }
    }
    return lines;
}

bool BreaksBefore(const Characters& line, size_t at) {
    const char32_t here = line[at].point;
    if (IsBlankCharacter(here) || IsClosingMark(here)) return false;
    size_t word = at - 1;  // the last character before the blanks, if any
    while (word > 0 && IsBlankCharacter(line[word].point)) --word;
    const char32_t before = line[word].point;
    if (IsOpeningMark(before)) return false;
    return word + 1 < at || IsWideCharacter(before) || IsWideCharacter(here);
}

class LineSlicer {
public:
    LineSlicer(const std::vector<TextRun>& runs, const Characters& line, const RunMeasure& measure)
        : runs_(runs), line_(line), measure_(measure) {}

    // Characters [from, to) as a line of run stretches, measured.
    WrappedLine Slice(size_t from, size_t to) const {
        WrappedLine wrapped;
        size_t lastRun = 0;
        for (size_t i = from; i < to; ++i) {
            const Character& c = line_[i];
            if (wrapped.runs.empty() || c.run != lastRun) {
                const TextRun& run = runs_[c.run];
                wrapped.runs.push_back(TextRun{{}, run.color, run.bold, run.italic, run.size});
                lastRun = c.run;
            }
            wrapped.runs.back().text.append(runs_[c.run].text, c.begin, c.end - c.begin);
        }
        for (const TextRun& run : wrapped.runs) wrapped.width += measure_(run, run.text);
        return wrapped;
    }

private:
    const std::vector<TextRun>& runs_;
    const Characters& line_;
    const RunMeasure& measure_;
};

void WrapLine(const LineSlicer& slicer, const Characters& line, float width, std::vector<WrappedLine>& out) {
    const size_t count = line.size();
    WrappedLine whole = slicer.Slice(0, count);
    if (width <= 0 || whole.width <= width) {
        out.push_back(std::move(whole));
        return;
    }
    size_t from = 0;
    while (from < count) {
        std::optional<WrappedLine> fitted;
        size_t next = count;
        for (size_t at = from + 1; at <= count; ++at) {
            if (at < count && !BreaksBefore(line, at)) continue;
            size_t end = at;
            // The blanks at a break belong to neither line (those ending the text stay).
            while (at < count && end > from && IsBlankCharacter(line[end - 1].point)) --end;
            if (end == from) continue;
            WrappedLine candidate = slicer.Slice(from, end);
            if (candidate.width > width) break;
            fitted = std::move(candidate);
            next = at;
        }
        if (!fitted) {
            // A word wider than the line: as many of its characters as fit, at least one.
            next = from + 1;
            fitted = slicer.Slice(from, next);
            while (next < count) {
                WrappedLine longer = slicer.Slice(from, next + 1);
                if (longer.width > width) break;
                fitted = std::move(longer);
                ++next;
            }
        }
        out.push_back(std::move(*fitted));
        from = next;
        while (from < count && IsBlankCharacter(line[from].point)) ++from;
    }
}
}  // namespace

bool IsWideCharacter(char32_t c) { return c >= 0x1100 && !(c >= 0x2000 && c < 0x2E80); }

bool IsBlankCharacter(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

std::vector<WrappedLine> WrapRuns(const std::vector<TextRun>& runs, float width, const RunMeasure& measure) {
    std::vector<WrappedLine> wrapped;
    for (const Characters& line : HardLines(runs)) WrapLine(LineSlicer(runs, line, measure), line, width, wrapped);
    return wrapped;
}

}  // namespace platform
