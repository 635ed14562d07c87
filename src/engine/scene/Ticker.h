// A system that calls one method of every live component of a type once a frame, in the order in which they joined.
#pragma once

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace qm {

template <class T, Phase When, void (T::*Method)()>
class Ticker : public System {
public:
    /// For `OnEnable`. A component that is no longer live leaves by itself.
    static void Join(T& member) {
        std::vector<Ref<T>>& all = SystemOf<Ticker>().members;
        if (std::ranges::none_of(all, [&](const Ref<T>& ref) { return ref == &member; })) all.emplace_back(member);
    }

    void Run(Phase phase) override {
        if (phase != When) return;
        // By index: those that join on the way have their turn in this frame too.
        for (size_t i = 0; i < members.size(); ++i) {
            T* member = members[i].Get();
            if (member && member->IsLive()) member->Guard("A frame", [&] { (member->*Method)(); });
        }
        std::erase_if(members, [](const Ref<T>& member) { return !member || !member->IsLive(); });
    }

private:
    std::vector<Ref<T>> members;
};

}  // namespace qm
