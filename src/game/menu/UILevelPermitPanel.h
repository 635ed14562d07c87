// The battle pass: a hundred levels in a recycling list, each with a reward on the free track and one on the high
// track. A level opens when the player reaches it, and each of its rewards can then be claimed once; the free gold
// asks for a video first. Rows hold nothing between showings: what they show is read from the save each time.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/data/RewardCardItem.h"
#include "game/framework/UIBase.h"

namespace qm {

class PaintItem;

/// One level of the pass.
class LevelPermit : public Component {
public:
    static void Describe(Fields<LevelPermit>& fields);

    /// Binds the claim buttons; once per row object.
    void Init();
    /// Shows level `index` + 1, drawing its rewards into the save the first time it is shown unlocked.
    void Fresh(int index);
    void FreeButtonClick();
    void HighButtonClick();
    /// Selects the stage numbered like the level, once the player's stage has reached it. Nothing binds it.
    void SelectStage() const;
    /// Stops the tattoo preview drawing while its panel is hidden.
    void HidePreview() const;

    bool IsBound() const { return bound; }
    int LevelID() const { return _levelID; }

private:
    struct Track {
        Ref<Image> icon;
        Ref<Object> open;
        Ref<Object> closed;
        Ref<Object> claimedMark;
        Ref<Text> count;
        Ref<Object> cardMark;
    };

    Track Free() const;
    Track High() const;
    void ShowLocked();
    void ShowUnlocked();
    static void ShowClosed(const Track& track, bool unlocked, bool claimed);
    void ShowReward(const Track& track, const RewardCardItem& card, bool high);
    void ShowTattoo(int id);
    void SetIcon(const Track& track, Asset<Sprite> sprite, bool isGun) const;
    /// Money and gold at once; anything else through the reward panel.
    static void Pay(const RewardCardItem& card);

    Ref<Image> _freeReward;
    Ref<Image> _highReward;
    Ref<Object> _freeButtonOpen;
    Ref<Object> _freeButtonClose;
    Ref<Object> _highButtonOpen;
    Ref<Object> _highButtonClose;
    /// Inside each closed state: what tells a claimed reward from a locked one.
    Ref<Object> _freeClaimed;
    Ref<Object> _highClaimed;
    Ref<Text> _levelUP;
    Ref<Text> _levelDown;
    Ref<Image> _exp;
    Ref<PaintItem> _tattoItem;
    Ref<Text> _freeCountText;
    Ref<Text> _highCountText;
    Ref<Object> _freeCardImg;
    Ref<Object> _highCardImg;
    Ref<Object> _adIcon;
    /// Canvas units: the width of most icons, and the height of a gun's, which is wide.
    float iconSize = 130;
    float gunIconHeight = 130;

    Asset<Sprite> templateIcon;
    RewardCardItem _rewardF;
    RewardCardItem _rewardH;
    int _levelID = 0;
    CardEnum _cardType = CardEnum::TATTO;
    int tID = 0;
    int _tattoID = 0;
    bool bound = false;
};

class UILevelPermitPanel : public UIBase {
public:
    static void Describe(Fields<UILevelPermitPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;

    /// Shows level `index` + 1 in the row; false, and nothing shown, for an index outside the pass.
    bool OnGetItemByIndex(LevelPermit& row, int index) const;
    /// Every row in view again.
    void Fresh() const;

    Ref<RecyclingList> List() const { return _rankReward_List; }

private:
    void Start() override;
    void Init();

    Ref<CanvasGroup> canvasGroup;
    Ref<RecyclingList> _rankReward_List;
    Ref<Object> btn_Back;
    Ref<Object> _closeButton;
    Ref<Object> _panel;
    Ref<Object> _seniorOpen;
    Ref<Object> _tattoLight;
};

}  // namespace qm
