#include "platform/ui/Text.h"

#include "platform/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {
struct Glyph {
    float x;
    float width;
    float height;
    Color32 color;
};

struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
};

bool IsWide(char32_t c) { return c >= 0x1100 && !(c >= 0x2000 && c < 0x2E80); }
bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
}  // namespace

std::vector<TextRun> Text::Runs() const {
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
    std::vector<Line> lines(1);
    for (const auto& run : Runs()) {
        const float size = float(run.size.value_or(fontSize));
        const Color32 c = Color32::From(run.color);
        for (char32_t point : DecodeUtf8(run.text)) {
            if (point == '\n') {
                lines.emplace_back();
                continue;
            }
            const float advance = size * (IsWide(point) ? 1.0f : 0.5f);
            if (!IsBlank(point)) lines.back().glyphs.push_back({lines.back().width, advance, size, c});
            lines.back().width += advance;
        }
    }
    const Rect area = rect->rect();
    const Vec2 align = AlignmentFromTopLeft(alignment);
    const float lineHeight = float(fontSize);
    const float blockHeight = lineHeight * float(lines.size());
    float top = area.max().y - (area.height - blockHeight) * align.y;
    for (const Line& line : lines) {
        const float left = area.x + (area.width - line.width) * align.x;
        for (const Glyph& g : line.glyphs) {
            const float x0 = left + g.x, x1 = x0 + g.width, y1 = top, y0 = top - g.height;
            mesh.AddQuad({UiVertex{{x0, y0}, g.color, {0, 0}}, UiVertex{{x0, y1}, g.color, {0, 1}},
                          UiVertex{{x1, y1}, g.color, {1, 1}}, UiVertex{{x1, y0}, g.color, {1, 0}}});
        }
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
