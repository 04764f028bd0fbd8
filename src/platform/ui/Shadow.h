#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/VertexHelper.h"

namespace platform {

class Graphic;

// A mesh effect drawing a displaced, recoloured copy under its graphic. Outline effects extend
// it and run the shadow step once per direction.
class Shadow : public Component, public MeshModifier {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    // The copy's alpha is multiplied by the alpha of the vertex it copies.
    bool useGraphicAlpha = true;

    Graphic* graphic() const;
    void ModifyMesh(VertexHelper& mesh) override;
    // Fields: "effectColor", "effectDistance", "useGraphicAlpha".
    void LoadFields(FieldReader& fields) override;

protected:
    // The shadow step: appends a copy of each vertex of [start, end), then moves the vertices of
    // the range by (x, y) and gives them `color`. The range becomes the shadow, drawn first.
    void ApplyShadow(std::vector<UiVertex>& vertices, Color32 color, size_t start, size_t end, float x, float y) const;
};

}  // namespace platform
