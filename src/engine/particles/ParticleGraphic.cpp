// Paints the particles of the system beside it on a canvas, in its place in the hierarchy.
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"

namespace qm {
namespace {

class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { takesHits = false; }
    static void Describe(Fields<ParticleGraphic>& fields) { fields.Include<Graphic>(); }

    bool Overflows() const override { return true; }

    void Paint(Painter& painter) const override {
        // A scale of zero in x or y leaves the world matrix without an inverse, which the quads
        // below need.
        if (!system || system->ParticleCount() == 0 || Owner().Scale().x * Owner().Scale().y == 0) return;
        Geometry quads;
        // For particles in local space the two matrices cancel out; for those in world space the
        // inverse brings them into this object's space. With no eye given, flat particles face the
        // canvas as billboards do.
        system->AddQuads(glm::inverse(Owner().WorldMatrix()) * system->SpaceToWorld(), kNoRotation, {}, quads);
        const TextureSlot& picture = system->SharedMaterial()->GetSlot(Material::kMainTexture);
        painter.Use(picture.texture, system->GetBlend());
        std::array<PaintVertex, 4> corners;
        for (size_t i = 0; const DrawVertex& vertex : quads.vertices) {
            corners[i % 4] = {Vec2(vertex.position), vertex.color.ToColor() * GetColor(),
                              vertex.uv * picture.scale + picture.offset};
            // `i` runs on across all the quads, so every fourth vertex completes one polygon.
            if (++i % 4 == 0) painter.Polygon(corners);
        }
    }

private:
    void Awake() override {
        Graphic::Awake();
        system = Get<ParticleSystem>();
        // Otherwise `Build` would draw the same particles in the world as well.
        system->drawsInWorld = false;
    }

    Ref<ParticleSystem> system;
};

}  // namespace

QM_COMPONENT(ParticleGraphic);

}  // namespace qm
