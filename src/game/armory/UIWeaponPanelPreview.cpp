// The gun panel's previews, icon snapshots and tattoo page.
#include "engine/core/Files.h"
#include "game/armory/ArmoryRules.h"
#include "game/armory/UIWeaponPanel.h"
#include "game/data/GameDefines.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"

namespace qm {

namespace {

constexpr float kSnapshotDelay = 0.04f;  // seconds the previews are hidden before a snapshot
const Vec3 kPreviewAngles{0, -100, 0};
constexpr float kAsideX = 1000;    // where a gun being re-rendered stands, out of the main view
constexpr float kBacklogX = 2000;  // where a gun stands for its first icon

// Moves a preview sideways and keeps its depth; the height goes to zero.
void PlaceAt(Object& preview, float x) { preview.SetLocalPosition({x, 0, preview.LocalPosition().z}); }

}  // namespace

Ref<Weapon3DItem> UIWeaponPanel::PreviewOf(const std::string& gunName) const {
    const auto found = Weapon3DDic.find(gunName);
    return found == Weapon3DDic.end() ? nullptr : found->second;
}

// Builds a preview under the stage without entering it in Weapon3DDic, which is left to
// TakePreview. The object has to carry the gun's name, because SaveWeaponIcon compares it to
// decide whether a snapshot still belongs to the shown gun. Callers check Weapon3DParent first.
Object& UIWeaponPanel::MakePreview(const std::string& gunName) {
    const auto source = Resources::Require<Template>(GameDefines::PREFAB_DIRECTORY_GUNPREVIEW + gunName);
    Object& made = Instantiate(source, {.parent = Weapon3DParent});
    made.SetName(gunName);
    made.SetLocalAngles(kPreviewAngles);
    return made;
}

// Makes a gun's preview on first use and returns the same one from then on, so its material and
// position carry over between calls.
Weapon3DItem& UIWeaponPanel::TakePreview(const std::string& gunName) {
    if (const Ref<Weapon3DItem> preview = PreviewOf(gunName)) return *preview;
    Weapon3DItem& preview = MakePreview(gunName).GetOrAdd<Weapon3DItem>();
    Weapon3DDic[gunName] = &preview;
    return preview;
}

Ref<WeaponItem> UIWeaponPanel::CardOf(int gunID) const {
    for (const Ref<WeaponItem>& card : weaponItems)
        if (card->GunID == gunID) return card;
    return nullptr;
}

// Apart from the other previews, which a snapshot hides for a moment, and which would end these snapshots with them.
Routine UIWeaponPanel::MakeMissingIcons() {
    // A copy, because the loop is suspended for many frames.
    const std::vector<GunData> table = MediumManager::Instance().GetGunDatas();
    for (const GunData& gun : table) {
        // Tested anew for each gun, as the stage may go and icons or previews may appear during
        // the waits. A gun with a preview is left out because Show3DWeapon and
        // ClearOtherWeaponTatto start a snapshot of their own.
        if (!Weapon3DParent || Files::Exists(Weapon3DItem::IconPath(gun.GunName)) || PreviewOf(gun.GunName)) continue;
        Object& made = MakePreview(gun.GunName);
        backlogPreview = &made;
        made.SetParent(nullptr, Keep::World);
        made.Move({kBacklogX, 0, 0});
        const Ref<Weapon3DItem> preview = &made.GetOrAdd<Weapon3DItem>();
        // Its first frame frames the model.
        co_await NextFrame();
        if (!preview) continue;
        preview->SaveCamereRenderTexture(gun.GunName, true, CardOf(gun.ID), true);
        // Ends when the picture is taken, but also when the preview is destroyed or switched off,
        // since the routine would otherwise wait forever on that gun.
        co_await Until([preview] { return !preview || !preview->Owner().IsActive() || preview->snapshotsTaken > 0; });
        // These previews aren't kept: one is gone before the next is made.
        if (preview) preview->Owner().Destroy();
    }
}

void UIWeaponPanel::Show3DWeapon(int gunID) {
    const GunData* row = MediumManager::Instance().FindGun(gunID);
    if (!row || !Weapon3DParent) return;
    // Hidden before the new preview is looked up. If the same gun is shown again, it is switched
    // off here and on again below.
    if (Last_ShowWeapon) Last_ShowWeapon->Owner().SetActive(false);
    Weapon3DItem& preview = TakePreview(row->GunName);
    preview.Owner().SetActive(true);
    // Brings back a gun that ClearOtherWeaponTatto had parked at kAsideX.
    PlaceAt(preview.Owner(), 0);
    Last_ShowWeapon = &preview;
    if (Weapon3DImage) Weapon3DImage->texture = preview.Picture();
    StartRoutine(SetOpenObjDelay(Weapon3DParent, kSnapshotDelay, row->GunName));
}

// Hides the stage, waits, shows it and takes the snapshot. The name is taken by value because the
// caller's string may be gone after the wait, and tf is tested again because the stage may have
// been destroyed meanwhile.
Routine UIWeaponPanel::SetOpenObjDelay(Ref<Object> tf, float time, std::string name) {
    if (tf) tf->SetActive(false);
    co_await Seconds(time);
    if (tf) tf->SetActive(true);
    SaveWeaponIcon(name);
}

// The preview, the name and the card go together: a re-rendered gun's picture is stored under its own name and given
// to its own card, whatever the main weapon's snapshot does meanwhile.
void UIWeaponPanel::SaveWeaponIcon(const std::string& name) {
    // Looked up at the first snapshot and kept. The light goes off for the picture and stays off
    // until OpenWeaponLight is called.
    if (!_weapon3dLight && Weapon3DParent) _weapon3dLight = Weapon3DParent->FindBelow("Directional Light");
    if (_weapon3dLight) _weapon3dLight->SetActive(false);
    MediumManager& hub = MediumManager::Instance();
    const Ref<WeaponItem> clearing = hub.ClearWeaponItem;
    // The gun being cleared of its tattoo goes first, but just for its own name; for another name
    // the code falls through to the main weapon.
    if (clearing && Other_ClearWeapon && clearing->Data().GunName == name) {
        Other_ClearWeapon->SaveCamereRenderTexture(name, true, clearing, true);
        return;
    }
    // Drops a late snapshot. If gun A is shown and gun B follows within the delay, A's routine
    // wakes to find B in Last_ShowWeapon and saves nothing, so B's picture can't end up as A's
    // icon.
    if (Last_ShowWeapon && Last_ShowWeapon->Owner().Name() == name)
        Last_ShowWeapon->SaveCamereRenderTexture(name, true, hub.SelectWeaponItem);
}

void UIWeaponPanel::FreshWeaponIcon() {
    if (const GunData* row = MediumManager::Instance().FindGun(GunID)) SaveWeaponIcon(row->GunName);
}

void UIWeaponPanel::OpenWeaponLight() {
    if (_weapon3dLight) _weapon3dLight->SetActive(true);
}

void UIWeaponPanel::ClearOtherWeaponTatto(int gunID) {
    const GunData* row = MediumManager::Instance().FindGun(gunID);
    if (!row || !Weapon3DParent) return;
    Weapon3DItem& preview = TakePreview(row->GunName);
    MediumManager& hub = MediumManager::Instance();
    // Reset before the search, so that a gun without a card doesn't inherit the card of the gun
    // cleared before it.
    hub.ClearWeaponItem = nullptr;
    for (const Ref<WeaponItem>& card : weaponItems)
        if (card->GunID == gunID) hub.ClearWeaponItem = card;
    preview.Owner().SetActive(true);
    Other_ClearWeapon = &preview;
    PlaceAt(preview.Owner(), kAsideX);
    StartRoutine(SetOpenObjDelay(Weapon3DParent, kSnapshotDelay, row->GunName));
    // Still in time for the picture: the routine started above waits kSnapshotDelay before it
    // takes the snapshot.
    preview.SetMat(nullptr);
}

// Puts the saved tattoo and offsets on the preview. Going through the same setters as the player's
// input also moves the sliders, and since the values equal the saved ones, nothing in the save
// changes.
void UIWeaponPanel::ShowGunTattoo() {
    SaveGunData* gun = ShownGun();
    if (!gun || !Last_ShowWeapon) return;
    if (gun->Tatto.empty()) {
        Last_ShowWeapon->SetMat(nullptr);
    } else {
        SetSelectObjTexture(gun->Tatto, gun->TattoID);
    }
    SetSliderValueX(gun->XValue);
    SetSliderValueY(gun->YValue);
}

// Scrolls the list to the gun's tattoo while the page is open; a negative id means there is none
// to go to. With id 7 and 5 entries, the call does nothing unless jump is set, which skips the
// count test.
void UIWeaponPanel::FollowTattoo(bool jump) {
    const SaveGunData* gun = ShownGun();
    if (!paintListView || !PaintingPage || !PaintingPage->IsActiveSelf() || !gun || gun->TattoID < 0) return;
    if (jump || gun->TattoID < paintListView->Count()) paintListView->JumpTo(gun->TattoID);
}

void UIWeaponPanel::SetPaintPage(bool state) {
    AudioManager::Instance().PlaySound(AudioType::click);
    // The page must be active before FollowTattoo, which does nothing on a closed one.
    if (PaintingPage) PaintingPage->SetActive(state);
    if (state) FollowTattoo(true);
}

void UIWeaponPanel::SetUpPaintList() {
    if (!paintListView) return;
    const int count = static_cast<int>(Made(SaveData::Instance().SaveTattoDataList).size());
    paintListView->Show<PaintItem>(this, count, [](PaintItem& card, int index) {
        // Fetched at each call instead of captured, so a card shows the list as it is then, and an
        // index beyond its end is ignored.
        const std::vector<int>& tattoos = Made(SaveData::Instance().SaveTattoDataList);
        if (index < 0 || index >= std::ssize(tattoos)) return;
        if (!card.IsInitialised()) card.Init();
        card.Fresh(armory::TattooTextureName(tattoos[static_cast<size_t>(index)]), index, false);
    });
}

void UIWeaponPanel::FreshNowShowPaint() {
    if (paintListView) paintListView->Refresh();
}

// Shows a tattoo on the main weapon and saves it. An empty name strips the preview and leaves the
// save as it was. Name and id are written together, and not at all if the id is already the gun's.
void UIWeaponPanel::SetSelectObjTexture(std::string name, int id) {
    if (!Last_ShowWeapon) return;
    if (name.empty()) {
        Last_ShowWeapon->SetMat(nullptr);
        return;
    }
    Last_ShowWeapon->SetMat(PaintItem::LoadTexture(name));
    SaveGunData* gun = ShownGun();
    if (gun && gun->TattoID != id) {
        gun->Tatto = name;
        gun->TattoID = id;
    }
}

// Serves both the slider and the saved value. A slider that already stands at the value is left
// alone, so a call that came from the slider doesn't set it again.
void UIWeaponPanel::SetSliderValueX(float value) {
    if (Last_ShowWeapon) Last_ShowWeapon->SetXYOffset(true, value);
    if (XSlider && XSlider->Value() != value) XSlider->SetValue(value);
    if (SaveGunData* gun = ShownGun(); gun && gun->XValue != value) gun->XValue = value;
}

void UIWeaponPanel::SetSliderValueY(float value) {
    if (Last_ShowWeapon) Last_ShowWeapon->SetXYOffset(false, value);
    if (YSlider && YSlider->Value() != value) YSlider->SetValue(value);
    if (SaveGunData* gun = ShownGun(); gun && gun->YValue != value) gun->YValue = value;
}

}  // namespace qm
