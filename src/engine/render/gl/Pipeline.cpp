#include "engine/render/gl/Pipeline.h"

#include <algorithm>

namespace qm::gl {

void Pipeline::DrawScreen(const Frame& frame) {
    const IVec2 size = glm::max(App::Current().screenSize, 1);
    if (output == Output::Memory) memory.Fit(size);
    glBindFramebuffer(GL_FRAMEBUFFER, memory.Name());
    glViewport(0, 0, size.x, size.y);
    device.Clear(kBlack);
    for (const DrawList& overlay : frame.overlays) lists.DrawOverlay(overlay, size);
    if (output == Output::Memory) glFinish();
}

Bitmap Pipeline::ReadScreen() {
    Bitmap picture = ReadPixels(memory.Name(), glm::max(App::Current().screenSize, 1));
    for (int y = 0; y < picture.size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.size.x, &picture.At(0, picture.size.y - 1 - y));
    }
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace qm::gl
