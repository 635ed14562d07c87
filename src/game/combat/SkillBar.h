// The battle's skill bar: a button for each skill that the player chose, and the night-vision button. A press on a
// ready button broadcasts `UseSkill` with its kind, and the parts that own the effects act on it; the bar only keeps
// time.
#pragma once

#include "engine/scene/Template.h"
#include "game/data/DataModel.h"

namespace qm {

class Image;
class SkillData;
class Text;
class TouchButton;

/// One button: its cooldown, and for a durative skill the time it lasts.
class SkillBase : public Component {
public:
    static void Describe(Fields<SkillBase>& fields);

    void SkillAction();
    /// Starts the cooldown of an instant skill that was just used.
    void ResetCd();
    void CancelSkill();
    /// Ends the cooldown at once.
    void ClearCD();
    /// Ends a lasting skill's use without the press that would close it, and starts its cooldown.
    void EndUse();

    Ref<Image> image_SkillCD;
    Ref<Text> text_SkillCD;
    float cd = 0;       // seconds
    float useTime = 0;  // seconds
    bool isReady = true;
    bool isUse = false;
    bool isSkillDurative = false;
    SkillTypeEnum skillType = SkillTypeEnum::None;
    float time = 0;      // seconds of cooldown passed
    float tempTime = 0;  // seconds of use passed

protected:
    void Start() override;
    void Update() override;

private:
    void Show(float fill, const std::string& text) const;
    void HideCancel();
};

class SkillManager : public Component {
public:
    static void Describe(Fields<SkillManager>& fields);

    /// The bar of the battle scene; empty outside a battle.
    static inline Ref<SkillManager> Instance;

    void SetUpSkill(int slot, const SkillData& data);
    void SkillAction(int slot);
    void CancelSkill();
    void ClearCd();
    void ResetCd();
    /// The lasting skills in use, the night-vision button among them, stop where they are.
    void EndDurativeSkills();
    void InitNightVisionSkill();

    Asset<Template> skillPrefab;
    std::vector<Ref<SkillBase>> list_SKill;
    Ref<Object> skillContent;
    Vec2 CellSize{110, 110};
    Vec2 Spacing{16, 0};
    Ref<SkillBase> NightVisionSkill;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    static constexpr float kNightVisionCd = 30;   // seconds
    static constexpr float kNightVisionUse = 10;  // seconds
};

}  // namespace qm
