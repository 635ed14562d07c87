/*
 * Ties table columns to record members. `DataManager::CreateData` looks up each column among the
 * names added here, so a renamed string no longer matches its column, and the member silently
 * keeps its default.
 */
#include "game/data/GeneralData.h"

namespace qm {

void LanguageData::Describe(Fields<LanguageData>& fields) {
    fields.Add("Id", &LanguageData::Id);
    fields.Add("English", &LanguageData::English);
    fields.Add("Germany", &LanguageData::Germany);
    fields.Add("Korean", &LanguageData::Korean);
    fields.Add("Chinese", &LanguageData::Chinese);
    fields.Add("Japanese", &LanguageData::Japanese);
    fields.Add("Arabic", &LanguageData::Arabic);
    fields.Add("Portugal", &LanguageData::Portugal);
    fields.Add("Russian", &LanguageData::Russian);
}

void LevelGiftData::Describe(Fields<LevelGiftData>& fields) {
    fields.Add("Level", &LevelGiftData::Level);
    // The cell may hold a name such as SKILL or its number, 1.
    fields.Add("GiftType", &LevelGiftData::GiftType);
    fields.Add("GiftID", &LevelGiftData::GiftID);
}

// `IOSEventData` includes this list, so a column added here is read for both.
void EventData::Describe(Fields<EventData>& fields) {
    fields.Add("ToKen", &EventData::ToKen);
    fields.Add("EventName", &EventData::EventName);
    fields.Add("Des", &EventData::Des);
}

}  // namespace qm
