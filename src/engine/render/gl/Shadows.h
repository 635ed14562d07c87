// The shade that static geometry casts: the sun's shadow map, and the darkening at the foot of walls. Both are made
// once, and again only when the geometry, the sun or the quality changes.
#pragma once

#include "engine/render/Light.h"
#include "engine/render/gl/Device.h"

namespace qm::gl {

class Shadows {
public:
    explicit Shadows(Device& device);

    /// It may leave another framebuffer bound.
    void Refresh(int mapSize);
    /// Whether there are shadows, and this light casts them.
    bool AreCastBy(const Light* light) const { return light && light == sun; }
    void Apply(const Program& program);

private:
    /// All that the maps depend on.
    struct Setting {
        int staticVersion = 0;
        Quat sunRotation = kNoRotation;
        LayerMask layers;
        Area area;
        float groundHeight = 0;
        int mapSize = 0;

        bool operator==(const Setting&) const = default;
    };

    void Allocate(int size);
    void DrawSunMap(const Bounds& geometry);
    void MakeContactMap();

    Device& device;
    Ref<const Light> sun;
    Setting setting;
    GpuObject depthMap;
    GpuObject framebuffer;
    GpuObject sampler;
    /// From the world to the map's texture coordinates and depth.
    Mat4 matrix{1};
    float texelMetres = 0;
    GpuObject contactMap;
};

}  // namespace qm::gl
