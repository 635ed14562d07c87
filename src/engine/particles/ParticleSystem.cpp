/*
 * Runs particles from birth to death and turns them into quads. Each `Advance` moves the living
 * ones, counts the births that fall within the step, makes them up to the limit, and then checks
 * whether the run is over. `Play` sets `emitting`, `fresh` and `awaitsEnd`; the first counted step
 * clears `fresh`, the end of the emission clears `emitting`, and `awaitsEnd` stays until the end
 * is announced or the system is disabled. Drawing reads this state and changes none of it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/scene/Ticker.h"

namespace qm {
namespace {

// Hands out one seed to each system as it awakes. After that a system draws from its own source,
// so how many numbers one uses does not change what another gets.
struct Seeds : System {
    RandomSource source;
};

// Reads the length of the x axis alone, so the result holds for the whole object only if it is
// scaled alike on all axes.
float ScaleOf(const Mat4& matrix) { return length(Vec3(matrix[0])); }

}  // namespace

QM_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Include<DynamicRenderer>();
    fields.Add("duration", &Self::duration);
    fields.Add("delay", &Self::delay);
    fields.Add("loop", &Self::loop);
    fields.Add("playOnEnable", &Self::playOnEnable);
    fields.Add("unscaledTime", &Self::unscaledTime);
    fields.Add("whenDone", &Self::whenDone);
    fields.Add("emits", &Self::emits);
    fields.Add("rate", &Self::rate);
    fields.Add("burst", &Self::burst);
    fields.Add("bursts", &Self::bursts);
    fields.Add("mostParticles", &Self::mostParticles);
    fields.Add("emitter", &Self::emitter);
    fields.Add("space", &Self::space);
    fields.Add("life", &Self::life);
    fields.Add("speed", &Self::speed);
    fields.Add("size", &Self::size);
    fields.Add("rotation", &Self::rotation);
    fields.Add("spin", &Self::spin);
    fields.Add("color", &Self::color);
    fields.Add("otherColor", &Self::otherColor);
    fields.Add("gravity", &Self::gravity);
    fields.Add("drag", &Self::drag);
    fields.Add("sizeOverLife", &Self::sizeOverLife);
    fields.Add("colorOverLife", &Self::colorOverLife);
    fields.Add("sprite", &Self::sprite);
    fields.Add("blend", &Self::blend);
    fields.Add("facing", &Self::facing);
    fields.Add("aspect", &Self::aspect);
    fields.Add("stretch", &Self::stretch);
}

void ParticleSystem::Play(Reach reach) {
    for (const Ref<ParticleSystem>& system : Within(reach)) {
        if (!system->IsLive() || system->emitting) continue;
        system->time = -system->delay;
        system->owed = 0;
        system->emitting = system->fresh = system->awaitsEnd = true;
    }
}

void ParticleSystem::Stop(Reach reach) {
    for (const Ref<ParticleSystem>& system : Within(reach)) system->emitting = false;
}

void ParticleSystem::Clear(Reach reach) {
    for (const Ref<ParticleSystem>& system : Within(reach)) system->particles.clear();
}

void ParticleSystem::Restart() {
    Stop();
    Clear();
    Play();
}

void ParticleSystem::SetStartColor(Color value) {
    color = value;
    otherColor.reset();
}

void ParticleSystem::Advance(float seconds) {
    // The old particles move before new ones are added, so a newborn keeps its starting place and
    // an age of zero until the next step.
    MoveParticles(seconds);
    const int births = emitting ? CountBirths(seconds) : 0;
    // Births over the limit, or while `emits` is off, are lost and not put off: `CountBirths` has
    // already taken them off `owed`.
    for (int i = 0; emits && i < births && ParticleCount() < mostParticles; ++i) particles.push_back(MakeParticle());
    FinishIfDone();
}

void ParticleSystem::Awake() {
    random = RandomSource(SystemOf<Seeds>().source.Bits());
    if (SharedMaterial()) return;
    SetMaterial(MakeAsset<Material>(Shader::Named(blend == Blend::Additive ? "Additive" : "Transparent")));
    if (sprite) SharedMaterial()->SetTexture(Material::kMainTexture, sprite->texture);
}

void ParticleSystem::OnEnable() {
    DynamicRenderer::OnEnable();
    Ticker<ParticleSystem, Phase::Effects, &ParticleSystem::Simulate>::Join(*this);
    if (playOnEnable) Play(Reach::Self);
}

void ParticleSystem::OnDisable() {
    DynamicRenderer::OnDisable();
    particles.clear();
    emitting = awaitsEnd = false;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Within(Reach reach) {
    return reach == Reach::Children ? Owner().GetAllBelow<ParticleSystem>() : std::vector{Ref(this)};
}

void ParticleSystem::MoveParticles(float seconds) {
    if (particles.empty()) return;
    // Local particles need the world's down turned into the object's space, and its matrix scales
    // their fall later. World particles get no such scaling, so the object's scale is worked in
    // here.
    const Vec3 down = space == Space::Local ? glm::conjugate(Owner().Rotation()) * -kUp : -kUp * Owner().Scale().x;
    // An exponential keeps drag independent of the frame rate: with a drag of 1, two steps of half
    // a second keep 0.61 * 0.61 = 0.37 of the speed, just as one step of a second does.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + down * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

int ParticleSystem::CountBirths(float seconds) {
    const float from = time;
    time += seconds;
    // Still in the delay. `fresh` stays set for the step that reaches zero.
    if (time < 0) return 0;

    // How often a moment of the emission has come by the time `now`.
    const auto timesBy = [&](float moment, float now) {
        // With a looping duration of 2, a moment at 0.5 has come three times by 4.6: at 0.5, 2.5
        // and 4.5. Without a loop, or with a duration of zero, it comes once.
        return now < moment ? 0 : loop && duration > 0 ? FloorToInt((now - moment) / duration) + 1 : 1;
    };
    // Without a delay the first step starts at exactly 0, where the moment 0 already counts as
    // past. `fresh` leaves out that subtraction, or the opening burst would never come.
    const auto timesInStep = [&](float moment) { return timesBy(moment, time) - (fresh ? 0 : timesBy(moment, from)); };
    int births = burst * timesInStep(0);
    float end = duration;
    for (const Vec2& later : bursts) {
        births += RoundToInt(later.y) * timesInStep(later.x);
        // A burst set later than the duration keeps the emission going until it has come, though
        // the rate stops at the duration.
        end = std::max(end, later.x);
    }
    // Only time after the delay earns particles. At a rate of 10 and steps of 0.016 seconds each
    // step earns 0.16, so the seventh brings the first birth and carries 0.12 over.
    owed += rate * std::max((loop ? time : std::min(time, duration)) - std::max(from, 0.f), 0.f);
    births += FloorToInt(owed);
    owed -= std::floor(owed);
    fresh = false;
    // With a duration of zero and no later bursts, this ends the emission in the very step that
    // gave the opening burst.
    emitting = loop || time < end;
    return births;
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    // World particles take the object's place, turn and scale once, at birth, and no longer follow
    // it. The direction is not normalized after the transform, so the scale also multiplies the
    // speed.
    const Mat4 toSpace = space == Space::Local ? Mat4(1) : Owner().WorldMatrix();
    const Ray start = emitter.Draw(random);
    return {.position = TransformPoint(toSpace, start.origin),
            .velocity = Vec3(toSpace * Vec4(start.direction, 0)) * speed.Draw(random),
            .color = Lerp(color, otherColor.value_or(color), random.Value()),
            .size = size.Draw(random) * ScaleOf(toSpace),
            .angle = rotation.Draw(random),
            .spin = spin.Draw(random),
            .life = life.Draw(random)};
}

void ParticleSystem::FinishIfDone() {
    if (!awaitsEnd || IsPlaying()) return;
    if (std::ranges::any_of(Within(Reach::Children), [](const auto& system) { return system->IsPlaying(); })) return;
    // Cleared before the signal, so that finding it set afterwards can only mean a new `Play`.
    awaitsEnd = false;
    stopped();
    if (awaitsEnd) return;  // a handler has played it again
    if (whenDone == WhenDone::Deactivate) Owner().SetActive(false);
    if (whenDone == WhenDone::Destroy) Owner().Destroy();
}

void ParticleSystem::Build(const View& view, Geometry& geometry) const {
    if (drawsInWorld && !particles.empty()) {
        AddQuads(SpaceToWorld(), LookRotation(view.forward, view.up), view.position, geometry);
    }
}

void ParticleSystem::AddQuads(const Mat4& toTarget, Quat viewer, std::optional<Vec3> eye, Geometry& geometry) const {
    const bool lies = facing == Facing::Flat && eye;
    const Quat plane = lies ? Owner().Rotation() * FromToRotation(kForward, emitter.axis) : viewer;
    const Area uv = sprite ? Area{sprite->UvAt({0, 1}), sprite->UvAt({1, 0})} : Area{{0, 0}, {1, 1}};
    const float scale = ScaleOf(toTarget);
    for (const Particle& particle : particles) {
        const float share = InverseLerp(0, particle.life, particle.age);
        // The scale counts once in either space: a world particle's size has held it since birth,
        // while a local one gets it here from the matrix.
        const float half = particle.size * sizeOverLife.Evaluate(share) * scale / 2;
        const Vec3 center = TransformPoint(toTarget, particle.position);
        const float sine = std::sin(Radians(particle.angle));
        const float cosine = std::cos(Radians(particle.angle));
        Vec3 across = plane * Vec3(cosine, sine, 0) * (half * aspect);
        Vec3 up = plane * Vec3(-sine, cosine, 0) * half;
        if (facing == Facing::Stretched) {
            const Vec3 velocity(toTarget * Vec4(particle.velocity, 0));
            // The side is square to both the motion and the line of sight, which turns the
            // picture's face to the viewer. Motion straight along that line gives no side, and the
            // quad keeps the axes from above.
            const Vec3 side = Normalized(cross(eye ? center - *eye : viewer * kForward, Normalized(velocity)));
            if (side != kZero) {
                // These are half extents: a size of 1 at a speed of 4 with a stretch of 0.25 gives
                // 0.5 + 0.5, a picture 2 wide.
                across = Normalized(velocity) * (half * aspect) + velocity * (stretch / 2);
                up = side * half;
            }
        }
        geometry.AddQuad(center, across, up, particle.color * colorOverLife.Evaluate(share), uv);
    }
}

}  // namespace qm
