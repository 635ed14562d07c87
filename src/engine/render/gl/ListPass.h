// Draws draw lists, over the screen or in the world.
#pragma once

#include "engine/render/gl/Device.h"

namespace qm::gl {

class ListPass {
public:
    explicit ListPass(Device& device) : device(device) {}

    void DrawOverlay(const DrawList& list, IVec2 screenSize);
    void DrawInWorld(const WorldList& list, const Mat4& viewMatrix);
    /// A speck for each kind of batch, with and without a depth test: into the bound framebuffer, as in the world.
    void WarmInWorld();
    /// The same over the screen.
    void WarmOverlay(IVec2 screenSize);

private:
    /// Without a screen, clips are ignored.
    void Draw(const DrawList& list, const Mat4& matrix, std::optional<Area> screen);
    void UseProgram(const DrawList::Style& style, const Mat4& matrix);
    void ApplyMask(const Program& program, const DrawList::Mask& mask);
    /// Of every kind of batch, each with and without a clip.
    static DrawList Specks();

    Device& device;
    Stream stream;
    Texture white{Bitmap({1, 1}, Pixel::From(kWhite))};
};

}  // namespace qm::gl
