// The base of everything that gives an object behaviour, and the register of the types that content can name.
// Include Object.h to use it.
#pragma once

#include <array>

#include "engine/core/Fields.h"
#include "engine/scene/Routine.h"

namespace qm {

class Collider;
class Component;
class Object;
struct Collision;

struct ComponentType {
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{FieldsOf<T>,
                                        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
        return type;
    }
    /// Null when no such type is registered.
    static const ComponentType* Named(std::string_view name);
    static bool Register(std::string_view name, const ComponentType& type);

    const FieldList& (*fields)();
    std::unique_ptr<Component> (*make)();
};

/// Lets content name a component type. It goes in the type's source file.
#define QM_COMPONENT(Type)                                 \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::qm::ComponentType::Register(#Type, ::qm::ComponentType::Of<Type>())

/// Which pose stays as it is when an object gets another parent.
enum class Keep { World, Local };
enum class FrameHook { FixedUpdate, Update, LateUpdate };

/// Its constructor only sets defaults: the object and the fields from content are there from `Awake` on.
/// An exception from a hook is reported as a fault and ends that hook alone.
class Component : public Tracked {
public:
    Object& Owner() const { return *owner; }
    const ComponentType& Type() const { return *type; }
    /// The `record` that the functions of this type's `Field`s take.
    void* Record() { return dynamic_cast<void*>(this); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    // Short for the same calls on `Owner()`.
    bool HasTag(std::string_view tag) const;
    template <class T>
    Ref<T> Get() const;

    /// It ends with the object's deactivation. On an inactive object nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits and then calls `action`.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopRoutines() { ++routineEpoch; }

    /// For engine code that calls into the game: reports what `action` throws as this component's fault, and then
    /// gives false.
    bool Guard(std::string_view what, const auto& action) const {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            ReportFault(what, error);
            return false;
        }
    }

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// Once, inside the call that first makes the object active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, later, before the first `Update`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if `Awake` ran. What dies in the same frame can still be reached.
    virtual void OnDestroy() {}
    /// The object has another parent. It runs for inactive objects too, and when one is first placed in the world.
    virtual void OnParentChanged(Keep) {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Assembly;
    friend class Lifecycle;
    friend class Object;
    friend class RunningRoutine;

    // Override these as usual. A component that does not is struck off that hook's list by its first call.
    virtual void FixedUpdate() { Ignore(FrameHook::FixedUpdate); }
    virtual void Update() { Ignore(FrameHook::Update); }
    virtual void LateUpdate() { Ignore(FrameHook::LateUpdate); }

    enum class Listing : uint8_t { Off, On, Never };
    void Ignore(FrameHook hook) { listings[static_cast<size_t>(hook)] = Listing::Never; }
    /// Runs whichever of `Awake`, `OnEnable` and `OnDisable` is due.
    void Sync();
    void ReportFault(std::string_view what, const std::exception& error) const;

    Object* owner = nullptr;
    const ComponentType* type = nullptr;
    /// A routine belongs to the epoch in which it started.
    uint32_t routineEpoch = 0;
    std::array<Listing, 3> listings{};
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool live = false;
    bool dead = false;
};

}  // namespace qm
