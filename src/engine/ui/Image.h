// A sprite, a plain colour or a texture in a rectangle.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace qm {

/// Which part shows while an image is not full: it grows from this side, or round from the fill angle.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite with a border is sliced. Without a sprite it is a plain rectangle.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    float Fill() const { return fill; }
    /// From 0 to 1.
    void SetFill(float value) { fill = Clamp01(value); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter) const override;
    bool Covers(const Area& area, Vec2 point) const override;
    Vec2 PreferredSize(float width) const override;

    FillFrom fillFrom = FillFrom::Left;
    /// Where a round fill begins, clockwise from the top.
    float fillAngle = 0;
    /// Keeps the sprite's shape, centred in the rectangle.
    bool keepAspect = false;
    /// Keeps the sprite's shape too, but fills the rectangle and cuts off what is left over.
    bool crop = false;
    /// A factor on the width of a sliced sprite's border.
    float borderScale = 1;
    /// The colour at the bottom, or at the right when `sideways`; the image's own colour is at the other end.
    /// The image's alpha applies to both.
    std::optional<Color> gradient;
    bool sideways = false;
    bool additive = false;
    /// The pointer passes through where the sprite's alpha is below this.
    float hitAlpha = 0;

private:
    Area ShownIn(const Area& area) const;

    Asset<Sprite> sprite;
    float fill = 1;
};

/// Shows a texture, such as the one that a camera draws into. Without one it shows nothing.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);
    void Paint(Painter& painter) const override;

    Asset<Texture> texture;
    bool keepAspect = false;
};

}  // namespace qm
