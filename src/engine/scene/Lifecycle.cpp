/*
 * Runs the hooks of components when they are due and buries what is doomed. A component that comes
 * alive waits in a queue for `Start` and then joins the list of each frame hook, which it leaves
 * when it is no longer live or does not override the hook. Hooks can change these lists while they
 * are worked through, so the loops go by index or over a list taken aside.
 */
#include "engine/scene/Lifecycle.h"

namespace qm {

void Lifecycle::Enlist(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(component);
        return;
    }
    for (size_t hook = 0; hook < lists.size(); ++hook) {
        // `On` means it is still in the list, so going off and on again within one run adds no
        // second entry.
        if (component.listings[hook] != Component::Listing::Off) continue;
        component.listings[hook] = Component::Listing::On;
        lists[hook].emplace_back(component);
    }
}

void Lifecycle::RunStarts() {
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            // One that is switched off before its start leaves the queue, and its next `Enlist`
            // queues it again. `started` weeds out a component that was queued twice.
            if (!component || !component->live || std::exchange(component->started, true)) continue;
            Enlist(*component);
            component->Guard("Start", [&] { component->Start(); });
        }
    }
}

void Lifecycle::Run(FrameHook hook) {
    constexpr void (Component::* kMethods[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    RunStarts();
    const auto index = static_cast<size_t>(hook);
    const std::string name = EnumName(hook);
    std::vector<Ref<Component>>& list = lists[index];
    // The count is taken up front, so what a hook enlists meanwhile waits for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->live) component->Guard(name, [&] { (component->*kMethods[index])(); });
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (!component) return true;
        Component::Listing& listing = component->listings[index];
        if (!component->live && listing == Component::Listing::On) listing = Component::Listing::Off;
        return listing != Component::Listing::On;
    });
}

void Lifecycle::Bury(const std::function<void()>& beforeFreeing) {
    // The hooks may doom more, which goes in the same sweep.
    size_t objectsTold = 0;
    size_t componentsTold = 0;
    while (objectsTold < doomedObjects.size() || componentsTold < doomedComponents.size()) {
        if (componentsTold < doomedComponents.size()) {
            RunLastHooks({doomedComponents[componentsTold++]});
        } else if (const Ref<Object> object = doomedObjects[objectsTold++]) {
            object->MarkDying();
            RunLastHooks(object->GetAllBelow<Component>(Search::IncludeInactive));
        }
    }
    // Taken aside, so that whatever is doomed from here on falls to the next sweep.
    const auto components = std::exchange(doomedComponents, {});
    const auto objects = std::exchange(doomedObjects, {});
    beforeFreeing();
    for (const Ref<Component>& component : components) {
        if (component) component->Owner().Free(*component);
    }
    for (const Ref<Object>& object : objects) {
        // The owning pointer that `Detach` hands back is dropped, which frees the object.
        if (object) object->Detach();
    }
}

void Lifecycle::RunLastHooks(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> dying;
    for (const Ref<Component>& component : components) {
        // All are marked dead before any hook runs, and all are disabled before the first
        // `OnDestroy`. The mark also keeps a component that is doomed along with its object from
        // being told twice.
        if (component && !std::exchange(component->dead, true)) dying.push_back(component.Get());
    }
    for (Component* component : dying) {
        component->StopRoutines();
        component->Sync();
    }
    for (Component* component : dying) {
        if (component->awoken) component->Guard("OnDestroy", [&] { component->OnDestroy(); });
    }
}

void Lifecycle::TellFocus(Object& top, bool focused) {
    for (const Ref<Component>& component : top.GetAllBelow<Component>()) {
        component->Guard("OnAppFocus", [&] { component->OnAppFocus(focused); });
        // Pausing is the reverse of focus: losing focus passes false above and true here.
        component->Guard("OnAppPause", [&] { component->OnAppPause(!focused); });
    }
}

void Lifecycle::TellQuit(Object& top) {
    for (const Ref<Component>& component : top.GetAllBelow<Component>()) {
        component->Guard("OnAppQuit", [&] { component->OnAppQuit(); });
    }
}

}  // namespace qm
