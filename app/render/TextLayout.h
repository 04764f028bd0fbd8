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

// Rich-text runs set in the font: broken into lines at line feeds, each run at its own size
// (the text's size when it has none) and style, sizes scaled to pixels.
class TextLayout {
public:
    TextLayout(FontLibrary& fonts, const std::vector<platform::TextRun>& runs, int fontSize, float pixelsPerUnit);

    const std::vector<TextLine>& lines() const { return lines_; }
    float height() const;

private:
    std::vector<TextLine> lines_;
};

}  // namespace desktop
