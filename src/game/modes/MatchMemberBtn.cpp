/*
 * Turns a click on a team-size button into a saved choice and a broadcast. ChooseThis does not
 * touch the button's own look; that changes when SetState is called with the chosen index.
 */
#include "game/modes/MatchMemberBtn.h"

#include "engine/ui/Canvas.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"

namespace qm {

QM_COMPONENT(MatchMemberBtn);

namespace {

constexpr float kUnchosenAlpha = 0.5f;

}  // namespace

void MatchMemberBtn::Describe(Fields<MatchMemberBtn>& fields) {
    fields.Add("_select", &MatchMemberBtn::_select);
    fields.Add("_unSelect", &MatchMemberBtn::_unSelect);
    fields.Add("_Count", &MatchMemberBtn::_Count);
}

void MatchMemberBtn::Init(int count) {
    _Count = count;
    // Init may run again with a new count, but a second listener would make one click choose
    // twice.
    if (bound) return;
    UIEventListener::GET(Owner()).OnClick.Add(this, [this](Object&) { ChooseThis(); });
    bound = true;
}

void MatchMemberBtn::SetState(int chosen) {
    const bool isChosen = chosen == _Count;
    Show(_select, isChosen);
    Show(_unSelect, !isChosen);
    Owner().GetOrAdd<CanvasGroup>().SetAlpha(isChosen ? 1 : kUnchosenAlpha);
}

void MatchMemberBtn::ChooseThis() {
    AudioManager::Instance().PlaySound(AudioType::click);
    // Saved before the broadcast, so listeners read the new choice. FightTipsPanel later derives
    // the kill target from it: index 1 gives 8.
    SaveData::Instance().MatchPlayerCountIndex = _Count;
    EventCenter::Broadcast(EventTypeEnum::MatchFreshMemberBtns);
}

}  // namespace qm
