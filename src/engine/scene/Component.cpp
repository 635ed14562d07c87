/*
 * Keeps the table of component types by name and moves each component through waking, living and
 * dying. `Sync` compares what a component should be with what it was last told and runs just the
 * hooks that are due, so callers change a flag first and then call it.
 */
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

std::map<std::string, const ComponentType*, std::less<>>& Types() {
    // Types are registered by static initialisers in other source files, whose order is not fixed,
    // so the map is made on first use.
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

Routine WaitThen(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : found->second;
}

bool ComponentType::Register(std::string_view name, const ComponentType& type) {
    if (!Types().emplace(name, &type).second) throw std::logic_error(Format("two components are called {}", name));
    return true;
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Sync();
}

void Component::Remove() { World::Current().GetLifecycle().Doom(*this); }

bool Component::HasTag(std::string_view tag) const { return owner->HasTag(tag); }

RoutineHandle Component::StartRoutine(Routine routine) {
    return owner->IsActive() && !dead ? RoutineHandle(*this, std::move(routine)) : RoutineHandle();
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThen(seconds, std::move(action)));
}

void Component::Sync() {
    // The flag is set before the hook runs, so a nested `Sync` cannot run `Awake` twice.
    if (owner->IsActive() && !dead && !std::exchange(awoken, true)) Guard("Awake", [this] { Awake(); });
    // Worked out after `Awake`, which may disable the component or deactivate its object.
    const bool shouldLive = enabled && !dead && owner->IsActive();
    if (std::exchange(live, shouldLive) == shouldLive) return;
    if (live) {
        World::Current().GetLifecycle().Enlist(*this);
        Guard("OnEnable", [this] { OnEnable(); });
    } else {
        Guard("OnDisable", [this] { OnDisable(); });
    }
}

void Component::ReportFault(std::string_view what, const std::exception& error) const {
    Log::Fault("{} of {} on '{}': {}", what, TypeName(typeid(*this)), owner->Path(), error.what());
}

}  // namespace qm
