/*
 * Shows a tattoo on a turning 3D model, drawn by the card's own camera into a texture, and lets
 * the player put it on or take it off. Init builds the picture once and moves the model's stage
 * out of the card. Fresh then sets the texture and finds the gun that wears the tattoo; the
 * buttons and ClearUse depend on that result. Putting on is done through an event, taking off
 * writes the save here, and both end by broadcasting refreshes.
 */
#include "game/armory/PaintItem.h"

#include "engine/render/Light.h"
#include "engine/scene/Tween.h"
#include "game/armory/ArmoryRules.h"
#include "game/data/GameDefines.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"

namespace qm {

QM_COMPONENT(PaintItem);

namespace {

const IVec2 kPictureSize{158, 260};
const Vec3 kFirstStage{0, -600, 0};  // far below the menu's world
constexpr float kStageSpacing = 10;  // metres between the cards' stages
constexpr float kSpinSeconds = 2;
constexpr float kLightIntensity = 0.7f;

}  // namespace

void PaintItem::Describe(Fields<PaintItem>& fields) {
    fields.Add("Icon_Paint", &PaintItem::Icon_Paint);
    fields.Add("Camera3D", &PaintItem::Camera3D);
    fields.Add("Item3D", &PaintItem::Item3D);
    fields.Add("mesh", &PaintItem::mesh);
    fields.Add("shader", &PaintItem::shader);
    fields.Add("btn_Use", &PaintItem::btn_Use);
    fields.Add("btn_Clear", &PaintItem::btn_Clear);
    fields.Add("Select", &PaintItem::Select);
    fields.Add("mainGunUsed", &PaintItem::mainGunUsed);
    fields.Add("text_GunName", &PaintItem::text_GunName);
}

Asset<Texture> PaintItem::LoadTexture(const std::string& name) {
    const std::string path = GameDefines::PREFAB_DIRECTORY_TATTO + name;
    // A name without a texture gives null instead of a load of a path that does not exist.
    return Resources::Exists<Texture>(path) ? Resources::Load<Texture>(path) : nullptr;
}

void PaintItem::Start() {
    if (btn_Use) UIEventListener::GET(*btn_Use).OnClick.Add(this, [this](Object&) { UseTatto(); });
    if (btn_Clear) UIEventListener::GET(*btn_Clear).OnClick.Add(this, [this](Object&) { ClearUse(); });
}

void PaintItem::OnEnable() {
    // Once detached, the stage no longer follows the card, so enabling, disabling and destroying
    // are each passed on by hand.
    if (stage) stage->SetActive(true);
}

void PaintItem::OnDisable() {
    if (stage) stage->SetActive(false);
}

void PaintItem::OnDestroy() {
    if (stage) stage->Destroy();
}

void PaintItem::MoveStageOut() {
    if (!Camera3D || !Camera3D->Owner().Parent()) return;
    stage = Camera3D->Owner().Parent();
    stage->SetParent(nullptr, Keep::Local);
    // Each stage takes the next place along x, so that one card's camera does not look at
    // another's model: a count of 2 puts it at (20, -600, 0).
    stage->SetLocalPosition(kFirstStage + Vec3(kStageSpacing * static_cast<float>(stagesMade++), 0, 0));
    stage->SetLocalScale(1);
    // The card may have been enabled or disabled before there was a stage, so the state is matched
    // once here.
    stage->SetActive(Owner().IsActive());
}

void PaintItem::Init() {
    initialised = true;
    MoveStageOut();
    if (mesh && shader) {
        // A material per card, so that the texture Fresh sets on it stays on this card's model.
        Asset<Material> material = MakeAsset<Material>(shader);
        material->SetFloat("_gaoguangdu", 0.3f);
        material->SetFloat("_tietuliangdu", 0.8f);
        mesh->SetMaterial(material);
    }
    Asset<RenderTexture> picture = MakeAsset<RenderTexture>(kPictureSize);
    // The icon and the camera share one render texture, which is how the model appears in the UI.
    if (Icon_Paint) Icon_Paint->texture = picture;
    if (Camera3D) Camera3D->target = picture;
    if (Item3D) {
        // A full relative turn ends where it began, so with linear easing the restart shows no
        // jump.
        TweenLocalAngles(Item3D, {0, 0, 360}, kSpinSeconds)
            .Relative()
            .SetEase(Ease::Linear)
            .SetLoops(kForever, LoopKind::Restart);
    }
}

void PaintItem::ShowTattoo(int tattooId, int nowID) {
    if (!initialised) Init();
    // `tattooId` chooses the picture while `nowID` is kept as the entry's id; `true` hides the
    // button for use and the wearer marks.
    Fresh(armory::TattooTextureName(tattooId), nowID, true);
}

void PaintItem::Fresh(std::string name, int nowID, bool isFirstGet) {
    tattoName = std::move(name);
    tattoID = nowID;
    if (mesh && mesh->SharedMaterial()) mesh->SharedMaterial()->SetTexture("_tietu", LoadTexture(tattoName));
    // Cleared before the early return, so that a card shown as a first gain holds no wearer from
    // an earlier use and ClearUse does nothing on it.
    usedgunID.reset();
    if (isFirstGet) {
        Show(Select, false);
        Show(mainGunUsed, false);
        Show(btn_Use, false);
        return;
    }
    usedgunID = armory::TattooWearer(Made(SaveData::Instance().SaveGunDataDic), nowID);
    // Use and selected are opposites: a tattoo that some owned gun wears cannot be put on again
    // from here.
    Show(btn_Use, !usedgunID);
    Show(Select, usedgunID.has_value());
    if (!usedgunID) {
        Show(mainGunUsed, false);
        return;
    }
    const GunData* row = MediumManager::Instance().FindGun(*usedgunID);
    if (text_GunName && row) text_GunName->SetText(row->ShowName);
    Show(mainGunUsed, SaveData::Instance().PlayerData->MainWeapon == *usedgunID);
}

void PaintItem::UseTatto() {
    AudioManager::Instance().PlaySound(AudioType::equip);
    // Comes before the refreshes, which ask others to redraw. usedgunID is set only in Fresh, so
    // ClearUse learns of a new wearer when this card is next refreshed.
    EventCenter::Broadcast(EventTypeEnum::SetSelectObjTexture, tattoName, tattoID);
    Show(Select, true);
    Show(btn_Use, false);
    EventCenter::Broadcast(EventTypeEnum::FreshAllShowPaint);
    EventCenter::Broadcast(EventTypeEnum::FreshMainWeaponIcon);
}

void PaintItem::ClearUse() {
    AudioManager::Instance().PlaySound(AudioType::click);
    if (!usedgunID) return;
    SaveGunData* wearer = Made(SaveData::Instance().SaveGunDataDic).Find(*usedgunID);
    if (!wearer) return;
    // Name and id are cleared together; TattooWearer looks at the id alone, so leaving it would
    // keep the gun counted as the wearer.
    wearer->Tatto.clear();
    wearer->TattoID = -1;
    Show(Select, false);
    Show(btn_Use, true);
    // The main weapon is cleared through the same event that puts a tattoo on, here with -1, and
    // its icon is refreshed; another gun is named by its id.
    if (*usedgunID == SaveData::Instance().PlayerData->MainWeapon) {
        EventCenter::Broadcast(EventTypeEnum::SetSelectObjTexture, std::string(), -1);
        EventCenter::Broadcast(EventTypeEnum::FreshMainWeaponIcon);
    } else {
        EventCenter::Broadcast(EventTypeEnum::ClearOtherWeaponTatto, *usedgunID);
    }
    // Sent last, when the save no longer lists the gun as wearer.
    EventCenter::Broadcast(EventTypeEnum::FreshAllShowPaint);
}

void ShowTattooLight(Ref<Object>& light, bool shown, LayerMask layers) {
    // The lamp is made on the first showing and kept in the caller's reference; hiding before that
    // makes none. `layers` counts only at that making, so a later call with other layers leaves
    // the lamp as it is.
    if (!light && shown) {
        Object& made = Object::Create("TattoLight");
        made.Add<Light>([layers](Light& lamp) {
            lamp.kind = Light::Kind::Directional;
            lamp.intensity = kLightIntensity;
            lamp.layers = layers;
        });
        light = &made;
    }
    Show(light, shown);
}

}  // namespace qm
