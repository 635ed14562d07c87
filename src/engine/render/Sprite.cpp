/*
 * Makes sprites from a texture, a PNG file or the entries of an ".atlas.json" file. A sprite
 * inside an atlas is found by loading the whole atlas first and then looking up the fragment of
 * the path. Texture coordinates run down the picture while a sprite's points run up, so `uv.min`
 * holds the larger v, and `AlphaAt` goes through the same `uv` to reach a pixel.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace qm {
namespace {

constexpr Area kWholeTexture{{0, 1}, {1, 0}};

std::shared_ptr<Sprite> WholeOf(Asset<Texture> texture, std::string name) {
    const Vec2 size = texture->Size();
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), kWholeTexture, size});
}

Asset<Sprite> ReadSprite(const std::string& name, const Data& entry) {
    entry.AllowOnly({"texture", "corner", "pixels", "size", "border"});
    const Asset<Texture> texture = Resources::Require<TexturePage>(entry.At("texture").Text(), entry);
    const Vec2 page = texture->Size();
    const auto pixels = entry.At("pixels").As<Vec2>();
    // The corner is the top left one. On a page of 256 by 128, a corner of (64, 32) with 64 by 64
    // pixels gives (0.25, 0.25) and (0.5, 0.75), so `uv` runs from (0.25, 0.75) to (0.5, 0.25).
    const auto first = entry.At("corner").As<Vec2>() / page;
    const auto last = (entry.At("corner").As<Vec2>() + pixels) / page;
    if (std::min(first.x, first.y) < 0 || std::max(last.x, last.y) > 1)
        entry.Fail("'{}' lies outside its texture", name);
    const Vec4 border = entry.Get("border", Vec4());
    // Without a size of its own, the sprite takes one canvas unit for each pixel. The border is
    // written as left, bottom, right, top.
    return MakeAsset<Sprite>(Sprite{name,
                                    texture,
                                    {{first.x, last.y}, {last.x, first.y}},
                                    entry.Get("size", pixels),
                                    {border.x, border.y, border.z, border.w}});
}

std::shared_ptr<SpriteAtlas> LoadAtlas(const ResourceFile& file) {
    const Data index = Data::FromJson(file.Read(), file.file);
    OrderedMap<std::string, Asset<Sprite>> sprites;
    for (const auto& [name, entry] : index.Entries()) sprites[name] = ReadSprite(name, entry);
    return std::make_shared<SpriteAtlas>(std::move(sprites));
}

std::shared_ptr<Sprite> LoadFromAtlas(const ResourceFile& file) {
    const Asset<Sprite> sprite = Resources::Require<SpriteAtlas>(file.path)->Find(file.fragment);
    // The same sprite as the atlas gives, under a count of its own so that the store can tell when it is unused.
    return sprite ? std::shared_ptr<Sprite>(std::make_shared<Asset<Sprite>>(sprite), sprite.Get()) : nullptr;
}

std::shared_ptr<Sprite> LoadPng(const ResourceFile& file) {
    // Read when first drawn, as an atlas page is: many are shown only now and then, like a scope's overlay.
    return WholeOf(Resources::Require<TexturePage>(file.path), file.Name());
}

const ResourceFormat kAtlases = ResourceFormat::Of<SpriteAtlas>(".atlas.json", LoadAtlas);
const ResourceFormat kAtlasSprites = ResourceFormat::Inside<Sprite>(".atlas.json", LoadFromAtlas);
const ResourceFormat kPictures = ResourceFormat::Of<Sprite>(".png", LoadPng);

}  // namespace

Asset<Sprite> Sprite::FromTexture(Asset<Texture> texture, std::string name) {
    return WholeOf(std::move(texture), std::move(name));
}

float Sprite::AlphaAt(Vec2 point) const {
    // Written as a negated test so that a NaN, which fails each comparison, gives 0 as well.
    if (!(point.x >= 0 && point.y >= 0 && point.x <= 1 && point.y <= 1)) return 0;
    const IVec2 size = texture->Size();
    // The far edge needs the clamp: u = 1 on a width of 64 gives pixel 64, one past the last, and
    // becomes 63.
    return texture->AlphaAt(glm::clamp(IVec2(UvAt(point) * Vec2(size)), IVec2(0), size - 1));
}

Asset<Sprite> SpriteAtlas::Find(const std::string& name) const {
    const Asset<Sprite>* sprite = sprites.Find(name);
    return sprite ? *sprite : nullptr;
}

}  // namespace qm
