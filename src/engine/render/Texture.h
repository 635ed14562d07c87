// Pictures to draw with, and pictures that a camera draws into. Both work without video.
// A uv of (0, 0) is the top left corner, as in a `Bitmap`, and (1, 1) the bottom right.
#pragma once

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

/// Loaded from a ".png" file it is `Mipmapped`. It goes to the graphics card when it is first drawn.
class Texture {
public:
    explicit Texture(Bitmap bitmap, Filter filter = Filter::Linear) : filter(filter), bitmap(std::move(bitmap)) {}
    virtual ~Texture() = default;

    virtual IVec2 Size() const { return bitmap.size; }
    const Bitmap& Pixels() const { return bitmap; }
    Filter GetFilter() const { return filter; }
    /// Lays `patch` over the picture with its top left corner at `corner`. Only those rows are uploaded again.
    void Update(const Bitmap& patch, IVec2 corner);
    /// The size may change.
    void Replace(Bitmap picture);

    /// For the renderer: brings the card's copy up to date, with alpha premultiplied, and binds it.
    virtual void Bind();

    /// In draw lists; a material says for itself.
    Wrap wrap = Wrap::Clamp;

private:
    void UploadStaleRows();

    Filter filter;
    Bitmap bitmap;
    GpuObject gpu;
    int staleFrom = 0;
    int staleTo = 0;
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
