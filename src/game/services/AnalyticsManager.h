// The one way the game reports named events to the analytics service. A name is sent as the token that the
// analytics-event table gives it.
#pragma once

#include "engine/platform/Ports.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    void EventNoPram(const std::string& eventName);
    /// The pairs go with the event in their order.
    void SendEvent(const std::string& eventName, const EventParameters& pairs);
};

}  // namespace qm
