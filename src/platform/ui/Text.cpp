/*
 * Lays out a string as one quad per visible character. Runs splits the text into styles, WrapRuns
 * breaks those into lines for the width of the rectangle, and OnPopulateMesh places the lines by
 * alignment. Measuring and drawing share Advance and sizeOf, which must stay so for line widths to
 * match what is drawn.
 */
#include "platform/ui/Text.h"

#include "platform/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextWrap.h"
#include "platform/ui/UiFields.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {
// Placeholder metrics: half the size wide for alphabetic scripts, the full size for wide ones.
float Advance(char32_t point, float size) { return size * (IsWideCharacter(point) ? 1.0f : 0.5f); }
}  // namespace

std::vector<TextRun> Text::Runs() const {
    // Without rich text the string is one run and its tags stay visible; an empty string gives no
    // runs, as the parser does.
    if (!richText) return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{TextRun{text, color(), false, false, std::nullopt}};
    return ParseRichText(text, color());
}

std::string Text::PlainText() const {
    std::string plain;
    for (const auto& run : Runs()) plain += run.text;
    return plain;
}

void Text::OnPopulateMesh(VertexHelper& mesh) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect area = rect->rect();
    auto sizeOf = [this](const TextRun& run) { return float(run.size.value_or(fontSize)); };
    const auto lines = WrapRuns(Runs(), area.width, [&sizeOf](const TextRun& run, std::string_view stretch) {
        float width = 0;
        for (char32_t point : DecodeUtf8(stretch)) width += Advance(point, sizeOf(run));
        return width;
    });
    const Vec2 align = AlignmentFromTopLeft(alignment);
    const float lineHeight = float(fontSize);
    const float blockHeight = lineHeight * float(lines.size());
    // An align.y of 0 starts at the top edge and 1 ends at the bottom. Three lines of size 20 in a
    // height of 100 leave 40 free, so 0.5 starts 20 below the top. A block taller than the area
    // makes the difference negative and, unless aligned to the top, starts above it.
    float top = area.max().y - (area.height - blockHeight) * align.y;
    for (const WrappedLine& line : lines) {
        float x = area.x + (area.width - line.width) * align.x;
        for (const TextRun& run : line.runs) {
            const float size = sizeOf(run);
            const Color32 c = Color32::From(run.color);
            for (char32_t point : DecodeUtf8(run.text)) {
                const float x0 = x, x1 = x + Advance(point, size), y1 = top, y0 = top - size;
                // Blanks get no quad but still advance x.
                if (!IsBlankCharacter(point)) {
                    mesh.AddQuad({UiVertex{{x0, y0}, c, {0, 0}}, UiVertex{{x0, y1}, c, {0, 1}},
                                  UiVertex{{x1, y1}, c, {1, 1}}, UiVertex{{x1, y0}, c, {1, 0}}});
                }
                x = x1;
            }
        }
        // Lines are spaced by fontSize, whatever sizes their runs set.
        top -= lineHeight;
    }
}

void Text::LoadFields(FieldReader& fields) {
    Graphic::LoadFields(fields);
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    ReadEnum(fields, "alignment", alignment, TextAnchorNames);
    fields.Read("richText", richText);
}

}  // namespace platform
