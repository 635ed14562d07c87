// The player's weapon holder in a battle: which gun or thrown item is in the hands, the switches between them, the
// crosshair and ammunition count, and the freeze of the player's weapon.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataModel.h"
#include "game/framework/EventCenter.h"

namespace qm {

class GunScript;

class WeaponManager : public Component {
public:
    static void Describe(Fields<WeaponManager>& fields);
    static inline Ref<WeaponManager> Instance;

    void UseSkill(SkillTypeEnum skillType);
    void ChangeGunButton(bool changeWeapon);
    /// Ignored while a switch is under way.
    void ChangeWeapon(Ref<Object> nextWeapon);
    Routine DelayChangeWeapon(Ref<Object> nextWeapon);
    /// The quit path: hides the HUD, takes control away and asks whether to leave.
    void SceneChange();
    void Freeze(float delay);
    Routine UnFreeze(float delay);
    void CrossHairUp();
    void CrossHairChangeColor();
    void FreshCrossHairShow();
    void SetGunSkin();
    /// Every respawn and revive after the first spawn.
    void UnlockDebuff();

    /// The gun logic of the weapon in the hands, if it is a gun.
    Ref<GunScript> NowGun() const;

    bool isChanging = false;
    Ref<Object> _weaponsParent;
    Ref<Object> nowSelectWeapon;
    Ref<Object> lastSelectWeapon;
    Ref<Object> MainWeapon;
    Ref<Object> SubWeapon;
    Ref<Object> Grenade;
    Ref<Object> FireBomb;
    Ref<Object> FreezeBomb;
    Ref<Object> Smoke;
    int nowEquipWeaponID = 0;
    Ref<Text> bulletNumber;
    bool _isFreezed = false;
    Ref<Image> CrossHair;
    Asset<Sprite> _pistolHair;
    Asset<Sprite> _shotgunHair;
    Asset<Sprite> _snipeHair;
    Asset<Sprite> _riflerHair;
    float crossHairScale = 1;
    float redTimer = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    void ShowAmmo() const;
    void EaseCrossHair(float dt);
    void SetWeaponLive(const Ref<Object>& weapon, bool live) const;
    void ThawWeapons();
    bool HoldsGun() const;
    void ShowTouchHud(bool shown) const;
    /// The battle is over or control is taken away: the keys do nothing.
    static bool ControlOff();

    bool listening = false;
    /// Weapons whose clips and logic a freeze stopped.
    std::vector<Ref<Object>> frozenWeapons;
    static constexpr float kMaxCrossHairScale = 1.3f;
    static constexpr float kCrossHairStep = 0.15f;
    static constexpr float kRedSeconds = 0.1f;
};

}  // namespace qm
