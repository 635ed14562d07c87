// The coin or gold fly that a gain of money or gold shows in the main menu: `itemCount` icons burst out from where
// it appears and then fly one after another into the frame's money or gold icon, each arrival pulsing the counter.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

namespace qm {

class AddMoneyTween : public Component {
public:
    static void Describe(Fields<AddMoneyTween>& fields);

    /// Set before the fly is shown.
    int itemCount = 0;

protected:
    void OnEnable() override { StartRoutine(CreateItem()); }

private:
    Routine CreateItem();
    Routine waitToFly();
    void TextTween() const;

    Asset<Template> item_Money;
    /// False flies to the gold icon.
    bool isMoney = true;
    std::vector<Ref<Object>> list_Item;
};

}  // namespace qm
