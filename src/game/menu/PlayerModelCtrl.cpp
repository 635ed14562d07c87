/*
 * Keeps the menu's soldier, his gun and his backdrop in step with the save and with broadcast
 * events. Start picks a backdrop, hides the soldier and the light if a match mode is already on,
 * and puts the saved main gun in his hands; after that the events bound in Listen drive the same
 * methods. The gun, the hold state and the backdrop's light stay in members between events. A
 * choice row only writes its gun into the profile and broadcasts that the choice is made; it never
 * calls the model itself.
 */
#include "game/menu/PlayerModelCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/MenuRules.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(PlayerModelCtrl);
QM_COMPONENT(SelectWeaponItem);

namespace {

constexpr const char* kSceneLight = "灯光";
constexpr const char* kStateParameter = "State";

struct NamedHold {
    const char* gunName;
    int state;
};
// These hold otherwise than their kind.
constexpr std::array<NamedHold, 4> kNamedHolds{{{"ShotGun6", 2}, {"SMG3", 2}, {"SMG8", 1}, {"RPG", 3}}};

std::optional<int> HoldOfType(WeaponTypeEnum type) {
    switch (type) {
        case WeaponTypeEnum::Psitol:
            return 3;
        case WeaponTypeEnum::Submachine:
            return 0;
        case WeaponTypeEnum::Rifle:
            return 4;
        case WeaponTypeEnum::Sniper:
            return 2;
        case WeaponTypeEnum::ShotGun:
            return 1;
    }
    // An unlisted type gives no state, which makes HoldStateOf keep the previous hold.
    return std::nullopt;
}

}  // namespace

void ShowHeat(int wastage, const Ref<Text>& text, const Ref<Image>& arrows, Color cold, Color hot) {
    const menu::HeatLook look = menu::HeatOf(wastage, cold, hot);
    if (arrows) arrows->SetColor(look.arrowColor);
    // The arrows are coloured before this return, so a slot without a text still shows its heat.
    if (!text) return;
    text->Owner().SetActive(true);
    text->SetText(look.text);
    text->SetColor(look.textColor);
}

void PlayerModelCtrl::Describe(Fields<PlayerModelCtrl>& fields) {
    fields.Require("_playerModel", &PlayerModelCtrl::_playerModel);
    fields.Add("_thisAnim", &PlayerModelCtrl::_thisAnim);
    fields.Require("_weaponContent", &PlayerModelCtrl::_weaponContent);
    fields.Add("_sceneArr", &PlayerModelCtrl::_sceneArr);
}

// The name is checked before the type: a gun named "RPG" gets 3 whatever its type, while a rifle
// that is not in the table gets 4.
int PlayerModelCtrl::HoldStateOf(const GunData& gun, int previous) {
    for (const NamedHold& hold : kNamedHolds) {
        if (gun.GunName == hold.gunName) return hold.state;
    }
    return HoldOfType(gun.WeaponTypeEnum).value_or(previous);
}

void PlayerModelCtrl::OnEnable() { Listen(true); }

void PlayerModelCtrl::OnDisable() { Listen(false); }

// One list serves both adding and removing, so a listener added here is also removed on disable.
// The calls need the qm:: prefix because this member hides the free function of the same name.
void PlayerModelCtrl::Listen(bool on) {
    using P = PlayerModelCtrl;
    qm::Listen(on, EventTypeEnum::PlayerModelChangeMainWeapon, CallBack<GunData>::Of<&P::ChangeMainWeapon>(*this));
    qm::Listen(on, EventTypeEnum::PlayerRotate, CallBack<Vec3>::Of<&P::PlayerRotate>(*this));
    qm::Listen(on, EventTypeEnum::MainSceneLightOpenOrClose, CallBack<bool>::Of<&P::OpenCloseLight>(*this));
    qm::Listen(on, EventTypeEnum::ChangeMainSceneMode, CallBack<GameEnum>::Of<&P::ChangeSceneModel>(*this));
}

void PlayerModelCtrl::Start() {
    // Must come before the light is switched, since choosing a backdrop is what sets
    // _nowSceneLight.
    RandomScene();
    const GameManager& state = GameManager::Instance();
    if (state.IsMatching || state.IsRankMatching || state.IsChickenMode || state.IsTaskMode || state.IsStageMode) {
        OpenCloseLight(false);
    }
    if (const GunData* gun = MediumManager::Instance().FindGun(SaveData::Instance().PlayerData.value().MainWeapon))
        ChangeMainWeapon(*gun);
}

void PlayerModelCtrl::RandomScene() {
    if (_sceneArr.empty()) return;
    const int drawn = Random.Range(0, static_cast<int>(_sceneArr.size()));
    int index = 0;
    // The counter relies on ShowScene asking once per backdrop in list order, so only the one
    // whose turn equals the drawn number answers true.
    ShowScene([&index, drawn](Object&) { return index++ == drawn; });
}

// Hides each backdrop that the test refuses. shownScene and _nowSceneLight change only when one is
// accepted; if none is, both keep their earlier values.
void PlayerModelCtrl::ShowScene(const std::function<bool(Object&)>& chosen) {
    for (const Ref<Object>& scene : _sceneArr) {
        if (!scene) continue;
        const bool shown = chosen(*scene);
        scene->SetActive(shown);
        if (!shown) continue;
        shownScene = scene;
        _nowSceneLight = scene->Find(kSceneLight);
    }
}

void PlayerModelCtrl::OpenCloseLight(bool isOpen) {
    if (_nowSceneLight) _nowSceneLight->SetActive(isOpen);
    _playerModel->SetActive(isOpen);
    // The hold state is sent again with each switch, so the animator has the value that fits the
    // gun now in hand.
    if (_thisAnim) _thisAnim->SetFloat(kStateParameter, static_cast<float>(_playerAnimState));
}

void PlayerModelCtrl::ChangeMainWeapon(GunData gun) {
    if (_mainWeapon) {
        // The objects under _weaponContent carry the gun names, so an equal name means this gun is
        // already in his hands.
        if (_mainWeapon->Name() == gun.GunName) return;
        _mainWeapon->SetActive(false);
    }
    // A gun without an object here leaves his hands empty and _mainWeapon null. The hold state
    // below still follows the new gun, and the next change has nothing to hide.
    _mainWeapon = _weaponContent->Find(gun.GunName);
    if (_mainWeapon) _mainWeapon->SetActive(true);
    _playerAnimState = HoldStateOf(gun, _playerAnimState);
    if (_thisAnim) _thisAnim->SetFloat(kStateParameter, static_cast<float>(_playerAnimState));
}

// The angles are a step added to the present turn, not a target. Multiplying on the right applies
// them in the model's own axes.
void PlayerModelCtrl::PlayerRotate(Vec3 angles) { Owner().SetLocalRotation(Owner().LocalRotation() * Euler(angles)); }

void PlayerModelCtrl::ChangeSceneModel(GameEnum mode) {
    // Backdrops are found by the name of their mode, and these two modes borrow another's:
    // multiplayer shows the zombie one, survival the single-player one.
    if (mode == GameEnum::MULTIPLAY_MODE) mode = GameEnum::ZOMBIE_MODE;
    if (mode == GameEnum::SURVIVAL_MODE) mode = GameEnum::SINGLE_MODE;
    const std::string name = EnumName(mode);
    ShowScene([&name](Object& scene) { return scene.Name() == name; });
}

void SelectWeaponItem::Describe(Fields<SelectWeaponItem>& fields) {
    fields.Add("text_GunName", &SelectWeaponItem::text_GunName);
    fields.Add("image_Weapon", &SelectWeaponItem::image_Weapon);
    fields.Add("btn_Click", &SelectWeaponItem::btn_Click);
    fields.Add("_arrows", &SelectWeaponItem::_arrows);
    fields.Add("_HotAttack", &SelectWeaponItem::_HotAttack);
    fields.Add("coldColor", &SelectWeaponItem::coldColor);
    fields.Add("hotColor", &SelectWeaponItem::hotColor);
}

void SelectWeaponItem::Start() {
    // A row without a button of its own takes the tap on its whole object.
    Object& button = btn_Click ? *btn_Click : Owner();
    UIEventListener::GET(button).OnClick.Add(this, [this](Object&) { ClickWeapon(); });
}

void SelectWeaponItem::Init(const GunData& gun, bool isMain) {
    data = gun;
    IsMainWeapon = isMain;
    GunID = gun.ID;
    if (text_GunName) text_GunName->SetText(gun.ShowName);
    const Asset<Sprite> picture = MediumManager::Instance().GetGunSprite(gun.GunName);
    if (image_Weapon && picture) {
        image_Weapon->SetSprite(picture);
        image_Weapon->SetColor(kWhite);
    }
    const PlayerData& player = SaveData::Instance().PlayerData.value();
    const auto& owned = SaveData::Instance().SaveGunDataDic;
    const SaveGunData* saved = owned ? owned->Find(gun.ID) : nullptr;
    // A row shows only for a gun that the save marks as owned and that fills neither slot, so the
    // same gun cannot be picked for both. The heat is read only for a shown row, because saved may
    // be null otherwise.
    const bool shown = saved && saved->GunHave != 0 && gun.ID != player.MainWeapon && gun.ID != player.SubWeapon;
    Owner().SetActive(shown);
    if (shown) ShowHeat(saved->Wastage, _HotAttack, _arrows, coldColor, hotColor);
}

void SelectWeaponItem::ClickWeapon() {
    AudioManager::Instance().PlaySound(AudioType::equip);
    PlayerData& player = SaveData::Instance().PlayerData.value();
    (IsMainWeapon ? player.MainWeapon : player.SubWeapon) = GunID;
    // Sent after the profile is written, so listeners already read the new gun. The last value
    // names the slot: 0 for the main gun, 1 for the second.
    EventCenter::Broadcast(EventTypeEnum::MainCloseSelectWeapon, false, IsMainWeapon ? 0 : 1);
}

}  // namespace qm
