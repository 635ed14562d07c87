// The one pass from the cameras' picture to the screen.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Quality.h"

namespace qm::gl {

struct PostSettings {
    static PostSettings Of(std::span<Camera* const> cameras);

    PostProfile profile;
    Color white = kWhite;
    const AnalogTv* tube = nullptr;
};

/// Into the bound framebuffer.
void DrawPost(Device& device, const Framebuffer& picture, const PostSettings& settings, const Quality& quality);

}  // namespace qm::gl
