// The level-up gift panel: it shows the gift of the first level just reached, a gun, a skill or a box. Guns and skills
// are granted when shown; a box opens in the reward panel when this one closes. Gifts of several levels follow one
// another.
#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"
#include "game/data/GeneralData.h"
#include "game/framework/UIBase.h"
#include "game/menu/GunShowcase.h"

namespace qm {

class NewPropItem;

class UILevelRewardPanel : public UIBase {
public:
    static void Describe(Fields<UILevelRewardPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;

private:
    void Awake() override;
    void Start() override;
    void InitSet();
    void ShowGun(const GunData& gun);
    void ShowSkill(const SkillData& skill);
    void ShowBox(int level);
    /// Four rows made from the first child of the rows' parent.
    void MakeRows(Vec2 at);
    Routine CloseEmpty();

    Ref<Object> btn_Close;
    Ref<Object> btn_Back;
    Ref<Object> btn_Receive;
    Ref<Object> _cardPanel;
    Ref<Text> _weaponName;
    Ref<Object> _propItemParent;
    Ref<Text> _tipsText;
    Ref<Object> _weaponImg;
    Ref<Image> _skillImg;
    Ref<Image> _boxImg;
    std::optional<GunData> _newGunData;
    std::optional<SkillData> _newSkillData;
    std::vector<Ref<NewPropItem>> propItemList;
    Ref<RawImage> _weaponView;
    /// The gun gift's 3D model, made for one showing; its camera's picture shows in the view.
    GunShowcase showcase{nullptr, nullptr};
    std::optional<LevelGiftData> _thisGiftData;
};

}  // namespace qm
