// The tournament tab: a knock-out bracket of one-against-one fights for four prizes. The player pays a fee that
// grows with the tournament level, meets four opponents in a row, and wins one prize per fight won; a won
// tournament raises the level. After each fight the menu comes back to this tab, which redraws the bracket, settles
// the fight and, after a win, sends the player into the next one. The pairs without the player are decided by chance.
#pragma once

#include <memory>

#include "engine/ui/Text.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/UIBase.h"

namespace qm {

class FightItem;
class FightRewardItem;
class LineLightCtrl;

class UIFightPanel : public UIBase {
public:
    static void Describe(Fields<UIFightPanel>& fields);

    void OnEnter() override;
    void OnExit() override;

    /// Challenges, gives up a running tournament, or collects what a finished one owes.
    void ChalangeStart();
    /// The start tip has taken the fee: the field is drawn with the four prizes.
    void StartToMatch();
    /// After a fight: redraws the bracket, settles the fight, and pays out or starts the next one.
    void FreshCurrentMatchInfo();

private:
    using Entry = std::shared_ptr<SportPlayerInfo>;
    using Level = std::vector<Entry>;
    enum class ButtonShow { Money, Cancel, Get };

    void Start() override;
    void OnDestroy() override;
    void InitSetList();

    void GiveUp();
    void EndAfterLoss();
    void PlayersInit();
    void PlayerIn();
    void RoundOneSet();
    void RoundTwoSet();
    void RoundThreeSet();
    void RoundFinalSet();
    void SetRoundTwoInfo(const Entry& winner);
    void GetReward();
    void GetAllMatchReward();
    void ClearFightInfo();

    /// The winner of pair `k` of a level, shown on its line and noted in its light list.
    Entry DecidePair(const Level& level, std::vector<bool>& lights, const std::vector<Ref<LineLightCtrl>>& lines,
                     int k);
    /// Each card shows its entry of the level, and goes grey when asked; the player's card becomes the current one.
    void ShowColumn(const std::vector<Ref<FightItem>>& cards, const Level& level, bool grey);
    static void ShowLines(const std::vector<Ref<LineLightCtrl>>& lines, const std::vector<bool>& lights);
    /// The coming opponent: the player's partner in the level, as strong as the player.
    void SetNextOpponent(const Level& level);
    Entry PlayerRecord() const;
    Entry NewOpponent() const;
    std::string OpponentName() const;
    void Finish(std::size_t card, const std::vector<Ref<FightItem>>& cards) const;
    void ShowButton(ButtonShow show);
    /// The entry at `index`, or an empty one past the end.
    template <class List>
    static typename List::value_type At(const List& list, std::size_t index) {
        return index < list.size() ? list[index] : typename List::value_type{};
    }
    void ShowLevel();
    void PushStartTip();
    void RefuseFee();

    Ref<Object> btn_Chalange;
    Ref<Text> _chalangeMoney;
    Ref<Object> _gridPool;
    Ref<Object> _vsParent;
    Ref<Object> _lineParent;
    Ref<Text> _matchLevel;
    Ref<Object> _moneyContent;
    Ref<Object> _cancelContent;
    Ref<Object> _getContent;
    std::vector<Ref<FightRewardItem>> _rewardImgList;
    std::vector<Ref<FightItem>> _roundOneList;
    std::vector<Ref<FightItem>> _roundTwoList;
    std::vector<Ref<FightItem>> _roundThreeList;
    std::vector<Ref<LineLightCtrl>> _lineOneList;
    std::vector<Ref<LineLightCtrl>> _lineTwoList;
    std::vector<Ref<LineLightCtrl>> _lineThreeList;
    int _initPlayerIndex = 0;
    Ref<FightItem> _playerFightItem;
    bool listening = false;
};

}  // namespace qm
