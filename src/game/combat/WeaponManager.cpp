/*
 * Decides what the player holds and keeps the crosshair, ammo display and freeze state in step
 * with it. `UseSkill` broadcasts, the change key and finished throws all end in the
 * DelayChangeWeapon routine, which plays the put-away clip, swaps the active objects and updates
 * nowSelectWeapon, on which the other methods rely. Freeze and UnFreeze stop and restart the held
 * weapon, with frozenWeapons remembering those put away meanwhile. UnlockDebuff cuts through all
 * of this, stopping the routines and putting the player back to the main gun with no effects left.
 */
#include "game/combat/WeaponManager.h"

#include "engine/controls/Controls.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/TriggerVolumes.h"
#include "game/combat/Buffs.h"
#include "game/combat/GunScript.h"
#include "game/combat/NightVision.h"
#include "game/combat/SkillBar.h"
#include "game/data/MediumManager.h"
#include "game/framework/UIManager.h"

namespace qm {

QM_COMPONENT(WeaponManager);

void WeaponManager::Describe(Fields<WeaponManager>& fields) {
    fields.Add("_weaponsParent", &WeaponManager::_weaponsParent);
    fields.Add("Grenade", &WeaponManager::Grenade);
    fields.Add("FireBomb", &WeaponManager::FireBomb);
    fields.Add("FreezeBomb", &WeaponManager::FreezeBomb);
    fields.Add("Smoke", &WeaponManager::Smoke);
    fields.Add("bulletNumber", &WeaponManager::bulletNumber);
    fields.Add("CrossHair", &WeaponManager::CrossHair);
    fields.Add("_pistolHair", &WeaponManager::_pistolHair);
    fields.Add("_shotgunHair", &WeaponManager::_shotgunHair);
    fields.Add("_snipeHair", &WeaponManager::_snipeHair);
    fields.Add("_riflerHair", &WeaponManager::_riflerHair);
}

namespace {

/// No gun is carried without a save.
const PlayerData& Player() {
    static const PlayerData none;
    const std::optional<PlayerData>& saved = SaveData::Instance().PlayerData;
    return saved ? *saved : none;
}

// The pointer leads into MediumManager's table, so use it at once instead of keeping it; null
// means that no gun has this ID.
const GunData* GunRow(int gunID) {
    for (const GunData& row : MediumManager::Instance().GetGunDatas()) {
        if (row.ID == gunID) return &row;
    }
    return nullptr;
}

// Guns are found by name among the direct children of the parent, so each gun object must be named
// exactly like GunName in its row.
Ref<Object> GunNamed(const Ref<Object>& parent, int gunID) {
    const GunData* row = GunRow(gunID);
    if (!parent || !row) return nullptr;
    for (const Ref<Object>& child : parent->Children()) {
        if (child->Name() == row->GunName) return child;
    }
    return nullptr;
}

}  // namespace

void WeaponManager::Awake() { Instance = this; }

void WeaponManager::Start() {
    const PlayerData& player = Player();
    MainWeapon = GunNamed(_weaponsParent, player.MainWeapon);
    SubWeapon = GunNamed(_weaponsParent, player.SubWeapon);
    // The selected weapon and its ID must be set before FreshCrossHairShow, which picks the sprite
    // from nowEquipWeaponID, and both guns must be found before SetGunSkin.
    nowSelectWeapon = MainWeapon;
    nowEquipWeaponID = player.MainWeapon;
    lastSelectWeapon = SubWeapon;
    if (MainWeapon) MainWeapon->SetActive(true);
    FreshCrossHairShow();
    SetGunSkin();
    crossHairScale = 1;
    UIManager::Instance().PushPanel(UIPanelType::UIReadyPanel);
    listening = true;
    EventCenter::AddListener(EventTypeEnum::UseSkill, CallBack<SkillTypeEnum>::Of<&WeaponManager::UseSkill>(*this));
    EventCenter::AddListener(EventTypeEnum::CancelSkill, CallBack<bool>::Of<&WeaponManager::ChangeGunButton>(*this));
    _isFreezed = false;
}

void WeaponManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
    // Start adds the listeners, so an object destroyed before its Start has none to remove.
    if (!listening) return;
    EventCenter::RemoveListener(EventTypeEnum::UseSkill, CallBack<SkillTypeEnum>::Of<&WeaponManager::UseSkill>(*this));
    EventCenter::RemoveListener(EventTypeEnum::CancelSkill, CallBack<bool>::Of<&WeaponManager::ChangeGunButton>(*this));
}

// Without a battle object the controls stay on.
bool WeaponManager::ControlOff() {
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    return battle && (battle->disableControl || battle->IsGameFinished);
}

void WeaponManager::Update() {
    // A frozen player can neither change weapon nor pause, and the crosshair holds its size and
    // colour; the UnFreeze routine is what ends this.
    if (_isFreezed) return;
    ShowAmmo();
    if (!ControlOff()) {
        if (Controls::Button(Key::Q).WasPressed() && !isChanging) ChangeGunButton(true);
        if (Controls::Button("Pause").WasPressed()) SceneChange();
    }
    EaseCrossHair(Time::Delta());
}

// A gun shows its rounds and any other weapon clears the text; an object with neither script
// leaves the display as it is.
void WeaponManager::ShowAmmo() const {
    if (!bulletNumber || !nowSelectWeapon) return;
    if (const Ref<GunScript> gun = nowSelectWeapon->Get<GunScript>()) {
        bulletNumber->SetNumber(gun->currentAmmo);
    } else if (nowSelectWeapon->Get<WeaponScript>()) {
        bulletNumber->SetText("");
    }
}

void WeaponManager::EaseCrossHair(float dt) {
    if (crossHairScale > 1) {
        // Shrinks by 1 per second and stops at 1, so a scale of 1.5 is back to normal after half a
        // second.
        crossHairScale = std::max(crossHairScale - dt, 1.f);
        if (CrossHair) CrossHair->Owner().SetLocalScale(crossHairScale);
    }
    if (redTimer > 0) {
        redTimer -= dt;
        if (redTimer <= 0 && CrossHair) CrossHair->SetColor(kWhite);
    }
}

void WeaponManager::UseSkill(SkillTypeEnum skillType) {
    Ref<Object> item;
    switch (skillType) {
        case SkillTypeEnum::Grenade:
            item = Grenade;
            break;
        case SkillTypeEnum::Freeze:
            item = FreezeBomb;
            break;
        case SkillTypeEnum::Smoke:
            item = Smoke;
            break;
        case SkillTypeEnum::FireBomb:
            item = FireBomb;
            break;
        default:
            // Kinds that are not thrown, night vision among them, change nothing in the hands.
            return;
    }
    StartRoutine(DelayChangeWeapon(item));
}

// Also the listener for `CancelSkill`, whose false only cancels the skills. With true, anything in
// the hands other than the main gun, a throw item included, gives way to the main gun.
void WeaponManager::ChangeGunButton(bool changeWeapon) {
    if (!HoldsGun() && SkillManager::Instance) SkillManager::Instance->CancelSkill();
    if (!changeWeapon) return;
    StartRoutine(DelayChangeWeapon(nowSelectWeapon == MainWeapon ? SubWeapon : MainWeapon));
}

// A request made during a change is dropped, not queued.
void WeaponManager::ChangeWeapon(Ref<Object> nextWeapon) {
    if (!isChanging) StartRoutine(DelayChangeWeapon(nextWeapon));
}

// Traced for a throw from the main gun: the item comes out and lastSelectWeapon becomes the main
// gun; when the item asks for that gun back, the item is what is put away, and lastSelectWeapon
// stays as it was.
Routine WeaponManager::DelayChangeWeapon(Ref<Object> nextWeapon) {
    isChanging = true;
    float wait = 0;
    if (nowSelectWeapon) {
        if (const Ref<WeaponScript> weapon = nowSelectWeapon->Get<WeaponScript>()) {
            weapon->TakeDown();
            wait = GunScript::GetClipLength(weapon->animator, "TakeDown");
        }
    }
    co_await Seconds(wait);
    // Read after the wait, because UseSkill and ChangeGunButton start this routine without testing
    // isChanging, so another change may have swapped the weapon meanwhile.
    const Ref<Object> putAway = nowSelectWeapon;
    if (putAway) putAway->SetActive(false);
    // Comes after the put-away, so that a weapon exchanged for itself ends up active.
    if (nextWeapon) nextWeapon->SetActive(true);
    // Only a gun is gone back to, or a second throw skill would hand over from one item to the other for ever.
    if (putAway && (putAway == MainWeapon || putAway == SubWeapon)) lastSelectWeapon = putAway;
    isChanging = false;
    nowSelectWeapon = nextWeapon;
    const PlayerData& player = Player();
    nowEquipWeaponID = nextWeapon == MainWeapon ? player.MainWeapon : player.SubWeapon;
    FreshCrossHairShow();
    if (InitGameManager::instance) InitGameManager::instance->FreshChickenCollectEquipProp();
}

// No scene is loaded here: it opens the quit question. disableControl makes ControlOff true, which
// also keeps a running UnFreeze from bringing the touch controls back over the panel.
void WeaponManager::SceneChange() {
    ShowTouchHud(false);
    if (InitGameManager::instance) InitGameManager::instance->disableControl = true;
    UIManager::Instance().PushPanel(UIPanelType::UIQuitTipsPanel);
}

void WeaponManager::ShowTouchHud(bool shown) const {
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    if (battle && battle->TouchHUD) battle->TouchHUD->Owner().SetActive(shown);
}

bool WeaponManager::HoldsGun() const { return nowSelectWeapon == MainWeapon || nowSelectWeapon == SubWeapon; }

void WeaponManager::SetWeaponLive(const Ref<Object>& weapon, bool live) const {
    if (!weapon) return;
    // Speed 0 holds the clip at its current frame, and 1 lets it go on from there.
    if (const Ref<WeaponScript> held = weapon->Get<WeaponScript>(); held && held->animator)
        held->animator->SetSpeed(live ? 1.f : 0.f);
    // Only a gun's logic stops: an item enabled again would start its throw over.
    if (const Ref<GunScript> gun = weapon->Get<GunScript>()) gun->SetEnabled(live);
}

void WeaponManager::Freeze(float delay) {
    _isFreezed = true;
    SetWeaponLive(nowSelectWeapon, false);
    // One freeze bomb can call this several times, once for each of the player's colliders in its
    // sphere, so the weapon is listed only once. The list is needed because a change already under
    // way goes on during the freeze and can replace nowSelectWeapon.
    if (nowSelectWeapon && std::ranges::find(frozenWeapons, nowSelectWeapon) == frozenWeapons.end())
        frozenWeapons.push_back(nowSelectWeapon);
    ShowTouchHud(false);
    StartRoutine(UnFreeze(delay));
    EventCenter::Broadcast(EventTypeEnum::ShowOrHideFreezeEffect, true);
}

Routine WeaponManager::UnFreeze(float delay) {
    co_await Seconds(delay);
    _isFreezed = false;
    ThawWeapons();
    // After the end, or with the quit question up, the controls stay away.
    if (!ControlOff()) ShowTouchHud(true);
    EventCenter::Broadcast(EventTypeEnum::ShowOrHideFreezeEffect, false);
}

void WeaponManager::CrossHairUp() {
    // Each call adds a step up to the cap, and EaseCrossHair takes it off again over the next
    // frames.
    crossHairScale = std::min(crossHairScale + kCrossHairStep, kMaxCrossHairScale);
    if (CrossHair) CrossHair->Owner().SetLocalScale(crossHairScale);
}

void WeaponManager::CrossHairChangeColor() {
    if (CrossHair) CrossHair->SetColor(Color{1, 0, 0, 1});
    // A further call while the crosshair is red starts the time again instead of adding to it.
    redTimer = kRedSeconds;
}

void WeaponManager::FreshCrossHairShow() {
    const GunData* row = GunRow(nowEquipWeaponID);
    // An ID without a row leaves the last sprite in place.
    if (!row || !CrossHair) return;
    switch (row->WeaponTypeEnum) {
        case WeaponTypeEnum::Psitol:
            CrossHair->SetSprite(_pistolHair);
            break;
        case WeaponTypeEnum::Submachine:
        case WeaponTypeEnum::Rifle:
            CrossHair->SetSprite(_riflerHair);
            break;
        case WeaponTypeEnum::Sniper:
            CrossHair->SetSprite(_snipeHair);
            break;
        case WeaponTypeEnum::ShotGun:
            CrossHair->SetSprite(_shotgunHair);
            break;
    }
}

void WeaponManager::SetGunSkin() {
    const PlayerData& player = Player();
    const std::pair<Ref<Object>, int> guns[] = {{MainWeapon, player.MainWeapon}, {SubWeapon, player.SubWeapon}};
    for (const auto& [gun, id] : guns) {
        const auto& carried = SaveData::Instance().SaveGunDataDic;
        const SaveGunData* saved = carried ? carried->Find(id) : nullptr;
        // A gun that is missing, not saved or without a tattoo keeps the look it has.
        if (!gun || !saved || saved->Tatto.empty()) continue;
        // The search includes inactive objects because Start activates only the main gun.
        const Ref<MeshRenderer> renderer = gun->GetBelow<MeshRenderer>(Search::IncludeInactive);
        const Asset<Texture> tattoo = Resources::Load<Texture>("Prefabs/UI/Tatto/" + saved->Tatto);
        if (renderer && tattoo) renderer->OwnMaterial()->SetTexture("_ceng2", tattoo);
    }
}

void WeaponManager::UnlockDebuff() {
    // This also stops a pending UnFreeze or weapon change, so whatever they would have reset at
    // their end, namely _isFreezed, isChanging, the frozen weapons and the freeze effect, is reset
    // by hand below.
    StopRoutines();
    _isFreezed = false;
    if (nowSelectWeapon) nowSelectWeapon->SetActive(false);
    if (MainWeapon) MainWeapon->SetActive(true);
    isChanging = false;
    nowSelectWeapon = MainWeapon;
    nowEquipWeaponID = Player().MainWeapon;
    FreshCrossHairShow();
    ThawWeapons();
    SetWeaponLive(MainWeapon, true);
    EventCenter::Broadcast(EventTypeEnum::ShowOrHideFreezeEffect, false);
    if (const Ref<Object> body = Owner().Parent()) {
        if (const Ref<CustomEntityLogic> buffs = body->Get<CustomEntityLogic>()) buffs->RemoveAllBuff();
        // The effect is ended directly, because EndDurativeSkills below only stops the button's
        // timer and broadcasts nothing.
        if (const Ref<NightVision> vision = body->Get<NightVision>()) vision->CancelNightVision();
    }
    // With the id at 0, a death view that has not yet looked for the killer finds none and gives
    // the camera back.
    if (InitGameManager::instance) InitGameManager::instance->QPlayerUid = 0;
    if (const Ref<SkillManager>& bar = SkillManager::Instance) {
        bar->CancelSkill();
        // CancelSkill has already ended the uses in list_SKill, so this reaches the night-vision
        // button and starts its cooldown if it was in use. ClearCd goes through list_SKill alone,
        // so that cooldown keeps running.
        bar->EndDurativeSkills();
        bar->ClearCd();
    }
}

// A weapon that was frozen in the hands and put away since gets its clips and its logic back too.
void WeaponManager::ThawWeapons() {
    for (const Ref<Object>& weapon : frozenWeapons) SetWeaponLive(weapon, true);
    frozenWeapons.clear();
    SetWeaponLive(nowSelectWeapon, true);
}

// Null while a throw item or nothing is held, so callers have to test the result.
Ref<GunScript> WeaponManager::NowGun() const { return nowSelectWeapon ? nowSelectWeapon->Get<GunScript>() : nullptr; }

}  // namespace qm
