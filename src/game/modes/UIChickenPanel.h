// The collect-and-survive lobby: the player's card, the bag of equipment and weapon parts that earlier runs brought
// back, the start button, which launches the mode through the match start tip and fills the players-found counter
// while the tip waits, and the collect button, which hands the bag to the reward panel: free once a day, otherwise
// after a rewarded video.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardCardItem.h"
#include "game/framework/UIBase.h"

namespace qm {

class Message;
class SaveData;
class TakeUpEquipItem;

class UIChickenPanel : public UIBase {
public:
    static void Describe(Fields<UIChickenPanel>& fields);

    void OnEnter() override;

    /// Starts the mode; while a start of any mode is under way it starts nothing.
    void BeginClick();
    void CollectBtnClick();
    /// The tip's matching wait has begun: the counter fills to a hundred players.
    void StartToChickenModeMatch();
    /// Hands the whole bag to the reward panel.
    void GetCollectEquip();

    /// Cards that the reward panel shows at once.
    static constexpr int kBatch = 10;
    static constexpr int kPlayersFound = 100;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void CollectSlots();
    void InitPlayerInfo();
    void ShowCount(int count);
    void ShowMatching(bool matching);
    Routine InitNextFrame();
    Routine OpenRewardCardPanel();
    void HandOver(std::vector<RewardCardItem> cards);

    static constexpr int kFastPart = 80;
    static constexpr float kFastSeconds = 3;
    static constexpr float kSlowSeconds = 2;
    static constexpr float kBatchPause = 1;  // seconds

    Ref<Object> btn_Chalange;
    Ref<Object> _moneyContent;
    Ref<Object> _timerContent;
    Ref<Message> _playerMessage;
    Ref<Text> text_PlayerMatch;
    Ref<Image> img_MatchSlider;
    Ref<Object> btn_Collect;
    Ref<Object> _equipListParent;
    std::vector<Ref<TakeUpEquipItem>> _takeUpEquipList;
    Ref<Object> _adIcon;
    Tween fillTween;
    SaveData* save = nullptr;
    bool listening = false;
};

}  // namespace qm
