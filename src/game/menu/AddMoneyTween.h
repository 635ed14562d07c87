// The coin or gold fly that a gain of money or gold shows in the main menu: `itemCount` icons that burst from where
// it appears and fly to the menu's counter.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class AddMoneyTween : public Component {
public:
    static void Describe(Fields<AddMoneyTween>& fields) { fields.Add("itemCount", &AddMoneyTween::itemCount); }

    /// Set before the fly is shown.
    int itemCount = 0;
};

}  // namespace qm
