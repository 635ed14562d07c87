/*
 * Finds an event's row in the hub's table by name and hands the row's token to the analytics port,
 * with the caller's pairs or with none.
 */
#include "game/services/AnalyticsManager.h"

#include "game/data/MediumManager.h"

namespace qm {

QM_COMPONENT(AnalyticsManager);

// Only EventName is compared. The pointer returned looks into the caller's table, so it holds only
// while that table is neither changed nor destroyed.
const EventData* AnalyticsManager::FindEvent(const std::vector<EventData>& table, std::string_view eventName) {
    const auto found = std::ranges::find(table, eventName, &EventData::EventName);
    return found == table.end() ? nullptr : &*found;
}

void AnalyticsManager::EventNoPram(const std::string& eventName) {
    Log::Error("{}", eventName);
    const EventData* event = FindEvent(MediumManager::Instance().EventDatas(), eventName);
    if (event) Ports::Current().analytics->Track(event->ToKen, {});
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& pairs) {
    const EventData* event = FindEvent(MediumManager::Instance().EventDatas(), eventName);
    if (!event) return;
    for (const auto& [key, value] : pairs) Log::Error("{}   {}", key, value);
    Ports::Current().analytics->Track(event->ToKen, pairs);
}

}  // namespace qm
