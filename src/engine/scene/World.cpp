/*
 * Owns the running world and drives its frame. Step sets the clock first, then alternates system
 * phases with object hooks, and frees destroyed objects before a scene can change. The static
 * pointer to the world is set by the constructor and cleared at the very end of Dismantle; the App
 * and Time accessors go through it, so they throw while there is no world. They read the live
 * clock, whose delta is replaced during fixed steps.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Project.h"
#include "engine/scene/Resources.h"

namespace qm {
namespace {

// After a stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.25f;

World* current = nullptr;

}  // namespace

World::World(App app) : app(std::move(app)), lifecycle(std::make_unique<Lifecycle>()), top(Object::MakeTop()) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
    try {
        Project::Current();  // names the colours before any content is read
    } catch (...) {
        // A constructor that throws gets no destructor call, and the static pointer would be left
        // on a dead world.
        Dismantle();
        throw;
    }
}

World::~World() { Dismantle(); }

// Objects go first, while their hooks can still reach resources and systems. Systems go newest
// first, each taken out of the list before it is destroyed. The world stays current until the end,
// so destructors can still look it up.
void World::Dismantle() {
    DestroyObjects(Spare::Nothing);
    top.reset();
    Resources::ReleaseAll();
    while (!systems.empty()) {
        const std::unique_ptr<System> last = std::move(systems.back().second);
        systems.pop_back();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

bool World::Exists() { return current != nullptr; }

void World::Step(float seconds) {
    ++clock.frame;
    if (clock.captureFrameRate > 0) seconds = 1.f / static_cast<float>(clock.captureFrameRate);
    // The limit comes before the time scale: a stall of 2 seconds counts as 0.25, or 0.5 of game
    // time at scale 2.
    clock.unscaledDelta = Clamp(seconds, 0.f, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;

    Run(Phase::Input);
    RunFixedSteps();
    Run(Phase::Pointer);
    lifecycle->Run(FrameHook::Update);
    for (const Phase phase : {Phase::Thinking, Phase::Navigation, Phase::Routines, Phase::Tweens, Phase::Animation})
        Run(phase);
    lifecycle->Run(FrameHook::LateUpdate);
    for (const Phase phase : {Phase::Effects, Phase::Layout, Phase::Audio, Phase::Draw, Phase::EndOfFrame}) Run(phase);
    Sweep();
    Run(Phase::SceneChange);
}

void World::RunFixedSteps() {
    // Hooks and physics see the fixed step as their delta until the frame's own is put back. If
    // the step were 0.02, a frame of 0.05 with no backlog would run two steps and carry 0.01 over.
    const float frameDelta = std::exchange(clock.delta, Time::kFixedStep);
    for (clock.backlog += frameDelta; clock.backlog >= Time::kFixedStep; clock.backlog -= Time::kFixedStep) {
        lifecycle->Run(FrameHook::FixedUpdate);
        Run(Phase::Physics);
    }
    clock.delta = frameDelta;
}

void World::Run(Phase phase) {
    // Goes by index because a system may be made during the loop, which can move the list's
    // storage; the new one then gets this phase too. An exception costs one system its turn and
    // leaves the others theirs.
    for (size_t i = 0; i < systems.size(); ++i) {
        try {
            systems[i].second->Run(phase);
        } catch (const std::exception& error) {
            Log::Fault("{} phase: {}", EnumName(phase), error.what());
        }
    }
}

void World::SetFocus(bool focused) {
    if (std::exchange(app.hasFocus, focused) != focused) Lifecycle::TellFocus(*top, focused);
}

void World::Quit() {
    Lifecycle::TellQuit(*top);
    DestroyObjects(Spare::Nothing);
}

void World::DestroyObjects(Spare spare) {
    // A destroy hook may make new objects; one that always does must not keep the app alive.
    for (int round = 0; round < 8; ++round) {
        // Each round takes a fresh copy of the list, so objects made by the last round's hooks are
        // found.
        std::vector<Ref<Object>> doomed = top->Children();
        if (spare == Spare::Kept) std::erase_if(doomed, [](const Ref<Object>& object) { return object->IsKept(); });
        if (doomed.empty()) return;
        for (const Ref<Object>& object : doomed) object->Destroy();
        Sweep();
    }
}

void World::Sweep() {
    lifecycle->Bury([this] { Run(Phase::Sweep); });
}

System& World::GetSystem(const void* type, std::unique_ptr<System> (*make)()) {
    for (const auto& [known, system] : systems) {
        if (known == type) return *system;
    }
    // Made before it is added, so a system that its constructor asks for lands earlier in the list
    // and is destroyed later.
    std::unique_ptr<System> system = make();
    return *systems.emplace_back(type, std::move(system)).second;
}

App& App::Current() { return World::Current().app; }

float Time::Delta() { return World::Current().clock.delta; }
float Time::UnscaledDelta() { return World::Current().clock.unscaledDelta; }
// The sum is kept in double and narrowed on reading, so small deltas still count after a long run.
float Time::Now() { return static_cast<float>(World::Current().clock.now); }
float Time::UnscaledNow() { return static_cast<float>(World::Current().clock.unscaledNow); }
int Time::Frame() { return World::Current().clock.frame; }
float Time::Scale() { return World::Current().clock.scale; }
void Time::SetScale(float scale) { World::Current().clock.scale = std::max(scale, 0.f); }
int Time::CaptureFrameRate() { return World::Current().clock.captureFrameRate; }
void Time::SetCaptureFrameRate(int framesPerSecond) {
    World::Current().clock.captureFrameRate = std::max(framesPerSecond, 0);
}

}  // namespace qm
