// Ownership of one thing on the graphics card.
#pragma once

#include <cstdint>

namespace qm {

/// It belongs to the context in which it was made: once that has ended it reads as empty, and frees nothing.
/// A copy is empty, so whatever holds one uploads itself again.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Sampler, Program };

    GpuObject() = default;
    GpuObject(const GpuObject&) {}
    GpuObject& operator=(const GpuObject&);
    ~GpuObject() { Reset(); }

    /// Frees what it held and makes a new one, whose name it gives.
    uint32_t Create(Kind newKind);
    void Reset();
    uint32_t Name() const { return *this ? name : 0; }
    explicit operator bool() const { return name != 0 && context == currentContext; }

    /// Empties every one that exists.
    static void EndContext() { ++currentContext; }

private:
    static inline uint32_t currentContext = 0;
    Kind kind = Kind::Texture;
    uint32_t name = 0;
    uint32_t context = 0;
};

}  // namespace qm
