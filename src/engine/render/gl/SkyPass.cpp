#include "engine/render/gl/SkyPass.h"

#include "engine/core/Random.h"

namespace qm::gl {
namespace {

constexpr int kNoiseSize = 512;
// Of the noise's width, each second.
constexpr float kCloudSpeed = 0.0008f;

/// Smooth noise in [0, 1] that repeats, with so many bumps a side.
class Octave {
public:
    Octave(int cells, RandomSource& random) : cells(cells), heights(static_cast<size_t>(cells) * cells) {
        for (float& height : heights) height = random.Value();
    }

    float At(IVec2 pixel) const {
        const Vec2 point = Vec2(pixel * cells) / static_cast<float>(kNoiseSize);
        const IVec2 cell(point);
        const Vec2 blend = glm::smoothstep(0.f, 1.f, glm::fract(point));
        const auto height = [&](int x, int y) { return heights[(cell.y + y) % cells * cells + (cell.x + x) % cells]; };
        return Lerp(Lerp(height(0, 0), height(1, 0), blend.x), Lerp(height(0, 1), height(1, 1), blend.x), blend.y);
    }

private:
    int cells;
    std::vector<float> heights;
};

Bitmap CloudNoise() {
    RandomSource random(7);
    const std::pair<Octave, float> octaves[] = {{{7, random}, 0.5f},
                                                {{15, random}, 0.27f},
                                                {{33, random}, 0.13f},
                                                {{71, random}, 0.065f},
                                                {{149, random}, 0.035f}};
    Bitmap bitmap(IVec2(kNoiseSize), {0, 0, 0, 255});
    for (int y = 0; y < kNoiseSize; ++y) {
        for (int x = 0; x < kNoiseSize; ++x) {
            float sum = 0;
            for (const auto& [octave, weight] : octaves) sum += octave.At({x, y}) * weight;
            bitmap.At(x, y).r = bitmap.At((x + 4) % kNoiseSize, (y + 4) % kNoiseSize).g =
                static_cast<uint8_t>(sum * 255);
        }
    }
    return bitmap;
}

}  // namespace

void SkyPass::Draw(const Shot& shot) {
    const Atmosphere& air = shot.air;
    const bool hasClouds = shot.quality.clouds && air.clouds > 0;
    const Program& program =
        device.UsePass("Sky", Format("#define CLOUDS {:d}\n#define STARS {:d}", hasClouds, air.stars > 0));
    const Light* sun = shot.lighting.DirectionalOn(shot.view.layers).sun;
    program.Set("uFromClip", glm::inverse(shot.matrix));
    program.Set("uEye", shot.view.position);
    program.Set("uZenith", Vec3(air.zenith.ToVector()));
    program.Set("uHorizon", Vec3(air.horizon.ToVector()));
    program.Set("uToSun", sun ? -sun->Owner().Forward() : kZero);
    program.Set("uSunColor", sun ? Vec3(sun->color.ToVector()) * std::sqrt(std::min(sun->intensity, 1.f)) : kZero);
    program.Set("uCloudColor", Vec3(air.cloudColor.ToVector()));
    program.Set("uClouds", Vec2(air.clouds, Repeat(Time::Now() * kCloudSpeed, 1)));
    program.Set("uStars", air.stars);
    if (hasClouds && !noise) noise.emplace(CloudNoise());
    if (hasClouds) device.BindTexture(0, *noise, Wrap::Repeat);
    device.Apply({.depthTest = GL_LEQUAL});
    device.DrawFullScreen();
}

}  // namespace qm::gl
