/*
 * Shows the bonuses collected in a CHICKEN_MODE battle, one row for each value. Awake gathers the
 * rows and registers for the refresh event; each refresh reads the bonuses from the battle model,
 * hides the rows at zero and writes the others.
 */
#include "game/battle/ChickenPropManager.h"

#include "engine/ui/Text.h"
#include "game/battle/ChickenRules.h"
#include "game/battle/InitGameManager.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(ChickenPropManager);

void ChickenPropManager::Awake() {
    // The order of the children decides which value each row shows, so it must match the order of
    // chicken::RowValues.
    _propList = Owner().Children();
    EventCenter::AddListener(EventTypeEnum::FreshChickenPropShow,
                             CallBack<>::Of<&ChickenPropManager::FreshChickenPropShow>(*this));
}

void ChickenPropManager::OnDestroy() {
    EventCenter::RemoveListener(EventTypeEnum::FreshChickenPropShow,
                                CallBack<>::Of<&ChickenPropManager::FreshChickenPropShow>(*this));
}

void ChickenPropManager::Start() {
    // Hides the rows in other modes, but the listener stays registered until OnDestroy.
    if (static_cast<GameEnum>(SaveData::Instance().GameEnum) != GameEnum::CHICKEN_MODE) Owner().SetActive(false);
}

void ChickenPropManager::FreshChickenPropShow() {
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    if (!battle || !battle->battleData) return;
    const BattleDataModel& model = *battle->battleData;
    const auto values = chicken::RowValues({model.ChickenAddPlayerPropValue, model.ChickenAddGunPropValue});
    // The shorter list sets the limit, so surplus rows or values are left alone.
    const size_t rows = std::min(_propList.size(), values.size());
    for (size_t i = 0; i < rows; ++i) {
        Object& row = *_propList[i];
        row.SetActive(values[i] != 0);
        if (values[i] == 0) continue;
        const Ref<Object> value = row.Find("Value");
        // Inactive texts are searched too, so a hidden label is still found.
        const Ref<Text> text = value ? value->GetBelow<Text>(Search::IncludeInactive) : nullptr;
        if (text) text->SetText(chicken::RowText(values[i]));
    }
}

}  // namespace qm
