/*
 * Builds the mesh of a sprite rectangle, whole or partly filled. Simple images and straight fills
 * end in one quad, while a radial fill becomes a triangle fan made by AddRadialFill with
 * EdgePoint. Both paths create vertices through VertexAt, which takes texture coordinates from the
 * whole rectangle, so a partial fill crops the picture instead of squeezing it. The fill amount
 * changes only through SetFillAmount, which keeps it in 0..1.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {
constexpr std::pair<std::string_view, ImageType> TypeNames[] = {{"Simple", ImageType::Simple},
                                                                 {"Filled", ImageType::Filled}};
constexpr std::pair<std::string_view, FillMethod> FillNames[] = {{"Horizontal", FillMethod::Horizontal},
                                                                  {"Vertical", FillMethod::Vertical},
                                                                  {"Radial360", FillMethod::Radial360}};

UiVertex VertexAt(const Rect& whole, Vec2 p, Color32 color) {
    // The coordinate is the point's fraction of the full side: x 50 in a rectangle from 0 to 200
    // gives 0.25. A side of zero length gives 0 instead of dividing by it.
    const Vec2 uv{whole.width ? (p.x - whole.x) / whole.width : 0, whole.height ? (p.y - whole.y) / whole.height : 0};
    return {Vec3(p), color, uv};
}

// Where a ray from the centre at `degrees` leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 d{std::cos(radians), std::sin(radians)};
    const float hw = r.width / 2, hh = r.height / 2;
    // Each value is the distance along the ray to a vertical or a horizontal side, and the nearer
    // one is the exit. A ray nearly parallel to a pair of sides never reaches them, hence
    // infinity.
    const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : INFINITY;
    const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : INFINITY;
    return r.center() + d * std::min(tx, ty);
}
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// A sprite declared 0.64 units wide gives 64 canvas units.
Vec2 Image::NativeSize() const { return sprite ? sprite->size * PixelsPerUnit : Vec2{}; }

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    // Both anchors are put on one point so that the size delta alone sets the size, not added to a
    // stretch between anchors.
    rect->SetAnchors(rect->anchorMin(), rect->anchorMin());
    rect->SetSizeDelta(NativeSize());
}

void Image::OnPopulateMesh(VertexHelper& mesh) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return;
    const Rect whole = rect->rect();
    const Color32 c = Color32::From(color());
    Rect area = whole;
    if (type == ImageType::Filled) {
        if (fillAmount_ <= 0) return;
        switch (fillMethod) {
            case FillMethod::Horizontal:
                area.width = whole.width * fillAmount_;
                // Origin 1 keeps the far edge fixed: a width of 200 filled to 0.25 covers 150 to
                // 200, measured from the left edge.
                if (fillOrigin == 1) area.x = whole.max().x - area.width;
                break;
            case FillMethod::Vertical:
                area.height = whole.height * fillAmount_;
                if (fillOrigin == 1) area.y = whole.max().y - area.height;
                break;
            case FillMethod::Radial360: AddRadialFill(mesh, whole, c); return;
        }
    }
    mesh.AddQuad({VertexAt(whole, area.min(), c), VertexAt(whole, {area.x, area.max().y}, c),
                  VertexAt(whole, area.max(), c), VertexAt(whole, {area.max().x, area.y}, c)});
}

// A fan around the centre from the origin's edge, through the corners it passes, to the fill's end.
void Image::AddRadialFill(VertexHelper& mesh, const Rect& r, Color32 color) const {
    constexpr float OriginDegrees[] = {-90, 0, 90, 180};
    // Clamping keeps an origin outside 0..3 from indexing past the table.
    const float start = OriginDegrees[std::clamp(fillOrigin, 0, 3)];
    const float sweep = 360 * fillAmount_;
    const float direction = fillClockwise ? -1.0f : 1.0f;
    std::vector<Vec2> outline{EdgePoint(r, start)};
    std::vector<float> corners;
    for (Vec2 corner : {r.min(), Vec2{r.x, r.max().y}, r.max(), Vec2{r.max().x, r.y}}) {
        const Vec2 d = corner - r.center();
        float turned = (std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float> - start) * direction;
        // The difference lies between -360 and 360, so adding 720 makes it positive and the
        // remainder falls in 0..360. Clockwise from the bottom of a square, the top left corner at
        // 135 degrees gives (135 + 90) * -1 = -225, then 495, then 135.
        turned = std::fmod(turned + 720, 360);
        // Corners strictly inside the sweep must be outline points, or the edge would cut straight
        // across them. The start and end points are added separately.
        if (turned > 0 && turned < sweep) corners.push_back(turned);
    }
    // The corners were visited in a fixed order, but the fan needs them in the order the sweep
    // reaches them.
    std::sort(corners.begin(), corners.end());
    for (float turned : corners) outline.push_back(EdgePoint(r, start + turned * direction));
    outline.push_back(EdgePoint(r, start + sweep * direction));
    // Indices start from the vertices already in the mesh. The centre comes first and outline
    // point k follows at center + 1 + k, so n outline points give n - 1 triangles.
    const int center = mesh.currentVertCount();
    mesh.AddVert(VertexAt(r, r.center(), color));
    for (Vec2 p : outline) mesh.AddVert(VertexAt(r, p, color));
    for (int i = 1; i < int(outline.size()); ++i) mesh.AddTriangle(center, center + i, center + i + 1);
}

void Image::LoadFields(FieldReader& fields) {
    Graphic::LoadFields(fields);
    fields.ReadSprite("sprite", sprite);
    ReadEnum(fields, "imageType", type, TypeNames);
    ReadEnum(fields, "fillMethod", fillMethod, FillNames);
    fields.Read("fillOrigin", fillOrigin);
    fields.Read("fillClockwise", fillClockwise);
    float amount = fillAmount_;
    // The value goes through the setter to be clamped, and only when the field was read.
    if (fields.Read("fillAmount", amount)) SetFillAmount(amount);
}

}  // namespace platform
