// A picture for a panel: part of a texture, with the size and border that it has on the canvas.
// One is loaded from a whole PNG file ("Sprites/Logo") or from an atlas ("Sprites/Kit#Panel").
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Resources.h"

namespace qm {

class Texture;

/// The edges that keep their size when a sprite is stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    /// The whole of a texture, one canvas unit to a pixel.
    static Asset<Sprite> FromTexture(Asset<Texture> texture, std::string name = {});

    // A `point` runs from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
    Vec2 UvAt(Vec2 point) const { return uv.min + point * uv.Size(); }
    /// 0 outside the sprite; 1 inside if the texture keeps no pixels in memory.
    float AlphaAt(Vec2 point) const;
    bool HasBorder() const { return border != SpriteBorder(); }

    std::string name;
    Asset<Texture> texture;
    /// The texture coordinates of the bottom left corner (`min`) and the top right (`max`).
    Area uv;
    /// In canvas units, as is the border.
    Vec2 size;
    SpriteBorder border;
};

/// Named sprites that share a few textures.
class SpriteAtlas {
public:
    explicit SpriteAtlas(OrderedMap<std::string, Asset<Sprite>> sprites) : sprites(std::move(sprites)) {}

    /// Empty when there is none of that name.
    Asset<Sprite> Find(const std::string& name) const;
    const OrderedMap<std::string, Asset<Sprite>>& Sprites() const { return sprites; }

private:
    OrderedMap<std::string, Asset<Sprite>> sprites;
};

}  // namespace qm
