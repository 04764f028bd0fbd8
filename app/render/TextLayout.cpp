#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace desktop {

TextLayout::TextLayout(FontLibrary& fonts, const std::vector<platform::TextRun>& runs, int fontSize, float pixelsPerUnit)
    : lines_(1) {
    auto pixels = [pixelsPerUnit](int size) { return int(std::lround(float(size) * pixelsPerUnit)); };
    // An empty line is as high as a line of the text's own size.
    const float emptyLine = float(fonts.LineHeight(pixels(fontSize)));
    lines_.back().height = emptyLine;
    for (const platform::TextRun& run : runs) {
        const int size = pixels(run.size.value_or(fontSize));
        std::string_view rest = run.text;
        while (true) {
            const size_t feed = rest.find('\n');
            TextLine& line = lines_.back();
            if (auto image = fonts.Render(std::string(rest.substr(0, feed)), size, {run.bold, run.italic})) {
                if (line.pieces.empty()) line.height = 0;
                line.pieces.push_back({*image, run.color, line.width});
                line.width += float(image->width);
                line.height = std::max(line.height, float(image->height));
            }
            if (feed == std::string_view::npos) break;
            rest.remove_prefix(feed + 1);
            lines_.emplace_back().height = emptyLine;
        }
    }
}

float TextLayout::height() const {
    float total = 0;
    for (const TextLine& line : lines_) total += line.height;
    return total;
}

}  // namespace desktop
