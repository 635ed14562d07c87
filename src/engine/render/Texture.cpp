/*
 * Turns PNG files and bitmaps into textures on the card, and gives cameras targets to draw into.
 * Memory holds straight alpha and the card premultiplied, so pixels are converted on upload and
 * back again in `RenderTexture::Read`. `Texture::Bind` drives the rest: it creates the card's copy
 * if there is none, sends the stale rows, then drops pixels that a file can give again. Pages
 * stamp each bind, and the stamps decide which are let go. A camera draws on one framebuffer,
 * which must be resolved into a second before the result can be bound or read.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <set>
#include <span>

#include "engine/core/Data.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/scene/Time.h"

namespace qm {
namespace {

constexpr int kTargetSamples = 4;
constexpr int kLongestTargetSide = 8192;

// Adding 127 rounds to the nearest: 100 at alpha 129 is 12900 / 255 = 50.6 and becomes 51, where
// plain division gives 50.
Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Unmultiplied(Pixel pixel) {
    if (pixel.a == 0) return {};
    // Added light can leave a channel above its alpha: 60 at alpha 40 gives 382, which without the
    // limit would wrap to 126.
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// From the header alone: eight bytes of signature, then the header chunk's length and name, width and height.
IVec2 PngSize(const std::string& file) {
    std::array<unsigned char, 24> head{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(head.data()), head.size());
    const auto number = [&](size_t at) {
        // The highest byte comes first, so 0, 0, 2, 0 is 512. A first byte of 128 or more gives a
        // negative number, which the check below refuses.
        return static_cast<int>(head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]);
    };
    const IVec2 size(number(16), number(20));
    if (!stream || std::memcmp(head.data(), "\x89PNG", 4) != 0 || std::memcmp(&head[12], "IHDR", 4) != 0 ||
        std::min(size.x, size.y) <= 0) {
        throw ContentError(Format("{}: not a usable PNG file", file));
    }
    return size;
}

/// A damaged file, found only at the first draw, shows as nothing rather than stopping the frame.
Bitmap Decode(const std::string& file, IVec2 size) {
    try {
        Bitmap picture = Bitmap::FromPng(Files::Read(file), file);
        // `size` has already been given out, and the card's storage and the index in `AlphaAt`
        // rest on it, so a picture of another size cannot stand in.
        if (picture.size == size) return picture;
        // Written again since, as a cached icon can be: the next load shows it.
        Log::Error("{}: changed size since it was loaded", file);
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
    }
    return Bitmap(size);
}

std::shared_ptr<Texture> LoadPng(const ResourceFile& file) {
    return Texture::FromFile(file.file, Filter::Mipmapped, Bitmap::FromPng(file.Read(), file.file));
}

std::set<TexturePage*>& Pages() {
    static std::set<TexturePage*> pages;
    return pages;
}

uint64_t pageDraws = 0;

std::shared_ptr<TexturePage> LoadPage(const ResourceFile& file) { return std::make_shared<TexturePage>(file.file); }

const ResourceFormat kPictures = ResourceFormat::Of<Texture>(".png", LoadPng);
const ResourceFormat kPages = ResourceFormat::Of<TexturePage>(".png", LoadPage);

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::string file, Filter filter, std::optional<Bitmap> picture) {
    auto texture = std::make_shared<Texture>(picture ? std::move(*picture) : Bitmap(), filter);
    texture->ReadFrom(std::move(file));
    return texture;
}

void Texture::ReadFrom(std::string source) {
    // Pixels in memory already set the size, so the file is opened only without them. That can
    // throw, and `file` is then left as it was.
    if (bitmap.pixels.empty()) size = PngSize(source);
    file = std::move(source);
}

const Bitmap& Texture::Pixels() const {
    if (bitmap.pixels.empty() && !file.empty()) bitmap = Decode(file, size);
    return bitmap;
}

float Texture::AlphaAt(IVec2 pixel) const {
    if (alpha.empty()) {
        // If this call is what brings the pixels in, they go again once their alpha is copied.
        const bool held = HoldsPixels();
        const Bitmap& picture = Pixels();
        alpha.resize(picture.pixels.size());
        std::ranges::transform(picture.pixels, alpha.begin(), &Pixel::a);
        if (!held && !file.empty()) bitmap = Bitmap();
    }
    if (alpha.empty()) return 1;
    // Rows follow each other from the top: in a picture 64 wide, pixel (3, 2) is entry 131.
    // Nothing checks the range here.
    return static_cast<float>(alpha[static_cast<size_t>(pixel.y) * size.x + pixel.x]) / 255;
}

void Texture::Detach() {
    // Has to come before the path is cleared, or pixels that are not in memory could no longer be
    // read.
    Pixels();
    file.clear();
}

void Texture::Update(const Bitmap& patch, IVec2 corner) {
    Detach();
    bitmap.Paste(patch, corner);
    alpha.clear();
    const int from = Clamp(corner.y, 0, size.y);
    // One range covers all changes since the last upload: rows 10 to 14 and then 30 to 32 make 10
    // to 32. An empty range is replaced, not widened, since its start of 0 would pull in every row
    // above.
    staleFrom = staleFrom < staleTo ? std::min(staleFrom, from) : from;
    staleTo = std::max(staleTo, Clamp(corner.y + patch.size.y, 0, size.y));
}

void Texture::Replace(Bitmap picture) {
    file.clear();
    alpha.clear();
    size = picture.size;
    bitmap = std::move(picture);
    // Storage on the card cannot change its size, so the next `Bind` makes a new one and marks
    // every row stale.
    gpu.Reset();
}

void Texture::Bind() {
    if (gpu) {
        glBindTexture(GL_TEXTURE_2D, gpu.Name());
    } else {
        Pixels();
        glBindTexture(GL_TEXTURE_2D, gpu.Create(GpuObject::Kind::Texture));
        // Room for every level at once, so that making the smaller ones moves nothing.
        const int levels =
            filter == Filter::Mipmapped ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
        staleFrom = 0;
        staleTo = size.y;
    }
    if (staleFrom < staleTo) UploadStaleRows();
    // The card has its own copy, and the file another.
    if (!file.empty()) bitmap = Bitmap();
}

void Texture::UploadStaleRows() {
    const ptrdiff_t width = size.x;
    const auto first = bitmap.pixels.begin() + staleFrom * width;
    const auto last = bitmap.pixels.begin() + staleTo * width;
    // What is let go of after the upload can be changed in place, rather than copied.
    std::vector<Pixel> copy = file.empty() ? std::vector<Pixel>(first, last) : std::vector<Pixel>();
    const std::span<Pixel> rows = file.empty() ? std::span<Pixel>(copy) : std::span<Pixel>(first, last);
    // Done before filtering and the smaller levels, so that the colour of transparent pixels does
    // not bleed into edges.
    std::ranges::transform(rows, rows.begin(), Premultiplied);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, size.x, staleTo - staleFrom, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.data());
    if (filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    staleFrom = staleTo = 0;
}

void Texture::LetGoOfCard() {
    gpu.Reset();
    if (!file.empty()) bitmap = Bitmap();
}

TexturePage::TexturePage(std::string file) : Texture(Bitmap(), Filter::Mipmapped) {
    ReadFrom(std::move(file));
    // Comes last because `ReadFrom` can throw: no destructor would then run to take the pointer
    // out of the set again.
    Pages().insert(this);
}

TexturePage::~TexturePage() { Pages().erase(this); }

void TexturePage::LetGoOfUndrawn() {
    for (TexturePage* page : Pages()) {
        if (page->drawnInFrame != Time::Frame()) page->LetGoOfCard();
    }
}

uint64_t TexturePage::DrawsSoFar() { return pageDraws; }

void TexturePage::LetGoOfUndrawnSince(uint64_t draws) {
    for (TexturePage* page : Pages()) {
        // A page's stamp is the count including its own draw. If `draws` is 5, the page stamped 5
        // goes and the one stamped 6 stays; 0 means never drawn.
        if (page->drawnAt <= draws) page->LetGoOfCard();
    }
}

void TexturePage::Bind() {
    drawnInFrame = Time::Frame();
    drawnAt = ++pageDraws;
    Texture::Bind();
}

struct RenderTexture::Buffers {
    gl::Framebuffer canvas{gl::Framebuffer::Depth::With, kTargetSamples};
    gl::Framebuffer picture{gl::Framebuffer::Depth::Without};
};

void RenderTexture::Describe(Fields<RenderTexture>& fields) {
    fields.Require("size", &RenderTexture::Size, &RenderTexture::SetSize);
}

RenderTexture::RenderTexture(IVec2 size) : Texture(Bitmap()), buffers(std::make_unique<Buffers>()) { SetSize(size); }

// Defined here because `unique_ptr` needs the whole of `Buffers` to delete it.
RenderTexture::~RenderTexture() = default;

// Sets this class's own `size`, which hides the one in `Texture`. The framebuffers follow when
// they are next fitted.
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
    // Both framebuffers are fitted to `size`, since samples can be resolved only between
    // rectangles of equal size. The bindings stay changed afterwards.
    buffers->picture.Fit(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Canvas().Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, buffers->picture.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace qm
