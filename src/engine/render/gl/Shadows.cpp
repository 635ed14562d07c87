/*
 * Draws the sun's depth map and the contact map from the static geometry, and hands both to the
 * shaders. `Refresh` finds the sun and compares everything that the maps depend on with the last
 * setting, so they are redrawn only after a change. `Apply` then binds the maps and sets the
 * uniforms from that same setting. Refreshing can leave another framebuffer and viewport bound, so
 * the caller binds its own target afterwards.
 */
#include "engine/render/gl/Shadows.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/ContactMap.h"
#include "engine/render/Environment.h"
#include "engine/render/Stage.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/gl/Lighting.h"

namespace qm::gl {
namespace {

// The units below these are the materials'.
constexpr int kSunMapUnit = 6;
constexpr int kContactMapUnit = 7;
// In metres. It keeps a lit surface from shading itself.
constexpr float kDepthBias = 0.03f;
// In metres above the ground. Higher things cast shadows, but may take none.
constexpr float kHighestReceiver = 16;

// Only merged static batches are visited, so moving visuals appear in neither map.
void ForEachCaster(LayerMask layers, const std::function<void(Mesh&)>& visit) {
    for (StaticGeometry* geometry : SystemOf<Stage>().statics.All()) {
        for (StaticGeometry::Batch& batch : geometry->Batches()) {
            if (layers.Has(batch.layer)) visit(batch.mesh);
        }
    }
}

}  // namespace

Shadows::Shadows(Device& device) : device(device) {
    const GLuint name = sampler.Create(GpuObject::Kind::Sampler);
    // The texture unit compares depths by itself and, with linear filtering, blends the results of
    // neighbouring texels. A sampler object holds this, so the texture's own parameters stay
    // untouched.
    glSamplerParameteri(name, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(name, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Points beyond the map read its outermost texels, which `DrawSunMap` leaves clear.
    glSamplerParameteri(name, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(name, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A small map, so that there is a depth texture to bind before any sun has been drawn.
    Allocate(3);
}

void Shadows::Refresh(int mapSize) {
    Bounds geometry;
    sun = mapSize > 0 ? ShadowCaster() : nullptr;
    if (sun) ForEachCaster(sun->layers, [&](const Mesh& mesh) { geometry.Add(mesh.bounds); });
    // With nothing to cast a shadow the bounds are empty, and no map could be fitted to them.
    if (geometry.IsEmpty()) sun = nullptr;
    // The last setting is kept, so when the same sun returns unchanged the maps are still good.
    if (!sun) return;

    const Atmosphere& air = Environment::Current();
    // Half the side of the square: a size of 80 about a centre of 10 covers -30 to 50. The lower
    // limit of 1 keeps the area from vanishing.
    const float reach = std::max(air.shadowSize, 1.f) / 2;
    const Setting wanted{SystemOf<Stage>().staticVersion,
                         sun->Owner().Rotation(),
                         sun->layers,
                         {air.shadowCenter - reach, air.shadowCenter + reach},
                         air.groundHeight,
                         mapSize};
    // The new setting is stored whether or not it differs, and drawing below reads it from the
    // member.
    if (std::exchange(setting, wanted) == wanted) return;
    DrawSunMap(geometry);
    MakeContactMap();
}

// Sixteen bits part depths a few millimetres apart across a town, far finer than the bias, in half the memory.
void Shadows::Allocate(int size) {
    glBindTexture(GL_TEXTURE_2D, depthMap.Create(GpuObject::Kind::Texture));
    // This storage can never change its size, so another size takes another texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
}

void Shadows::DrawSunMap(const Bounds& geometry) {
    const Area& area = setting.area;
    // Cut down to where shadows are received, so that the texels are not spent on the rest.
    const Bounds receivers{glm::max(geometry.min, {area.min.x, setting.groundHeight - kHighestReceiver, area.min.y}),
                           glm::min(geometry.max, {area.max.x, setting.groundHeight + kHighestReceiver, area.max.y})};
    // The conjugate of a unit quaternion is its inverse, so this turns the world into the sun's
    // axes.
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(setting.sunRotation));
    const Bounds across = receivers.Transformed(toSun);
    // Depth spans all the geometry, not just the receivers, so a tall tower outside their box
    // still casts its shadow into it.
    const Bounds along = geometry.Transformed(toSun);
    const Mat4 view = glm::orthoLH_NO(across.min.x - 1, across.max.x + 1, across.min.y - 1, across.max.y + 1,
                                      along.min.z - 1, along.max.z + 1) *
                      toSun;
    // Takes -1 to 1 into the texture's 0 to 1 and pulls depths towards the sun by the bias. The
    // bias is in metres, so it is divided by the depth span with its two margins: over 60 metres,
    // 0.03 becomes 0.0005.
    matrix = Compose({0.5f, 0.5f, 0.5f - kDepthBias / (along.Size().z + 2)}, kNoRotation, Vec3(0.5f)) * view;
    // The longer side counts: 102.4 metres over 1024 texels make 0.1 metres a texel.
    texelMetres = std::max(across.Size().x, across.Size().y) / static_cast<float>(setting.mapSize);

    Allocate(setting.mapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Create(GpuObject::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthMap.Name(), 0);
    glViewport(0, 0, setting.mapSize, setting.mapSize);
    // Cleared before the scissor is set, which would also keep the clear away from the border.
    device.Clear(std::nullopt);
    device.Apply({.depthTest = GL_LESS, .depthWrite = true});
    device.UsePass("Shadow").Set("uView", view);
    // The outermost texels stay clear: they stand for everything beyond the map.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, setting.mapSize - 2, setting.mapSize - 2);
    ForEachCaster(setting.layers, [this](Mesh& mesh) {
        mesh.Bind();
        device.Draw(0, static_cast<uint32_t>(mesh.indices.size()));
    });
    glDisable(GL_SCISSOR_TEST);
}

// Only red counts, so the map is kept in one byte a texel instead of four.
void Shadows::MakeContactMap() {
    ContactMap map(setting.area, setting.groundHeight);
    ForEachCaster(setting.layers, [&](const Mesh& mesh) { map.Add(mesh); });
    const Bitmap plan = std::move(map).Finish();
    std::vector<uint8_t> reds(plan.pixels.size());
    std::ranges::transform(plan.pixels, reds.begin(), &Pixel::r);
    glBindTexture(GL_TEXTURE_2D, contactMap.Create(GpuObject::Kind::Texture));
    // Rows are packed without padding. By default OpenGL expects each to start at a multiple of
    // four bytes, so a width of 5 would be read as 8 and slant the map. The default is put back
    // below.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, plan.size.x, plan.size.y, 0, GL_RED, GL_UNSIGNED_BYTE, reds.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Shadows::Apply(const Program& program) {
    glActiveTexture(GL_TEXTURE0 + kSunMapUnit);
    glBindTexture(GL_TEXTURE_2D, depthMap.Name());
    glBindSampler(kSunMapUnit, sampler.Name());
    device.BindTexture(kContactMapUnit, contactMap.Name(), Filter::Linear, Wrap::Clamp);
    program.Set("uShadowMap", kSunMapUnit);
    program.Set("uShadowMatrix", matrix);
    program.Set("uShadowTexel", Vec2(1 / static_cast<float>(setting.mapSize), texelMetres));
    program.Set("uContactMap", kContactMapUnit);
    // A scale and an offset from metres to the map's 0 to 1. For an area from -30 to 50, a point
    // at 10 gives 10 / 80 + 30 / 80 = 0.5.
    program.Set("uContactArea", Vec4(1.f / setting.area.Size(), -setting.area.min / setting.area.Size()));
    // The shade is read afresh each time and is no part of the setting, so changing it redraws no
    // map.
    program.Set("uContact", Vec2(setting.groundHeight, Environment::Current().contactShade));
}

}  // namespace qm::gl
