/*
 * Collects a mesh as vertices plus indices into them, three per triangle. An effect reads the flat
 * stream, changes it, calls Clear and adds it back; without Clear the new triangles would join the
 * old ones.
 */
#include "platform/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace platform {

Color32 Color32::From(Color color) {
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddQuad(const std::array<UiVertex, 4>& corners) {
    // Taken before the corners go in: with 4 vertices present, the triangles are 4, 5, 6 and 6, 7,
    // 4.
    const int start = currentVertCount();
    for (const auto& corner : corners) AddVert(corner);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UiVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    // Shared corners are repeated, so a quad's 4 vertices become 6.
    for (int index : indices_) stream.push_back(vertices_[size_t(index)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UiVertex>& stream) {
    const int start = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    for (int i = 0; i < int(stream.size()); ++i) indices_.push_back(start + i);
}

}  // namespace platform
