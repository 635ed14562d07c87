// The engine's side of the component hooks: who is yet to start, who is called each frame, and who is about to die.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class Lifecycle {
public:
    /// A component has become live.
    void Enlist(Component& component);
    /// Also starts whatever those make.
    void RunStarts();
    /// Runs what is yet to start first.
    void Run(FrameHook hook);

    void Doom(Object& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    /// Runs the last hooks of everything doomed, then `beforeFreeing`, and then frees it all.
    void Bury(const std::function<void()>& beforeFreeing);

    static void TellFocus(Object& top, bool focused);
    static void TellQuit(Object& top);

private:
    static void RunLastHooks(const std::vector<Ref<Component>>& components);

    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 3> lists;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace qm
