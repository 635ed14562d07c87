// The baker of textures: a few layers of noise and pattern in a YAML file become a PNG that tiles without a seam.
#include <algorithm>

#include "bake/common/Job.h"
#include "bake/texture/Noise.h"
#include "bake/texture/Shade.h"
#include "engine/core/Bitmap.h"
#include "engine/core/Codec.h"

namespace qm::bake {
namespace {

int Size(const Data& source) {
    const Data* value = source.Find("size");
    if (!value) return 256;
    const int size = value->As<int>();
    if (size < 16 || size > 2048 || (size & (size - 1)) != 0) value->Fail("'size' must be a power of two, 16 to 2048");
    return size;
}

/// Stretches the brightness so that nearly all of it lies between the two levels, ignoring the darkest and lightest
/// hundredth, which are often seams and specks.
void Level(Shade& shade, const Data& levels) {
    const Vec2 range = levels.As<Vec2>();
    if (!(range.x >= 0 && range.x <= range.y && range.y <= 2)) levels.Fail("'levels' must be [low, high], 0 to 2");
    std::vector<float> sorted = shade.values;
    std::ranges::sort(sorted);
    const float low = sorted[sorted.size() / 100];
    const float high = sorted[sorted.size() - 1 - sorted.size() / 100];
    for (float& value : shade.values) {
        value = high > low ? range.x + (value - low) / (high - low) * (range.y - range.x) : range.y;
    }
}

Bitmap Colored(const Shade& shade, Color tone) {
    Bitmap bitmap({shade.size, shade.size});
    for (size_t i = 0; i < shade.values.size(); ++i) {
        const float value = shade.values[i];
        bitmap.pixels[i] = Pixel::From({tone.r * value, tone.g * value, tone.b * value, 1});
    }
    return bitmap;
}

Bitmap PaintTexture(const Data& source) {
    source.AllowOnly({"size", "seed", "tone", "levels", "layers"});
    Shade shade(Size(source));
    const auto seed = static_cast<uint32_t>(source.Get("seed", 0));
    int index = 0;
    for (const Data& layer : source.At("layers").Items())
        shade.Multiply(ReadLayer(layer, shade.size, Hash(seed, index++)));
    if (const Data* levels = source.Find("levels")) Level(shade, *levels);
    return Colored(shade, source.Get("tone", kWhite));
}

void BakeTexture(Job& job) { job.Write(job.Name() + ".png", PaintTexture(job.ReadYaml(job.Source())).ToPng()); }

const Baker kTextures(".texture.yaml", BakeTexture);

}  // namespace
}  // namespace qm::bake
