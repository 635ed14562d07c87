#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/gl/Framebuffer.h"

namespace qm {
namespace {

constexpr int kTargetSamples = 4;
constexpr int kLongestTargetSide = 8192;

Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Unmultiplied(Pixel pixel) {
    if (pixel.a == 0) return {};
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

std::shared_ptr<Texture> LoadPng(const ResourceFile& file) {
    return std::make_shared<Texture>(Bitmap::FromPng(file.Read(), file.file), Filter::Mipmapped);
}

const ResourceFormat kPictures = ResourceFormat::Of<Texture>(".png", LoadPng);

}  // namespace

void Texture::Update(const Bitmap& patch, IVec2 corner) {
    bitmap.Paste(patch, corner);
    const int from = Clamp(corner.y, 0, bitmap.size.y);
    staleFrom = staleFrom < staleTo ? std::min(staleFrom, from) : from;
    staleTo = std::max(staleTo, Clamp(corner.y + patch.size.y, 0, bitmap.size.y));
}

void Texture::Replace(Bitmap picture) {
    bitmap = std::move(picture);
    gpu.Reset();
}

void Texture::Bind() {
    if (gpu) {
        glBindTexture(GL_TEXTURE_2D, gpu.Name());
    } else {
        glBindTexture(GL_TEXTURE_2D, gpu.Create(GpuObject::Kind::Texture));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        staleFrom = 0;
        staleTo = bitmap.size.y;
    }
    if (staleFrom < staleTo) UploadStaleRows();
}

void Texture::UploadStaleRows() {
    const ptrdiff_t width = bitmap.size.x;
    std::vector<Pixel> rows(bitmap.pixels.begin() + staleFrom * width, bitmap.pixels.begin() + staleTo * width);
    std::ranges::transform(rows, rows.begin(), Premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, bitmap.size.x, staleTo - staleFrom, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
    if (filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    staleFrom = staleTo = 0;
}

struct RenderTexture::Buffers {
    gl::Framebuffer canvas{gl::Framebuffer::Depth::With, kTargetSamples};
    gl::Framebuffer picture{gl::Framebuffer::Depth::Without};
};

void RenderTexture::Describe(Fields<RenderTexture>& fields) {
    fields.Require("size", &RenderTexture::Size, &RenderTexture::SetSize);
}

RenderTexture::RenderTexture(IVec2 size) : Texture(Bitmap()), buffers(std::make_unique<Buffers>()) { SetSize(size); }

RenderTexture::~RenderTexture() = default;

void RenderTexture::SetSize(IVec2 value) { size = glm::clamp(value, 1, kLongestTargetSide); }

Bitmap RenderTexture::Read() const {
    if (!buffers->picture.Name()) return Bitmap(size);
    Bitmap picture = gl::ReadPixels(buffers->picture.Name(), size);
    std::ranges::transform(picture.pixels, picture.pixels.begin(), Unmultiplied);
    return picture;
}

void RenderTexture::Bind() {
    buffers->picture.Fit(size);
    glBindTexture(GL_TEXTURE_2D, buffers->picture.ColorTexture());
}

gl::Framebuffer& RenderTexture::Canvas() {
    buffers->canvas.Fit(size);
    return buffers->canvas;
}

void RenderTexture::Resolve() {
    buffers->picture.Fit(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Canvas().Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, buffers->picture.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace qm
