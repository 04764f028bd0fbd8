/*
 * Adds a shadow to a graphic's mesh by rewriting its triangle stream. ModifyMesh takes the
 * vertices out, lets ApplyShadow double them, and puts the result back in place of the old mesh.
 */
#include "platform/ui/Shadow.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"

namespace platform {

Graphic* Shadow::graphic() const { return gameObject().GetComponent<Graphic>(); }

void Shadow::ApplyShadow(std::vector<UiVertex>& vertices, Color32 color, size_t start, size_t end, float x,
                         float y) const {
    vertices.reserve(vertices.size() + (end - start));
    // With a range of 0 to 6, the originals are appended at 6 to 11 and slots 0 to 5 become the
    // shadow. The fixed end keeps the loop off the appended vertices.
    for (size_t i = start; i < end; ++i) {
        UiVertex vertex = vertices[i];
        vertices.push_back(vertex);
        Color32 shade = color;
        // Alphas are bytes, so 128 over a vertex alpha of 128 gives 64.
        if (useGraphicAlpha) shade.a = uint8_t(shade.a * vertex.color.a / 255);
        vertex.position = vertex.position + Vec3{x, y, 0};
        vertex.color = shade;
        vertices[i] = vertex;
    }
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<UiVertex> stream;
    mesh.GetUIVertexStream(stream);
    ApplyShadow(stream, Color32::From(effectColor), 0, stream.size(), effectDistance.x, effectDistance.y);
    // Without this the original triangles would remain beside the new stream, which already
    // contains them.
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
}

void Shadow::LoadFields(FieldReader& fields) {
    fields.Read("effectColor", effectColor);
    fields.Read("effectDistance", effectDistance);
    fields.Read("useGraphicAlpha", useGraphicAlpha);
}

}  // namespace platform
