// The lucky wheel: eight reward cards on a turntable and a row of extra prizes. A spin costs gold, is free for a new
// player, or is paid by a video; the card under the pointer when the wheel stops goes to the reward panel, and the
// emptied sector is refilled by the player's pick among freshly rolled extra prizes.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardCardItem.h"
#include "game/framework/UIBase.h"

namespace qm {

class PaintItem;
class UIRotatePanel;

namespace wheel {
/// Hands a card to the reward panel in its single-card form.
void HandOver(const RewardCardItem& card);
/// A spin: each frame the turntable turns about its z axis by a turn that runs down evenly from the first.
Routine TurnDown(Ref<Object> turntable, float firstTurn);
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

class UIRotatePanel : public UIBase {
public:
    static void Describe(Fields<UIRotatePanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;

    void Get();
    void Free();
    void Rotate();
    void PrizeCut(const RewardCardItem& card);

    bool Spinning() const { return _isRotating; }
    bool CanSpin() const { return isChooseSkill && !_isRotating; }
    /// Whether the extra prizes are still to be rolled after a win.
    bool RefreshPending() const { return refreshPending; }
    const std::vector<Ref<AwardItem>>& Sectors() const { return _awardItemList; }
    const std::vector<Ref<AwardItem>>& Prizes() const { return _prizeAddItemList; }
    float TurntableAngle() const;

private:
    void Start() override;
    void OnDestroy() override;
    void InitSet();
    void initPrize();
    void Roll(AwardItem& card, int index);
    bool OwnsStarOneSkill() const;
    void ShowPrice();
    void SetSpinFaces(bool available);
    Routine waitToRotate(float firstTurn);
    void SpinEnded();
    Routine RefreshPrize();

    Ref<Object> btn_Close;
    Ref<Object> btn_Back;
    Ref<Image> btn_Get;
    Ref<Image> btn_Free;
    Ref<Object> _panel;
    Ref<Object> _RewardParent;
    Ref<Text> _goldBar;
    Ref<Object> _goldBarImage;
    Ref<Object> _Turntable;
    Ref<Object> _Prize;
    Asset<Sprite> _grayBtnSprite;
    Asset<Sprite> _getBtnInitSprite;
    Asset<Sprite> _freeBtnInitSprite;
    /// The label that asks for a pick while the extra prizes wait for one.
    Ref<Object> _pickHint;

    int whichReward = 0;
    std::vector<Ref<AwardItem>> _awardItemList;
    std::vector<Ref<AwardItem>> _prizeAddItemList;
    Ref<AwardItem> _selectAwardItem;
    Ref<Object> _tattoLight;
    bool _isRotating = false;
    bool isChooseSkill = false;
    bool refreshPending = false;
    RoutineHandle refresh;
    bool built = false;
};

}  // namespace qm
