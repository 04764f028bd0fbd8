#pragma once
#include <vector>

#include "platform/ui/RichText.h"
#include "render/FontLibrary.h"

namespace desktop {

// A stretch of one run on one line, drawn in white and tinted with its colour; `x` from the
// line's start.
struct TextPiece {
    TextImage image;
    platform::Color color;
    float x = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
    float height = 0;
};

// Rich-text runs set in the font: each run at its own size (the text's size when it has none)
// and style, sizes scaled to pixels, broken into lines at line feeds and wrapped the way the
// engine's texts wrap to a width in the text's own units (0 wraps nothing). The breaks are found
// at the unscaled sizes, so a text breaks alike at every window size.
class TextLayout {
public:
    TextLayout(FontLibrary& fonts, const std::vector<platform::TextRun>& runs, int fontSize, float pixelsPerUnit,
               float width);

    const std::vector<TextLine>& lines() const { return lines_; }
    float height() const;

private:
    std::vector<TextLine> lines_;
};

}  // namespace desktop
