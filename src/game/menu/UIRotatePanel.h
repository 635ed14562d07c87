// The lucky wheel: eight reward cards on a turntable and a row of extra prizes. A spin costs gold, is free for a new
// player, or is paid by a video; the card under the pointer when the wheel stops goes to the reward panel, and the
// emptied sector is refilled by the player's pick among freshly rolled extra prizes.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/menu/AwardItem.h"

namespace qm {
namespace wheel {
/// A spin: each frame the turntable turns about its z axis by a turn that runs down evenly from the first.
Routine TurnDown(Ref<Object> turntable, float firstTurn);
}  // namespace wheel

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
