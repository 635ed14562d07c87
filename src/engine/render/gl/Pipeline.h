// The passes of a frame, in their order.
#pragma once

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/ListPass.h"

namespace qm::gl {

struct Frame {
    const std::vector<DrawList>& overlays;
    const std::vector<WorldList>& worldLists;
    int quality;
    float renderShare;
};

class Pipeline {
public:
    enum class Output { Window, Memory };

    explicit Pipeline(Output output) : output(output) {}

    void DrawTargets(const Frame&) { device.stats = {}; }
    void DrawTarget(Camera&, const Frame&) {}
    void DrawScreen(const Frame& frame);
    Bitmap ReadScreen();
    void Warm(int) {}
    DrawStats Stats() const { return device.stats; }

private:
    Output output;
    Device device;
    ListPass lists{device};
    Framebuffer memory{Framebuffer::Depth::With};
};

}  // namespace qm::gl
