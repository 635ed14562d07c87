#include "game/services/AnalyticsManager.h"

#include <algorithm>

#include "game/data/MediumManager.h"

namespace qm {

QM_COMPONENT(AnalyticsManager);

void AnalyticsManager::EventNoPram(const std::string& eventName) { SendEvent(eventName, {}); }

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& pairs) {
    const std::vector<EventData>& table = MediumManager::Instance().EventDatas();
    const auto event = std::ranges::find(table, eventName, &EventData::EventName);
    if (event == table.end()) {
        Log::Error("analytics event {} is not in the event table", eventName);
        return;
    }
    for (const auto& [key, value] : pairs) Log::Info("{}:{}", key, value);
    Ports::Current().analytics->Track(event->ToKen, pairs);
}

}  // namespace qm
