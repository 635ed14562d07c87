// Draws the items of one view with their materials.
#pragma once

#include "engine/render/Environment.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/Quality.h"
#include "engine/render/gl/Shadows.h"
#include "engine/render/gl/SurfacePrograms.h"

namespace qm::gl {

/// What one camera's passes share.
struct Shot {
    const View& view;
    /// The view's, turned upside down for a texture, whose first row is its top.
    Mat4 matrix;
    bool isFlipped;
    const Atmosphere& air;
    const Quality& quality;
    Lighting lighting;
};

class SurfacePass {
public:
    SurfacePass(Device& device, Shadows& shadows) : device(device), shadows(shadows) {}

    void Begin(const DrawQueue& queue);
    void Draw(const DrawItem& item, const DrawQueue& queue, const Shot& shot);
    /// Something else has drawn since the last item.
    void Interrupt() { bound = {}; }
    /// From here on, `WarmNext` goes through a material for each choice of textures of every shader.
    void BeginWarming();
    /// Draws a speck with each likely variant of the next of those materials. False once none is left.
    bool WarmNext(const Shot& shot);

private:
    /// What the program in use has been told, so that a run of like items sets it once.
    struct Bound {
        const Program* program = nullptr;
        const Material* material = nullptr;
        std::optional<Layer> layer;
        std::optional<Mat4> matrix;
    };

    /// False when the shader is broken.
    bool Use(const Material& material, const Variant& variant, const Shot& shot);
    void ApplyShot(const Shot& shot) const;
    void ApplyMaterial(const Material& material) const;
    void ApplyPose(const DrawItem& item, const DrawQueue& queue);
    void WarmVariants(const Material& material, const Shot& shot);

    Device& device;
    Shadows& shadows;
    SurfacePrograms programs;
    Stream dynamic;
    Bound bound;
    std::vector<Asset<Material>> unwarmed;
};

}  // namespace qm::gl
