/*
 * Runs the timers behind the battle's skill buttons and turns key presses into `UseSkill`
 * broadcasts. SkillManager polls the slot keys and calls SkillAction on the button at the same
 * index in list_SKill, so buttons have to be set up in slot order. A SkillBase moves between
 * ready, in use and cooling down through isReady and isUse: an instant skill goes from press to
 * cooldown in one call, while a durative one first counts its use in Update. The effects belong to
 * the listeners, so a use that ends without a broadcast leaves its effect for the caller to stop.
 */
#include "game/combat/SkillBar.h"

#include "engine/controls/Controls.h"
#include "engine/controls/TouchControls.h"
#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"
#include "game/data/MediumManager.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(SkillBase);
QM_COMPONENT(SkillManager);

namespace {

// The index is the slot: Z fires the first entry of list_SKill, X the second and C the third. A
// button set up beyond these gets no key.
constexpr std::array<Key, 3> kSlotKeys{Key::Z, Key::X, Key::C};

void Broadcast(SkillTypeEnum type) { EventCenter::Broadcast(EventTypeEnum::UseSkill, type); }

}  // namespace

void SkillBase::Describe(Fields<SkillBase>& fields) {
    fields.Add("image_SkillCD", &SkillBase::image_SkillCD);
    fields.Add("text_SkillCD", &SkillBase::text_SkillCD);
}

void SkillBase::Start() {
    time = cd;
    tempTime = 0;
}

void SkillBase::Show(float fill, const std::string& text) const {
    if (image_SkillCD) image_SkillCD->SetFill(fill);
    if (text_SkillCD) text_SkillCD->SetText(text);
}

void SkillBase::HideCancel() {
    if (const Ref<Object> cancel = Owner().FindBelow("Cancel")) cancel->SetActive(false);
}

// Cooldown counts up in time and use in tempTime, while the label shows what is left: with cd 30
// and time 12 the fill is 0.6 and the text 18.0. A durative skill stays isReady during its use, so
// the two blocks do not compete for the label.
void SkillBase::Update() {
    const float dt = Time::Delta();
    if (!isReady) {
        time += dt;
        Show(cd > 0 ? 1 - time / cd : 0, Format("{:.1f}", cd - time));
        if (time > cd) {
            time = 0;
            isReady = true;
            Show(0, "");
        }
    }
    if (isSkillDurative && isUse) {
        tempTime += dt;
        if (text_SkillCD) text_SkillCD->SetText(Format("{:.1f}", useTime - tempTime));
        if (tempTime > useTime) {
            Broadcast(skillType);  // the second broadcast ends the effect
            time = 0;
            tempTime = 0;
            isReady = false;
            isUse = false;
            if (text_SkillCD) text_SkillCD->SetText("");
        }
    }
}

void SkillBase::SkillAction() {
    // isUse is tested too because a durative skill stays ready while it runs; without it a second
    // press would broadcast again in the middle of the use.
    if (!isReady || isUse) return;
    // Set before the broadcast, because ResetCd does nothing when isUse is false. A listener that
    // cancels the skill during the broadcast therefore also prevents the cooldown.
    isUse = true;
    if (isSkillDurative) {
        tempTime = 0;
        Broadcast(skillType);
        return;
    }
    Broadcast(skillType);
    ResetCd();
}

// The clock starts from nothing, or the first cooldown after the button came up would be over at once.
void SkillBase::ResetCd() {
    // SkillAction has already cleared isUse by the time a thrown item calls this through
    // SkillManager, so that later call does not start the cooldown over.
    if (!isUse || isSkillDurative) return;
    time = 0;
    isReady = false;
    isUse = false;
    HideCancel();
}

// Drops the use with neither a broadcast nor a cooldown; time and isReady stay as they were.
void SkillBase::CancelSkill() {
    if (!isUse) return;
    isUse = false;
    HideCancel();
}

void SkillBase::ClearCD() {
    time = 0;
    isReady = true;
    Show(0, "");
}

// Nothing is broadcast here, so the caller has to stop the effect itself, as
// WeaponManager::UnlockDebuff does for night vision.
void SkillBase::EndUse() {
    if (!isSkillDurative || !isUse) return;
    isUse = false;
    tempTime = 0;
    time = 0;
    isReady = false;
    if (text_SkillCD) text_SkillCD->SetText("");
}

void SkillManager::Describe(Fields<SkillManager>& fields) {
    fields.Add("skillPrefab", &SkillManager::skillPrefab);
    fields.Add("skillContent", &SkillManager::skillContent);
    fields.Add("CellSize", &SkillManager::CellSize);
    fields.Add("Spacing", &SkillManager::Spacing);
    fields.Add("NightVisionSkill", &SkillManager::NightVisionSkill);
}

void SkillManager::Awake() {
    Instance = this;
    if (!skillContent) skillContent = &Owner();
    InitNightVisionSkill();
}

void SkillManager::OnDestroy() {
    // If another bar has taken Instance since, its registration must survive this one's end.
    if (Instance.Get() == this) Instance = nullptr;
}

void SkillManager::SetUpSkill(int slot, const SkillData& data) {
    if (!skillPrefab || !skillContent) return;
    Object& button = Instantiate(skillPrefab, {.parent = skillContent});
    button.SetActive(true);
    const Ref<SkillBase> skill = button.GetBelow<SkillBase>(Search::IncludeInactive);
    if (!skill) throw std::runtime_error(Format("the skill button '{}' has no SkillBase", button.Name()));
    // The place in the list comes from the order of calls; slot only chooses the key of the touch
    // button.
    list_SKill.push_back(skill);
    // Each button takes its own place, the first to the left of the middle, the next ones to its right.
    const int count = skillContent->ChildCount();
    if (const Ref<Rect> rect = button.Get<Rect>()) {
        rect->SetSize(CellSize);
        // The count already includes the new button. With cells 110 wide and a gap of 16, counts
        // of 1, 2 and 3 give x = -126, 0 and 126.
        rect->SetAnchoredPosition({(Spacing.x + CellSize.x) * static_cast<float>(count - 2), 0});
    }
    const SkillPropValue values = MediumManager::Instance().GetSkillPropValueByID(data.ID);
    skill->cd = values.cd;
    skill->skillType = data.SkillTypeEnum;
    if (data.SkillTypeEnum == SkillTypeEnum::NightVision) {
        skill->isSkillDurative = true;
        skill->useTime = values.duration;
    }
    if (const Ref<Object> icon = button.FindBelow("Icon")) {
        if (const Ref<Image> image = icon->Get<Image>())
            image->SetSprite(
                MediumManager::Instance().GetUISprite(SpriteAtlasEnum::SkillAtlas, EnumName(data.SkillTypeEnum)));
    }
    if (slot >= 0 && slot < std::ssize(kSlotKeys)) {
        if (const Ref<TouchButton> touch = button.GetBelow<TouchButton>(Search::IncludeInactive))
            touch->SetKey(kSlotKeys[static_cast<size_t>(slot)]);
    }
}

void SkillManager::Update() {
    for (size_t slot = 0; slot < kSlotKeys.size(); ++slot) {
        if (Controls::Button(kSlotKeys[slot]).WasPressed() && list_SKill.size() > slot)
            SkillAction(static_cast<int>(slot));
    }
    if (Controls::Button(Key::N).WasPressed() && NightVisionSkill) NightVisionSkill->SkillAction();
}

void SkillManager::SkillAction(int slot) {
    if (slot < 0 || slot >= std::ssize(list_SKill)) return;
    if (const Ref<SkillBase>& skill = list_SKill[static_cast<size_t>(slot)]) skill->SkillAction();
}

void SkillManager::CancelSkill() {
    for (const Ref<SkillBase>& skill : list_SKill)
        if (skill) skill->CancelSkill();
}

void SkillManager::ClearCd() {
    for (const Ref<SkillBase>& skill : list_SKill)
        if (skill) skill->ClearCD();
}

void SkillManager::ResetCd() {
    for (const Ref<SkillBase>& skill : list_SKill)
        if (skill) skill->ResetCd();
}

void SkillManager::EndDurativeSkills() {
    for (const Ref<SkillBase>& skill : list_SKill)
        if (skill) skill->EndUse();
    if (NightVisionSkill) NightVisionSkill->EndUse();
}

// Uses fixed times instead of the skill table that SetUpSkill reads. A press gives 10 seconds of
// use and then 30 of cooldown, so the button is ready again after about 40.
void SkillManager::InitNightVisionSkill() {
    if (!NightVisionSkill) return;
    NightVisionSkill->cd = kNightVisionCd;
    NightVisionSkill->isSkillDurative = true;
    NightVisionSkill->isReady = true;
    NightVisionSkill->useTime = kNightVisionUse;
    NightVisionSkill->skillType = SkillTypeEnum::NightVision;
}

}  // namespace qm
