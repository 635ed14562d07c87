// The records of shown texts, level-up gifts and analytics-event tokens.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/data/DataModel.h"

namespace qm {

/// One shown text in every language the game speaks.
class LanguageData : public DataModel {
public:
    static void Describe(Fields<LanguageData>& fields);

    /// A number as text, such as "1156".
    std::string Id;
    std::string English;
    std::string Germany;
    std::string Korean;
    std::string Chinese;
    std::string Japanese;
    std::string Arabic;
    std::string Portugal;
    std::string Russian;
};

class LevelGiftData : public DataModel {
public:
    static void Describe(Fields<LevelGiftData>& fields);

    /// The player level that gives it.
    int Level = 0;
    LevelGiftEnum GiftType = LevelGiftEnum::WEAPON;
    /// A gun id, a skill id or a box level from 1 to 4, by `GiftType`.
    int GiftID = 0;
};

/// The analytics service's token for one of the game's event names.
class EventData : public DataModel {
public:
    static void Describe(Fields<EventData>& fields);

    std::string ToKen;
    std::string EventName;
    std::string Des;
};

/// The same for the other platform's service.
class IOSEventData : public EventData {
public:
    static void Describe(Fields<IOSEventData>& fields) { fields.Include<EventData>(); }
};

}  // namespace qm
