// A list of handlers, each of which ends with its owner.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace qm {

template <class... Args>
class Signal {
public:
    void Add(const Tracked* owner, std::function<void(Args...)> handler) {
        std::erase_if(slots, [](const Slot& slot) { return !slot.owner; });
        slots.push_back({owner, std::move(handler)});
    }
    /// The method takes the signal's arguments, or none.
    template <class Owner, class Class, class... Params>
    void Add(Owner* owner, void (Class::*method)(Params...)) {
        if constexpr (sizeof...(Params) == 0) {
            Add(owner, [=](Args...) { (owner->*method)(); });
        } else {
            Add(owner, [=](Args... args) { (owner->*method)(args...); });
        }
    }
    void Remove(const Tracked* owner) {
        std::erase_if(slots, [=](const Slot& slot) { return slot.owner == owner; });
    }
    void Clear() { slots.clear(); }
    bool IsEmpty() const { return slots.empty(); }

    /// Calls the handlers that were there when it began, in the order in which they were added.
    void operator()(Args... args) const {
        for (const Slot& slot : std::vector<Slot>(slots)) {
            if (slot.owner) slot.handler(args...);
        }
    }

private:
    struct Slot {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Slot> slots;
};

}  // namespace qm
