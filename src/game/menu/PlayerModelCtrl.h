// The soldier who stands behind the menu panels with the player's main gun, before one of several backdrops.
// `PlayerModelCtrl` keeps him in step with the menus: the backdrop, the gun in his hands and how he holds it, whether
// he shows at all, and his turn when the player drags over him. `SelectWeaponItem` is one row of the home tab's gun
// choice list: an owned gun with its heat, which a tap makes the main or the second gun.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "game/data/ArmoryData.h"
#include "game/data/DataModel.h"

namespace qm {

class Animator;
class Image;
class Text;

class PlayerModelCtrl : public Component {
public:
    static void Describe(Fields<PlayerModelCtrl>& fields);

    /// The value of the animator's "State" that holds this gun.
    static int HoldStateOf(const GunData& gun, int previous);

    void ChangeMainWeapon(GunData gun);
    void PlayerRotate(Vec3 angles);
    void OpenCloseLight(bool isOpen);
    void ChangeSceneModel(GameEnum mode);

    /// The backdrop shown; none before the model starts.
    Ref<Object> ShownScene() const { return shownScene; }
    Ref<Object> ShownWeapon() const { return _mainWeapon; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool on);
    void RandomScene();
    void ShowScene(const std::function<bool(Object&)>& chosen);

    Ref<Object> _playerModel;
    Ref<Animator> _thisAnim;
    Ref<Object> _weaponContent;
    Ref<Object> _mainWeapon;
    std::vector<Ref<Object>> _sceneArr;
    Ref<Object> _nowSceneLight;
    Ref<Object> shownScene;
    int _playerAnimState = 0;
};

class SelectWeaponItem : public Component {
public:
    static void Describe(Fields<SelectWeaponItem>& fields);

    void Init(const GunData& gun, bool isMain);
    void ClickWeapon();

    int GunID = 0;
    bool IsMainWeapon = true;

protected:
    void Start() override;

private:
    Ref<Text> text_GunName;
    Ref<Image> image_Weapon;
    Ref<Object> btn_Click;
    Ref<Image> _arrows;
    Ref<Text> _HotAttack;
    Color coldColor{0.37f, 0.86f, 0.48f, 1};
    Color hotColor{1, 0.3f, 0.3f, 1};
    GunData data;
};

/// Shows a gun's heat on a text and its arrows, as a gun slot and a choice row both do.
void ShowHeat(int wastage, const Ref<Text>& text, const Ref<Image>& arrows, Color cold, Color hot);

}  // namespace qm
