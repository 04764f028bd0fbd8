#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace platform {

// A colour with 8-bit channels, as meshes carry it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

// One vertex of an interface mesh: position in the graphic's own space, colour, texture point.
struct UiVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
};

// Builds the mesh of one graphic: vertices and triangles over them. Mesh effects read it as a
// stream of triangles (three vertices each), change the stream, and put it back.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return int(vertices_.size()); }
    int currentIndexCount() const { return int(indices_.size()); }
    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    void AddVert(const UiVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int a, int b, int c);
    // Corners in order lower-left, upper-left, upper-right, lower-right.
    void AddQuad(const std::array<UiVertex, 4>& corners);

    // The mesh as a list of triangles.
    void GetUIVertexStream(std::vector<UiVertex>& stream) const;
    // Appends a list of triangles.
    void AddUIVertexTriangleStream(const std::vector<UiVertex>& stream);

private:
    std::vector<UiVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
