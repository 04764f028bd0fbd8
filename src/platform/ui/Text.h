#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// An interface text in the game's one font. With rich text on, colour, bold, italic and size tags
// split it into runs. Lines wrap to the width of its box (see `WrapRuns`), each placed by the
// alignment. Its mesh is one quad per visible character on fixed placeholder metrics (half the
// font size wide for alphabetic scripts, the full size for wide ones, one font size per line);
// the desktop renderer sets and wraps the runs in the real font.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    std::vector<TextRun> Runs() const;
    // The text as shown: without its tags.
    std::string PlainText() const;

    // Fields: those of a graphic and "text", "fontSize", "alignment", "richText".
    void LoadFields(FieldReader& fields) override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) const override;
};

}  // namespace platform
