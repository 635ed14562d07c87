/*
 * Draws lists of batches, either over the screen in pixels or within the world through a camera's
 * matrix. Both ways set the blend and depth state once and hand over to `Draw`, which uploads the
 * geometry and picks a program, textures and clip for each batch. The warming methods send a list
 * of tiny samples down the same paths.
 */
#include "engine/render/gl/ListPass.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace qm::gl {
namespace {

void ApplyClip(const std::optional<Area>& clip, const Area& screen) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Area area = clip->Intersection(screen);
    const IVec2 min(RoundToInt(area.min.x), RoundToInt(area.min.y));
    // An empty intersection becomes a size of zero, because `glScissor` refuses negative sizes.
    const IVec2 size = area.IsEmpty() ? IVec2(0) : IVec2(RoundToInt(area.max.x), RoundToInt(area.max.y)) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

/// The row that takes (x, y, 1) to how far a point lies along `edge`, from 0 to 1.
Vec3 Along(Vec2 edge, Vec2 otherEdge, Vec2 corner) {
    // It stands at right angles to the other edge, so moving along that edge changes nothing. With
    // edge (2, 0), other edge (0, 4) and corner (1, 1) the row is (0.5, 0, -0.5): x = 1 gives 0
    // and x = 3 gives 1.
    const Vec2 normal(otherEdge.y, -otherEdge.x);
    const float extent = dot(edge, normal);
    // Parallel or zero edges span no area. The row then gives -1 everywhere, outside the range of
    // the mask, and nothing is divided by zero.
    return extent == 0 ? Vec3(0, 0, -1) : Vec3(normal, -dot(corner, normal)) / extent;
}

}  // namespace

void ListPass::DrawOverlay(const DrawList& list, IVec2 screenSize) {
    const Vec2 size = screenSize;
    Mat4 matrix = glm::ortho(0.f, size.x, 0.f, size.y);
    matrix[2][2] = 0;  // a tilted element must not leave the depth range
    device.Apply({.blend = true});
    Draw(list, matrix, Area{{0, 0}, size});
}

void ListPass::DrawInWorld(const WorldList& list, const Mat4& viewMatrix) {
    device.Apply({.blend = true, .depthTest = static_cast<GLenum>(list.depthTest ? GL_LEQUAL : GL_ALWAYS)});
    Draw(list.list, viewMatrix * list.matrix, std::nullopt);
}

// A software driver compiles for the sampling of each kind of picture, and for the clip, as it first meets them.
DrawList ListPass::Specks() {
    const Bitmap speck({4, 4});
    const std::array<Asset<Texture>, 4> textures{nullptr, MakeAsset<Texture>(speck, Filter::Nearest),
                                                 MakeAsset<Texture>(speck, Filter::Linear),
                                                 MakeAsset<Texture>(speck, Filter::Mipmapped)};
    // No mask, a mask without a picture, and a mask with one.
    const std::array<std::optional<DrawList::Mask>, 3> masks{
        std::nullopt, DrawList::Mask{.across = {1, 0}, .down = {0, 1}},
        DrawList::Mask{.texture = textures[2], .across = {1, 0}, .down = {0, 1}}};
    DrawList list;
    // The rectangles have no area, so they cover no pixels. Two clip states, three masks and four
    // textures make 24 of them.
    const Area nowhere{{0, 0}, {0, 0}};
    for (const bool clipped : {false, true}) {
        if (clipped) list.PushClip({{0, 0}, {1, 1}});
        for (const std::optional<DrawList::Mask>& mask : masks) {
            if (mask) list.PushMask(*mask);
            for (const Asset<Texture>& texture : textures) list.AddRect(texture, nowhere, kClear);
            if (mask) list.PopMask();
        }
        if (clipped) list.PopClip();
    }
    return list;
}

void ListPass::WarmInWorld() {
    for (const bool depthTest : {false, true}) DrawInWorld({.list = Specks(), .depthTest = depthTest}, Mat4(1));
}

void ListPass::WarmOverlay(IVec2 screenSize) { DrawOverlay(Specks(), screenSize); }

void ListPass::Draw(const DrawList& list, const Mat4& matrix, std::optional<Area> screen) {
    if (list.IsEmpty()) return;
    // Lists are drawn without trilinear filtering; the former setting is put back at the end for
    // the surfaces.
    const bool trilinear = std::exchange(device.trilinear, false);
    stream.Upload(list.GetGeometry());
    for (const DrawList::Batch& batch : list.Batches()) {
        UseProgram(batch.style, matrix);
        if (screen) ApplyClip(batch.style.clip, *screen);
        device.Draw(batch.firstIndex, batch.indexCount);
    }
    // The clip of the last batch would otherwise cut whatever is drawn next, clears included.
    glDisable(GL_SCISSOR_TEST);
    device.trilinear = trilinear;
}

void ListPass::UseProgram(const DrawList::Style& style, const Mat4& matrix) {
    // The two flags make four variants of the shader.
    const Program& program = device.UsePass("List", Format("#define TEXTURED {:d}\n#define MASKED {:d}",
                                                           static_cast<bool>(style.texture), style.mask.has_value()));
    program.Set("uMatrix", matrix);
    // The blend state is set once for the whole list, so additive batches differ by this uniform
    // alone and can mix with the others in order.
    program.Set("uCoverage", style.blend == Blend::Additive ? 0.f : 1.f);
    program.Set("uGrey", style.grey ? 1.f : 0.f);
    if (style.texture) device.BindTexture(0, *style.texture, style.texture->wrap);
    if (style.mask) ApplyMask(program, *style.mask);
}

void ListPass::ApplyMask(const Program& program, const DrawList::Mask& mask) {
    program.Set("uMaskAcross", Along(mask.across, mask.down, mask.topLeft));
    program.Set("uMaskDown", Along(mask.down, mask.across, mask.topLeft));
    program.Set("uMaskArea", Vec4(mask.uv.min, mask.uv.max));
    program.Set("uMask", 1);
    // Unit 0 holds the batch's own picture. A mask without a picture takes the single white texel.
    device.BindTexture(1, mask.texture ? *mask.texture : white, Wrap::Clamp);
}

}  // namespace qm::gl
