// Listeners for tests: they count one event of the game's event centre, or keep what it carries, while they live.
#pragma once

#include <vector>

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

/// Keeps what one event of the game's event centre carries while it lives.
template <class Value>
class HeardValues {
public:
    explicit HeardValues(EventTypeEnum event) : event(event) {
        EventCenter::AddListener(event, CallBack<Value>::template Of<&HeardValues::Hear>(*this));
    }
    ~HeardValues() { EventCenter::RemoveListener(event, CallBack<Value>::template Of<&HeardValues::Hear>(*this)); }
    HeardValues(const HeardValues&) = delete;
    HeardValues& operator=(const HeardValues&) = delete;
    std::vector<Value> values;

private:
    void Hear(Value value) { values.push_back(std::move(value)); }
    EventTypeEnum event;
};

}  // namespace qm::test
