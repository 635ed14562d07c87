// Emits, moves and draws small pictures: see docs/particles.md. They move with or without video, and by random numbers
// of their own.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/particles/Emitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace qm {

class ParticleSystem : public DynamicRenderer {
public:
    /// Whether a call also reaches the systems on the active objects below.
    enum class Reach { Children, Self };
    enum class Space { World, Local };
    /// `Stretched` lays the picture's width along the motion; `Flat` lies across the emitter's axis.
    enum class Facing { Billboard, Stretched, Flat };
    enum class WhenDone { Stay, Deactivate, Destroy };

    static void Describe(Fields<ParticleSystem>& fields);

    /// From the beginning, unless it is emitting already. The particles that are there live on.
    void Play(Reach reach = Reach::Children);
    /// Ends the emission.
    void Stop(Reach reach = Reach::Children);
    /// Takes the particles away.
    void Clear(Reach reach = Reach::Children);
    void Restart();

    /// From `Play` until its own last particle is gone.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// For the particles born from now on.
    void SetStartColor(Color value);
    Color StartColor() const { return color; }

    /// Moves this system alone on by this long, as each frame does.
    void Advance(float seconds);
    /// Quads for a viewer with this turn, in the space that `toTarget` leads to from the particles' own.
    void AddQuads(const Mat4& toTarget, Quat viewer, std::optional<Vec3> eye, Geometry& geometry) const;
    /// From the particles' space to the world's.
    Mat4 SpaceToWorld() const { return space == Space::Local ? Owner().WorldMatrix() : Mat4(1); }
    Blend GetBlend() const { return blend; }

    /// After a `Play`, when this system and all below it have finished. Deactivation does not raise it.
    Signal<> stopped;
    WhenDone whenDone = WhenDone::Stay;
    /// While off, time runs on but nothing is born.
    bool emits = true;
    /// Cleared by a graphic that paints the particles on a canvas instead.
    bool drawsInWorld = true;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float life = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Build(const View& view, Geometry& geometry) const override;
    void Simulate() { Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta()); }

    std::vector<Ref<ParticleSystem>> Within(Reach reach);
    void MoveParticles(float seconds);
    int CountBirths(float seconds);
    Particle MakeParticle();
    void FinishIfDone();

    float duration = 0;
    float delay = 0;
    bool loop = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    float rate = 0;
    int burst = 0;
    std::vector<Vec2> bursts;  // seconds and count
    int mostParticles = 200;
    Emitter emitter;
    Space space = Space::World;

    Spread life = 1;
    Spread speed;
    Spread size = 1;
    Spread rotation;
    Spread spin;
    Color color;
    std::optional<Color> otherColor;
    float gravity = 0;
    float drag = 0;
    Curve sizeOverLife = 1;
    Gradient colorOverLife = kWhite;

    Asset<Sprite> sprite;
    Blend blend = Blend::Normal;
    Facing facing = Facing::Billboard;
    float aspect = 1;
    float stretch = 0;

    RandomSource random;
    std::vector<Particle> particles;
    /// Since the emission began; below zero during the delay.
    float time = 0;
    /// The part of a particle that the rate has earned.
    float owed = 0;
    bool fresh = false;
    bool emitting = false;
    bool awaitsEnd = false;
};

}  // namespace qm
