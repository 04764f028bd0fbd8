/*
 * Builds the outline by growing the vertex list in eight passes, then writes the result back into
 * the cleared mesh.
 */
#include "ui/OutLine.h"

#include "platform/ui/VertexHelper.h"

namespace Vexel {

void OutLine::ModifyMesh(platform::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<platform::UiVertex> stream;
    mesh.GetUIVertexStream(stream);
    ModifyVertices(stream);
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(stream);
}

void OutLine::ModifyVertices(std::vector<platform::UiVertex>& verts) const {
    if (!IsActiveAndEnabled()) return;
    const size_t n = verts.size();
    verts.reserve(n * 9);
    const platform::Color32 color = platform::Color32::From(effectColor);
    size_t start = 0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0) continue;
            // Each pass leaves its displaced copy behind and moves on to the block just appended:
            // with n = 6, the ranges are 0-6, 6-12 and so on to 42-48, leaving the glyphs at
            // 48-54.
            ApplyShadow(verts, color, start, start + n, effectDistance.x * float(i), effectDistance.y * float(j));
            start += n;
        }
    }
}

}  // namespace Vexel
