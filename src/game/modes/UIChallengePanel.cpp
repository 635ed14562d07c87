/*
 * Gathers the boss entries on the first showing and sets each of them up again, with its place in
 * the list, on every showing.
 */
#include "game/modes/UIChallengePanel.h"

#include "game/modes/BossItem.h"

namespace qm {

QM_COMPONENT(UIChallengePanel);

void UIChallengePanel::Describe(Fields<UIChallengePanel>& fields) {
    fields.Add("_bossParent", &UIChallengePanel::_bossParent);
}

void UIChallengePanel::OnEnter() {
    ShowInPlace();
    SetBgEffect(&Owner(), 1, 0, true);
    // The list is only appended to, so a second pass would enter each boss twice and give it a
    // second index.
    if (!collected && _bossParent) {
        for (const Ref<Object>& child : _bossParent->Children())
            if (const Ref<BossItem> entry = child->Get<BossItem>()) _bossItemList.push_back(entry);
        collected = true;
    }
    for (std::size_t i = 0; i < _bossItemList.size(); ++i)
        if (_bossItemList[i]) _bossItemList[i]->Init(static_cast<int>(i));
}

void UIChallengePanel::OnExit() {
    TweenScaleY(&Owner(), 0, 0).OnComplete(this, [this] { HideAway(); });
}

}  // namespace qm
