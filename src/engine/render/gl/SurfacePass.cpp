#include "engine/render/gl/SurfacePass.h"

namespace qm::gl {
namespace {

State StateOf(const Material& material, bool isReversed) {
    const Shader& shader = *material.GetShader();
    const bool isOpaque = shader.blending == Shader::Blending::Opaque;
    const GLenum front = isReversed ? GL_CCW : GL_CW;
    return {.blend = !isOpaque,
            .depthTest = static_cast<GLenum>(shader.depthTest ? GL_LEQUAL : GL_ALWAYS),
            .depthWrite = isOpaque,
            .front = shader.twoSided || material.twoSided ? GL_NONE : front,
            .decal = shader.decal};
}

// Each variant holds about a megabyte of the driver's. Looking round the start of each map's match, no skinned surface
// was reached by more than one light, so its variants for more are left to be compiled where they are first drawn.
constexpr int kMostWarmedSkinnedLights = 1;

/// Those that reach come first.
int CountOf(const Lighting::Points& points) {
    int count = 0;
    while (count < kMostPointLights && points[2 * count].w > 0) ++count;
    return count;
}

/// For each shader, a material for each choice of its textures.
std::vector<Asset<Material>> SampleMaterials() {
    const auto texture = MakeAsset<Texture>(Bitmap({4, 4}), Filter::Mipmapped);
    std::vector<Asset<Material>> materials;
    for (const Resources::Listing& listing : Resources::ListAll()) {
        if (listing.format->type != typeid(Shader)) continue;
        const Asset<Shader> shader = Resources::Require<Shader>(listing.path);
        for (uint32_t choice = 0; choice < 1u << shader->textures.size(); ++choice) {
            materials.push_back(MakeAsset<Material>(shader));
            for (int bit = 0; const auto& [name, slot] : shader->textures) {
                if (choice >> bit++ & 1) materials.back()->SetTexture(name, texture);
            }
        }
    }
    return materials;
}

}  // namespace

void SurfacePass::Begin(const DrawQueue& queue) {
    Interrupt();
    if (!queue.Dynamic().indices.empty()) dynamic.Upload(queue.Dynamic());
}

void SurfacePass::Draw(const DrawItem& item, const DrawQueue& queue, const Shot& shot) {
    const bool isLit = item.material->GetShader()->lit;
    const Lighting::Directional directional = shot.lighting.DirectionalOn({1u << item.layer.index});
    const Lighting::Points points =
        isLit && shot.quality.pointLights ? shot.lighting.PointsOn(item.layer, item.bounds) : Lighting::Points{};
    const Variant variant{.textures = Variant::TexturesOf(*item.material),
                          .bones = item.firstBoneRow < 0 ? 0 : item.mesh->BonesPerVertex(),
                          .shadowTaps = isLit && shadows.AreCastBy(directional.sun) ? shot.quality.shadowTaps : 0,
                          .pointLights = CountOf(points)};
    if (!Use(*item.material, variant, shot)) return;
    if (std::exchange(bound.layer, item.layer) != item.layer) bound.program->Set("uDirectional", directional.uniforms);
    if (variant.pointLights) bound.program->Set("uPoints", points);
    ApplyPose(item, queue);
    device.Apply(StateOf(*item.material, shot.isFlipped != IsMirroring(item.matrix)));
    item.mesh ? item.mesh->Bind() : dynamic.Bind();
    device.Draw(item.part.firstIndex, item.part.indexCount);
}

bool SurfacePass::Use(const Material& material, const Variant& variant, const Shot& shot) {
    const Program* program = programs.Find(material.GetShader(), variant);
    if (!program) return false;
    if (program != bound.program) {
        bound = {program};
        program->Use();
        ApplyShot(shot);
        if (variant.shadowTaps > 0) shadows.Apply(*program);
    }
    if (std::exchange(bound.material, &material) != &material) ApplyMaterial(material);
    return true;
}

void SurfacePass::ApplyShot(const Shot& shot) const {
    const Program& program = *bound.program;
    const Atmosphere& air = shot.air;
    program.Set("uView", shot.matrix);
    program.Set("uEye", shot.view.position);
    program.Set("uSkyLight", Linear(air.skyLight));
    program.Set("uGroundLight", Linear(air.groundLight));
    program.Set("uFogColor", Vec3(air.horizon.ToVector()));
    program.Set("uFog", Vec3(air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 0.01f), air.fogOpacity));
}

void SurfacePass::ApplyMaterial(const Material& material) const {
    const Program& program = *bound.program;
    const Shader& shader = *material.GetShader();
    for (const auto& [name, value] : shader.colors) program.Set(name, material.GetColor(name).ToVector());
    for (const auto& [name, value] : shader.floats) program.Set(name, material.GetFloat(name));
    for (int unit = 0; const auto& [name, value] : shader.textures) {
        const TextureSlot& slot = material.GetSlot(name);
        if (!slot.texture) continue;
        device.BindTexture(unit, *slot.texture, slot.wrap);
        program.Set(name, unit++);
        program.Set(name + "Area", Vec4(slot.scale, slot.offset));
    }
}

void SurfacePass::ApplyPose(const DrawItem& item, const DrawQueue& queue) {
    if (item.firstBoneRow >= 0) {
        bound.program->Set(
            "uBones", std::span(queue.BoneRows()).subspan(item.firstBoneRow, item.mesh->inverseBindPoses.size() * 3));
    } else if (std::exchange(bound.matrix, item.matrix) != item.matrix) {
        bound.program->Set("uModel", item.matrix);
        bound.program->Set("uNormals", Mat4(NormalMatrix(item.matrix)));
    }
}

void SurfacePass::BeginWarming() {
    unwarmed = SampleMaterials();
    std::ranges::reverse(unwarmed);  // so that they go in the order of the listing
}

bool SurfacePass::WarmNext(const Shot& shot) {
    if (unwarmed.empty()) return false;
    WarmVariants(*unwarmed.back(), shot);
    unwarmed.pop_back();
    Interrupt();
    return true;
}

// A software driver compiles for the layout of the vertices too, so each kind of them is drawn.
void SurfacePass::WarmVariants(const Material& material, const Shot& shot) {
    const Shader& shader = *material.GetShader();
    Geometry speck;
    speck.AddQuad(kZero, kZero, kZero, kClear);
    Mesh rigid;
    rigid.positions.resize(3);
    rigid.indices = {0, 1, 2};
    rigid.Finish();
    Mesh skinned = rigid;
    skinned.influences.resize(3);

    const auto draw = [&](int bones, int pointLights) {
        if (!Use(material,
                 {Variant::TexturesOf(material), bones, shader.lit ? shot.quality.shadowTaps : 0, pointLights}, shot))
            return;
        device.Apply(StateOf(material, false));
        device.Draw(0, 3);
    };
    const int mostPointLights = shader.lit && shot.quality.pointLights ? kMostPointLights : 0;
    for (int pointLights = 0; pointLights <= mostPointLights; ++pointLights) {
        rigid.Bind();
        draw(0, pointLights);
        if (shader.twoSided) {
            dynamic.Upload(speck);
            draw(0, pointLights);
        } else if (pointLights <= kMostWarmedSkinnedLights) {
            skinned.Bind();
            draw(2, pointLights);
        }
    }
}

}  // namespace qm::gl
