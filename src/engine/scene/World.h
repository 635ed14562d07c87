// Everything that exists while the game runs, and the frame that moves it. There is one world at a time.
#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/App.h"
#include "engine/scene/Time.h"

namespace qm {

class Lifecycle;
class Object;

/// The moments of a frame, in order. `Physics` comes once for each fixed step, after `FixedUpdate`.
/// `Update` runs between `Pointer` and `Thinking`, and `LateUpdate` between `Animation` and `Effects`.
enum class Phase {
    Input,
    Physics,
    Pointer,
    Thinking,
    Navigation,
    Routines,
    Tweens,
    Animation,
    Effects,
    Layout,
    Audio,
    Draw,
    EndOfFrame,
    /// Destroyed objects have heard of it and are about to be freed.
    Sweep,
    SceneChange,
};

/// A part of the engine that has state of its own or work to do each frame. `SystemOf` makes it on first use; it
/// outlives every object.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase) {}
};

class World {
public:
    explicit World(App app = {});
    /// Destroys every object, with its hooks.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when there is none.
    static World& Current();
    static bool Exists();

    /// Runs one frame that took this long by the frame clock.
    void Step(float seconds);
    /// Losing the focus pauses the app, and regaining it resumes.
    void SetFocus(bool focused);
    /// Tells every component that the app quits, then destroys every object.
    void Quit();

    /// The hidden parent of all top-level objects.
    Object& Top() const { return *top; }
    Lifecycle& GetLifecycle() const { return *lifecycle; }
    enum class Spare { Nothing, Kept };
    /// At once, with their hooks. Not for use inside a hook.
    void DestroyObjects(Spare spare);
    System& GetSystem(const void* type, std::unique_ptr<System> (*make)());

    struct Clock {
        float scale = 1;
        float delta = 0;
        float unscaledDelta = 0;
        double now = 0;
        double unscaledNow = 0;
        /// Scaled time that no fixed step has covered yet.
        double backlog = 0;
        int frame = 0;
        /// Frames per second that every frame stands for; 0 for real time.
        int captureFrameRate = 0;
    };

    App app;
    Clock clock;

private:
    void RunFixedSteps();
    void Run(Phase phase);
    void Sweep();
    void Dismantle();

    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<Object> top;
    std::vector<std::pair<const void*, std::unique_ptr<System>>> systems;
};

template <class T>
T& SystemOf() {
    return static_cast<T&>(
        World::Current().GetSystem(&typeid(T), []() -> std::unique_ptr<System> { return std::make_unique<T>(); }));
}

}  // namespace qm
