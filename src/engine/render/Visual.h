// The bases of the components that cameras see.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace qm {

class DrawQueue;

/// Something drawn with materials. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Visual : public Component {
public:
    static void Describe(Fields<Visual>& fields);

    /// Others may use it too, and see any change. Empty when there is none.
    Asset<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// The first material, which the first call replaces by a copy for this renderer alone. Throws when there is none.
    const Asset<Material>& OwnMaterial();
    /// The same for all of them.
    const std::vector<Asset<Material>>& OwnMaterials();
    /// Replaces the first.
    void SetMaterial(Asset<Material> material);
    /// One for each part of a mesh; the last serves for any further parts.
    const std::vector<Asset<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<Asset<Material>> list);

    /// For the renderer: adds what the view sees of this.
    virtual void Enqueue(const View& view, DrawQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Asset<Material>> materials;
    bool ownsMaterials = false;
};

/// Geometry that is made anew for each view, such as particles that face the camera. Without a material it is drawn
/// with the shader "Transparent".
class DynamicRenderer : public Visual {
public:
    static void Describe(Fields<DynamicRenderer>& fields);

    void Enqueue(const View& view, DrawQueue& queue) final;

    /// Among things that blend, a higher one is drawn later whatever its distance.
    int order = 0;

protected:
    /// Adds triangles in the world's space. It is never called without video, so it must change nothing.
    virtual void Build(const View& view, Geometry& geometry) const = 0;
};

}  // namespace qm
