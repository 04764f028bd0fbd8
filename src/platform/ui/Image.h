#pragma once
#include <memory>

#include "platform/Resources.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class ImageType { Simple, Filled };
// Horizontal fills from the left (origin 0) or right (1); vertical from the bottom (0) or top (1);
// radial turns around the centre starting at the bottom (0), right (1), top (2) or left (3).
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture stretched over its rectangle, optionally drawn only in part (progress bars).
class Image : public Graphic {
public:
    // Interface pixels per world unit of a sprite's declared size.
    static constexpr float PixelsPerUnit = 100;

    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // The sprite's own size in canvas units (none without a sprite).
    Vec2 NativeSize() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    // Fields: those of a graphic and "sprite", "imageType", "fillMethod", "fillOrigin", "fillClockwise",
    // "fillAmount".
    void LoadFields(FieldReader& fields) override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) const override;

private:
    void AddRadialFill(VertexHelper& mesh, const Rect& area, Color32 color) const;

    float fillAmount_ = 1;
};

}  // namespace platform
