/*
 * Gathers the post settings from the cameras and draws the finished picture over the whole bound
 * framebuffer. Each kind of effect is looked up on its own, so the tube, the profile and the white
 * balance may come from different cameras. `Of` keeps a bare pointer to the tube, so its settings
 * are for use while that component lives.
 */
#include "engine/render/gl/PostPass.h"

namespace qm::gl {
namespace {

constexpr float kPixelsPerScanline = 4;

template <class T>
const T* FirstEnabled(std::span<Camera* const> cameras) {
    // The cameras come in drawing order, so the earliest one with an enabled effect wins.
    for (const Camera* camera : cameras) {
        if (const Ref<T> effect = camera->Get<T>(); effect && effect->IsEnabled()) return effect.Get();
    }
    return nullptr;
}

/// What makes `white` neutral and leaves its brightness as it is.
Vec3 BalanceFor(Color white) {
    // The floor of 0.05 keeps a missing channel from dividing by zero. A white of (1, 0.5, 0.5)
    // has a brightness of 0.65 and gives (0.65, 1.3, 1.3), which turns that white into an even
    // 0.65.
    const Vec3 channels = glm::max(Vec3(white.ToVector()), 0.05f);
    return dot(channels, {0.3f, 0.59f, 0.11f}) / channels;
}

void ApplyTube(const Program& program, const AnalogTv& tube) {
    // Each line gets at least four pixels of the screen: a height of 1080 allows 270 lines at
    // most.
    const float lines =
        std::min(tube.scanlineCount, static_cast<float>(App::Current().screenSize.y) / kPixelsPerScanline);
    program.Set("uTube", Vec4(lines, tube.scanlineIntensity, tube.noiseIntensity, Repeat(Time::UnscaledNow(), 10)));
    program.Set("uGlass", Vec3(tube.distortion, tube.cubicDistortion, tube.scale));
}

}  // namespace

PostSettings PostSettings::Of(std::span<Camera* const> cameras) {
    PostSettings settings{.tube = FirstEnabled<AnalogTv>(cameras)};
    // An enabled effect without a profile leaves the defaults, and later cameras are not asked.
    if (const auto* effects = FirstEnabled<PostEffects>(cameras); effects && effects->profile)
        settings.profile = *effects->profile;
    if (const auto* balance = FirstEnabled<WhiteBalance>(cameras)) settings.white = balance->white;
    return settings;
}

void DrawPost(Device& device, const Framebuffer& picture, const PostSettings& settings, const Quality& quality) {
    const PostProfile& profile = settings.profile;
    // Both the profile and the quality level must allow it.
    const bool smooths = profile.smoothEdges && quality.smoothEdges;
    const Program& program =
        device.UsePass("Post", Format("#define SMOOTH {:d}\n#define TUBE {:d}", smooths, settings.tube != nullptr));
    program.Set("uTexel", 1.f / Vec2(picture.Size()));
    program.Set("uTint", Vec3(profile.tint.ToVector()) * BalanceFor(settings.white));
    program.Set("uGrade", Vec3(profile.saturation, profile.contrast, profile.vignette));
    if (settings.tube) ApplyTube(program, *settings.tube);
    // The picture may be smaller than the screen, so it is stretched with linear filtering. It
    // must have no samples, or there is no texture to read.
    device.BindTexture(0, picture.ColorTexture(), Filter::Linear);
    device.Apply({});
    device.DrawFullScreen();
}

}  // namespace qm::gl
