// Pictures to draw with, and pictures that a camera draws into. Both work without video.
// A uv of (0, 0) is the top left corner, as in a `Bitmap`, and (1, 1) the bottom right.
#pragma once

#include <optional>

#include "engine/core/Bitmap.h"
#include "engine/render/GpuObject.h"
#include "engine/scene/Resources.h"

namespace qm {

namespace gl {
class Framebuffer;
}

/// `Mipmapped` stays smooth when drawn small, but makes every update slow.
enum class Filter { Nearest, Linear, Mipmapped };
enum class Wrap { Clamp, Repeat };

/// Loaded from a ".png" file it is `Mipmapped`. It goes to the graphics card when it is first drawn. One read from a
/// file lets go of its pixels once the card has them, and reads the file again should anything ask for them later.
class Texture {
public:
    explicit Texture(Bitmap bitmap, Filter filter = Filter::Linear)
        : filter(filter), size(bitmap.size), bitmap(std::move(bitmap)) {}
    /// `picture` was decoded from `file`. Without it only the size is read now, and the pixels at the first draw.
    static std::shared_ptr<Texture> FromFile(std::string file, Filter filter, std::optional<Bitmap> picture = {});
    virtual ~Texture() = default;

    virtual IVec2 Size() const { return size; }
    /// Kept until the next draw.
    const Bitmap& Pixels() const;
    /// Between 0 and 1, at a pixel inside the picture; 1 when there are no pixels in memory (a camera's target). The
    /// first call keeps a byte a pixel for those that follow.
    float AlphaAt(IVec2 pixel) const;
    /// Whether the pixels are in memory now.
    bool HoldsPixels() const { return !bitmap.pixels.empty() || size == IVec2(0); }
    Filter GetFilter() const { return filter; }
    /// Lays `patch` over the picture with its top left corner at `corner`. Only those rows are uploaded again.
    void Update(const Bitmap& patch, IVec2 corner);
    /// The size may change.
    void Replace(Bitmap picture);

    /// For the renderer: brings the card's copy up to date, with alpha premultiplied, and binds it.
    virtual void Bind();

    /// In draw lists; a material says for itself.
    Wrap wrap = Wrap::Clamp;

protected:
    /// The pixels come from `source` when they are not in memory; the size too, when they are not yet.
    void ReadFrom(std::string source);
    /// Frees the card's copy, and the pixels if they can be read again.
    void LetGoOfCard();

private:
    void UploadStaleRows();
    /// No longer the file's picture: kept in memory from now on.
    void Detach();

    Filter filter;
    IVec2 size;
    /// Where the pixels can be read again; empty for a picture made in code or changed since.
    std::string file;
    mutable Bitmap bitmap;
    mutable std::vector<uint8_t> alpha;
    GpuObject gpu;
    int staleFrom = 0;
    int staleTo = 0;
};

/// A page of a sprite atlas, as `Resources::Require<TexturePage>("Ui/Kit_0")`: the size is read from the file at load,
/// the pixels at the first draw, since most pages of most atlases are never drawn.
class TexturePage final : public Texture {
public:
    explicit TexturePage(std::string file);
    ~TexturePage() override;
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    /// Empties the card's copy of every page that was not drawn in this frame, to be read again when next drawn. For
    /// a change of scene: the atlases stay loaded, but few of the pages that one scene showed are shown by the next.
    static void LetGoOfUndrawn();
    /// Counts the pages' draws, for `LetGoOfUndrawnSince`.
    static uint64_t DrawsSoFar();
    /// As `LetGoOfUndrawn`, for the pages not drawn since `DrawsSoFar` gave `draws`: for a scene just placed, whose
    /// pictures went to the card in the frame in which the scene before drew its own.
    static void LetGoOfUndrawnSince(uint64_t draws);

    void Bind() override;

private:
    int drawnInFrame = -1;
    uint64_t drawnAt = 0;
};

/// A camera's target. Content writes it in place, as `{size: [512, 256]}`. `Pixels()` is empty: use `Read`.
class RenderTexture final : public Texture {
public:
    static void Describe(Fields<RenderTexture>& fields);

    RenderTexture() : RenderTexture(IVec2(256)) {}
    explicit RenderTexture(IVec2 size);
    ~RenderTexture() override;

    IVec2 Size() const override { return size; }
    /// What was last drawn into it. Before that, and without video, it is transparent.
    Bitmap Read() const;

    void Bind() override;
    /// For the renderer: multisampled, so that edges are smooth.
    gl::Framebuffer& Canvas();
    /// For the renderer: what is on the canvas becomes the picture.
    void Resolve();

private:
    struct Buffers;

    void SetSize(IVec2 value);

    IVec2 size;
    std::unique_ptr<Buffers> buffers;
};

}  // namespace qm
