// The cards of the lucky wheel: a sector's card, which also serves as an extra prize, and two smaller prize views. Each
// shows a gun, skill, piece, part or tattoo and holds the card that opening it hands to the reward panel.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardCardItem.h"

namespace qm {

class PaintItem;
class UIRotatePanel;

namespace wheel {
/// Hands a card to the reward panel in its single-card form.
void HandOver(const RewardCardItem& card);
}  // namespace wheel

/// The card of one sector, or of one extra prize.
class AwardItem : public Component {
public:
    static void Describe(Fields<AwardItem>& fields);

    void Init(int index, const GunData& gun);
    void Init(int index, const SkillData& skill);
    void Init(int index, const EquipData& equip);
    void Init(int index, const WeaponEquipData& part);
    void Init(int index, int tattooId);
    /// Any card that the wheel makes.
    void Init(int index, const RewardCardItem& card);

    void OpenCard() const;
    /// Blank while concealed; otherwise shown and refilled from the card when one is given.
    void ConcealSprite(const RewardCardItem* card);
    void GetClick();
    /// Makes the card pickable, or not.
    void SetPickable(bool pickable);
    void PlayRefreshEffect() const;

    const RewardCardItem& Card() const { return _rewardCardItem; }
    bool isConceal = false;
    bool isLucency = false;

private:
    void Awake() override;
    void Start() override;
    void Fill(int index, CardEnum kind, const std::string& name, const char* ground, Color nameColor);
    void ShowIcon(const Asset<Sprite>& sprite, float width);
    void ShowCount(const char* count, bool mark);
    PaintItem* TattooPreview();

    Ref<Image> _rewardImg;
    /// Made in `_tattooSlot` from `tattooCard` at the first tattoo, as few cards ever show one.
    Ref<PaintItem> _tattoItem;
    Ref<Object> _tattooSlot;
    Asset<Template> tattooCard;
    Ref<Text> text_Name;
    Ref<Text> text_Debris;
    Ref<Object> _Icon;
    Ref<Image> _Reward;
    Ref<Object> btn_Choose;
    Ref<ParticleSystem> RefreshSpecialEffect;
    int _InitSize = 120;
    int _index = 0;
    Ref<UIRotatePanel> _uiRotate;
    RewardCardItem _rewardCardItem;
};

/// A smaller prize card, with the fills of the sector card but no count.
class PrizeAddItem : public Component {
public:
    static void Describe(Fields<PrizeAddItem>& fields);

    void Init(int index, const GunData& gun);
    void Init(int index, const SkillData& skill);
    void Init(int index, const EquipData& equip);
    void Init(int index, const WeaponEquipData& part);
    void OpenCard() const { wheel::HandOver(card); }

    bool isLucency = false;

private:
    void Start() override;
    void GetClick();
    void Fill(int index, const std::string& name, const Asset<Sprite>& sprite);

    Ref<Image> _rewardImg;
    Ref<Object> btn_Choose;
    Ref<Image> _Reward;
    Ref<Text> text_Name;
    int _index = 0;
    Ref<UIRotatePanel> _uiRotate;
    RewardCardItem card;
};

/// A prize slot with a select mark, a hot mark for tattoos and a frame for guns and skills.
class PrizeItem : public Component {
public:
    static void Describe(Fields<PrizeItem>& fields);

    void Init(int index, const GunData& gun);
    void Init(int index, const SkillData& skill);
    void Init(int index, const EquipData& equip);
    void Init(int index, const WeaponEquipData& part);
    void Init(int index, int tattooId);
    void Select(bool selected) const { Show(_select, selected); }
    void OpenCard() const { wheel::HandOver(card); }

private:
    void Fill(int index, const std::string& name, const Asset<Sprite>& sprite, bool framed);

    Ref<Object> _select;
    Ref<Object> _hot;
    Ref<Object> _frame;
    Ref<Image> _rewardImg;
    Ref<Text> text_Name;
    Ref<PaintItem> _tattoItem;
    int _index = 0;
    RewardCardItem card;
};

}  // namespace qm
