// The one way the game reports named events to the analytics service. A name is turned into the service's token
// through the analytics-event table; a name that the table lacks sends nothing.
#pragma once

#include "engine/platform/Ports.h"
#include "game/data/GeneralData.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    void EventNoPram(const std::string& eventName);
    /// The pairs go with the event in their order; a key may come twice.
    void SendEvent(const std::string& eventName, const EventParameters& pairs);

    /// The first row of that name, or none.
    static const EventData* FindEvent(const std::vector<EventData>& table, std::string_view eventName);
};

}  // namespace qm
