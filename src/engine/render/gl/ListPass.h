// Draws draw lists, over the screen or in the world.
#pragma once

#include "engine/render/gl/Device.h"

namespace qm::gl {

class ListPass {
public:
    explicit ListPass(Device& device) : device(device) {}

    void DrawOverlay(const DrawList& list, IVec2 screenSize);
    void DrawInWorld(const WorldList& list, const Mat4& viewMatrix);

private:
    /// Without a screen, clips are ignored.
    void Draw(const DrawList& list, const Mat4& matrix, std::optional<Area> screen);
    void UseProgram(const DrawList::Style& style, const Mat4& matrix);
    void ApplyMask(const Program& program, const DrawList::Mask& mask);

    Device& device;
    Stream stream;
    Texture white{Bitmap({1, 1}, Pixel::From(kWhite))};
};

}  // namespace qm::gl
