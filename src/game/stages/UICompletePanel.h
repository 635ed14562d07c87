// The end-of-battle screen of every mode. It settles the battle into the save, plays the win or loss look, types in
// up to three result rows that count the battle's stars, then lays out the reward cells, money and gold, and pays
// them when the player collects (once more for the doubled reward after a video) before going back to the menu.
#pragma once

#include <memory>

#include "engine/ui/Text.h"
#include "game/data/DataModel.h"
#include "game/data/RewardCardItem.h"
#include "game/framework/UIBase.h"
#include "game/stages/RewardItem.h"
#include "game/stages/StageRules.h"

namespace qm {

class BattleDataModel;

class UICompletePanel : public UIBase {
public:
    static void Describe(Fields<UICompletePanel>& fields);

    void OnEnter() override;
    void OnExit() override;

    void Get();
    void GetClick();
    void Double();
    void GetDoubleReward();
    /// Back to the menu without a reward: the way out of the plain mode, which has none.
    void BackToMenu();

private:
    void Start() override;
    void OnDestroy() override;
    Routine WaitEndOfFrame();
    void Settle(GameEnum mode, bool won);
    void SettleRankMatch(bool won);
    /// The win or the loss look, with its sounds.
    void PlayLook(bool win, bool winSound, bool failSound);
    Routine ShowRows(GameEnum mode, bool won);
    void KeepStars(GameEnum mode, bool won);
    Routine PlaySettleTween(Ref<Object> row, int index, bool isStar, float delay, std::string title);
    void FailSet();
    void WinSet(bool win);
    Routine OpenReward(float delay);
    void SendEndEvents(GameEnum mode);
    void ShowRewards(GameEnum mode);
    void MakeCells(const std::vector<stages::CellPlan>& plans);
    Routine ShowBtns(stages::ButtonShow buttons, float delay);
    void ShowAmounts(stages::ButtonShow buttons, bool won);
    void PopIn(const Ref<Object>& object, float from);
    void Collect(int times);
    stages::RewardFacts Facts(GameEnum mode) const;

    /// Shared, so that the figures outlast the battle controller while the screen shows them.
    std::shared_ptr<BattleDataModel> battleData;
    Ref<Object> _settleCompleted;
    Ref<Object> _settleHealth;
    Ref<Object> _settleHeadshot;
    Ref<Object> _rewardPanel;
    Ref<Text> _rewardTitle;
    Ref<Object> _rewardParent;
    Ref<Object> _moneyImg;
    Ref<Object> _goldImg;
    Ref<Text> _moneyNum;
    Ref<Text> _goldNum;
    Ref<Object> _mvpShow;
    Ref<Object> _GetBtn;
    Ref<Object> _DoubleBtn;
    Ref<Object> _menuBtn;
    Ref<Object> _liSellEffect;
    Ref<Object> _normalWinDirector;
    Ref<Object> _normalFailDirector;
    std::vector<Ref<RewardItem>> _itemList;
    int _moneyCount = 0;
    int _goldCount = 0;
    Ref<Object> _tattoLight;
    bool listening = false;
    /// Set by the first collection, so that the cards and amounts are handed over once.
    bool collected = false;
};

}  // namespace qm
