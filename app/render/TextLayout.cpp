/*
 * Sets rich text in two passes: line breaks are found at unscaled sizes, then each run of a line
 * is rendered at its pixel size. Pieces are placed from left to right as the line's width grows,
 * and the tallest image sets its height.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/TextWrap.h"

namespace desktop {

TextLayout::TextLayout(FontLibrary& fonts, const std::vector<platform::TextRun>& runs, int fontSize, float pixelsPerUnit,
                       float width) {
    auto pixels = [fontSize](const platform::TextRun& run, float scale) {
        return int(std::lround(float(run.size.value_or(fontSize)) * scale));
    };
    // An empty line is as high as a line of the text's own size.
    const float emptyLine = float(fonts.LineHeight(int(std::lround(float(fontSize) * pixelsPerUnit))));
    const auto wrapped = platform::WrapRuns(runs, width, [&](const platform::TextRun& run, std::string_view text) {
        return float(fonts.Width(std::string(text), pixels(run, 1), {run.bold, run.italic}));
    });
    for (const platform::WrappedLine& source : wrapped) {
        TextLine& line = lines_.emplace_back();
        line.height = emptyLine;
        for (const platform::TextRun& run : source.runs) {
            auto image = fonts.Render(run.text, pixels(run, pixelsPerUnit), {run.bold, run.italic});
            // A run without an image adds no piece and no width; a line of such runs alone keeps
            // the empty line's height.
            if (!image) continue;
            // The first piece drops the empty-line height, so a line of small runs can be lower
            // than an empty one.
            if (line.pieces.empty()) line.height = 0;
            line.pieces.push_back({*image, run.color, line.width});
            line.width += float(image->width);
            line.height = std::max(line.height, float(image->height));
        }
    }
}

float TextLayout::height() const {
    float total = 0;
    for (const TextLine& line : lines_) total += line.height;
    return total;
}

}  // namespace desktop
