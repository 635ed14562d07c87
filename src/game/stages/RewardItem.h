// A reward cell of the end-of-battle screen: it draws a reward of the kind it is given, pops in after a delay, and
// hands the card over when the player collects.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardCardItem.h"

namespace qm {

class PaintItem;
class UICompletePanel;

class RewardItem : public Component {
public:
    static void Describe(Fields<RewardItem>& fields);

    void Init(CardEnum kind, int count, Ref<Object> effect, Ref<UICompletePanel> panel, float delay);
    /// The card that collecting hands to the menu.
    RewardCardItem Card() const;
    CardEnum Kind() const { return _cardEnum; }

private:
    void GetTattoCard();
    void GetEquipReward();
    void GetWeaponReward();
    void GetSkillReward();
    void GetWeaponEquipReward();
    /// `byParent` measures the gun pictures against the icon's parent.
    void ShowIcon(const Asset<Sprite>& sprite, bool byParent);
    Routine ShowThisReward();

    Ref<Text> _rewardName;
    Ref<Image> _rewardImg;
    Ref<Text> _numText;
    Ref<Object> _card;
    Ref<PaintItem> _paintItem;
    CardEnum _cardEnum = CardEnum::WEAPON;
    std::optional<GunData> _rewardGunData;
    std::optional<SkillData> _rewardSkillData;
    std::optional<WeaponEquipData> _rewardWeaponEquipData;
    std::optional<EquipData> _rewardEquipData;
    int _tID = 0;
    int _count = 1;
    Ref<Object> _effect;
    Ref<UICompletePanel> _uiPanel;
    float _showDelay = 0;
    /// The cell's own frame behind a tattoo, whose name is written in black.
    Asset<Sprite> _tattooFrame;
    Color _tattooColor = kWhite;
};

}  // namespace qm
