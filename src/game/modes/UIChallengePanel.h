// The boss challenge list: every entry below the list's holder, the first six open and the others unrevealed each
// time the panel is shown. A challenge marks its entry finished until the next showing; it starts no battle.
#pragma once

#include "game/framework/UIBase.h"

namespace qm {

class BossItem;

class UIChallengePanel : public UIBase {
public:
    static void Describe(Fields<UIChallengePanel>& fields);

    void OnEnter() override;
    void OnExit() override;

    const std::vector<Ref<BossItem>>& Entries() const { return _bossItemList; }

private:
    Ref<Object> _bossParent;
    std::vector<Ref<BossItem>> _bossItemList;
    bool collected = false;
};

}  // namespace qm
