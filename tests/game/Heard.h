// Counts one event of the game's event centre while it lives.
#pragma once

#include "game/framework/EventCenter.h"

namespace qm::test {

class Heard {
public:
    explicit Heard(EventTypeEnum event) : event(event) {
        EventCenter::AddListener(event, CallBack<>::Of<&Heard::Hear>(*this));
    }
    ~Heard() { EventCenter::RemoveListener(event, CallBack<>::Of<&Heard::Hear>(*this)); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    int count = 0;

private:
    void Hear() { ++count; }
    EventTypeEnum event;
};

}  // namespace qm::test
