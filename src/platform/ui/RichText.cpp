/*
 * Turns marked-up text into styled runs in one pass from left to right. ParseRichText finds the
 * tags and feeds a RunBuilder, which tracks the open styles and stamps them on the text it is
 * given. Text must be added before the tag that follows it is applied, because a run takes the
 * style in force at that moment. A tag the builder refuses goes back in as ordinary text.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/ColorText.h"

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

class RunBuilder {
public:
    explicit RunBuilder(Color base) : base_(base) {}

    // Applies one tag (the text between '<' and '>'); false when it is not a tag we read.
    bool Apply(std::string_view tag) {
        // Names are matched in lower case, but values are cut from the original tag; the offsets
        // agree because Lower keeps the length.
        const std::string lower = Lower(tag);
        if (lower == "b" || lower == "i") {
            ++(lower == "b" ? bold_ : italic_);
            return true;
        }
        if (lower == "/b") return Close(bold_);
        if (lower == "/i") return Close(italic_);
        if (lower == "/color") return Pop(colors_);
        if (lower == "/size") return Pop(sizes_);
        if (lower.starts_with("color=")) {
            auto color = ParseHexColor(Unquote(tag.substr(6)));
            if (!color) return false;
            // Alphas multiply: a tag alpha of 0.5 over a base alpha of 0.5 gives 0.25.
            color->a *= base_.a;
            colors_.push_back(*color);
            return true;
        }
        if (lower.starts_with("size=")) {
            const std::string_view value = Unquote(tag.substr(5));
            int size = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The whole value must be a positive int: "12px" stops before the end, "0" fails the
            // last test and an overflowing number sets the error.
            if (error != std::errc() || end != value.data() + value.size() || size <= 0) return false;
            sizes_.push_back(size);
            return true;
        }
        return false;
    }

    void Add(std::string_view text) {
        if (text.empty()) return;
        TextRun run{std::string(text), colors_.empty() ? base_ : colors_.back(), bold_ > 0, italic_ > 0,
                    sizes_.empty() ? std::nullopt : std::optional<int>(sizes_.back())};
        // Merging also rejoins refused tags with their surroundings, so "a<x>b" ends as one run.
        if (!runs_.empty() && SameStyle(runs_.back(), run)) {
            runs_.back().text += run.text;
        } else {
            runs_.push_back(std::move(run));
        }
    }

    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    static std::string_view Unquote(std::string_view value) {
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
        return value;
    }
    static bool Close(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.size == b.size;
    }

    Color base_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    // Depths, not flags: in "<b><b>x</b>y</b>" the y is still bold.
    int bold_ = 0;
    int italic_ = 0;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
    RunBuilder builder(baseColor);
    size_t plainStart = 0;
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const size_t close = text.find('>', at + 1);
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(at + 1, close - at - 1);
        // Another '<' before the '>' means this one is plain text. In "a < b <b>x</b>" the first
        // candidate is " b <b", so the search moves on one character while plainStart stays at 0,
        // and "a < b " is added whole once the real tag is found.
        if (tag.find('<') != std::string_view::npos) {
            at += 1;
            continue;
        }
        builder.Add(text.substr(plainStart, at - plainStart));
        if (!builder.Apply(tag)) builder.Add(text.substr(at, close + 1 - at));
        plainStart = at = close + 1;
    }
    builder.Add(text.substr(plainStart));
    return builder.Take();
}

}  // namespace platform
