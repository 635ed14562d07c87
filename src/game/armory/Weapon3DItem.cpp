/*
 * Turns a gun's model into a picture and that picture into an icon. Start finds the camera below
 * the item and frames the model with it. A snapshot then turns the camera on, waits in a routine
 * for it to draw, hands the icon to MediumManager and perhaps to a card, writes the PNG and
 * announces the result by two events. The render target is picked when the snapshot is asked for,
 * so a preview that needs a picture of its own must call SetNewRenderTexture first.
 */
#include "game/armory/Weapon3DItem.h"

#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/App.h"
#include "game/armory/WeaponItem.h"
#include "game/data/MediumManager.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(Weapon3DItem);

namespace {

constexpr float kSwayAngle = 10;   // degrees each way
constexpr float kSwaySeconds = 2;  // one way
constexpr std::string_view kTattooLayer = "_ceng2";

}  // namespace

void Weapon3DItem::Describe(Fields<Weapon3DItem>& fields) {
    fields.Add("MyMat", &Weapon3DItem::MyMat);
    fields.Add("_itemCamera", &Weapon3DItem::_itemCamera);
    fields.Add("_isRotate", &Weapon3DItem::_isRotate);
    fields.Add("fill", &Weapon3DItem::fill);
}

std::string Weapon3DItem::IconFolder() { return App::Current().dataFolder + "/WeaponIcons"; }

std::string Weapon3DItem::IconPath(const std::string& gunName) { return IconFolder() + "/" + gunName + ".png"; }

void Weapon3DItem::Start() {
    if (const Ref<Object> camera = Owner().Find("Camera")) _itemCamera = camera->Get<Camera>();
    FrameModel();
}

void Weapon3DItem::Update() {
    if (!_isRotate || Owner().ChildCount() == 0) return;
    Owner().Child(0).RotateInWorld(kUp, Time::Delta() * kTurnSpeed);
}

Ref<Object> Weapon3DItem::Model() const { return Owner().ChildCount() > 0 ? &Owner().Child(0) : nullptr; }

Asset<RenderTexture> Weapon3DItem::Picture() const { return _itemCamera ? _itemCamera->target : nullptr; }

// Measures the model's meshes and fits an orthographic camera to them. Without a camera, a model
// or a mesh the camera stays as it was set up.
void Weapon3DItem::FrameModel() {
    const Ref<Object> model = Model();
    if (!_itemCamera || !model) return;
    Bounds bounds;
    // Bounds are gathered in the item's own space, so the framing does not depend on where the
    // item stands or how it is turned.
    const Mat4 toItem = glm::inverse(Owner().WorldMatrix());
    for (const Ref<MeshRenderer>& part : model->GetAllBelow<MeshRenderer>(Search::IncludeInactive))
        if (part->mesh) bounds.Add(part->mesh->bounds.Transformed(toItem * part->Owner().WorldMatrix()));
    if (bounds.IsEmpty()) return;
    Camera& camera = *_itemCamera;
    const Vec3 size = bounds.Size();
    camera.orthographic = true;
    // Half the height that the view must span: the gun's height, or its length along z divided by
    // the aspect, whichever needs more. A gun 0.3 high and 1 long at aspect 2 gives max(0.15,
    // 0.25) / 0.86, about 0.29.
    camera.orthographicSize = std::max(size.y / 2, size.z / 2 / camera.Aspect()) / fill;
    const float distance = size.x + 1;
    camera.nearClip = 0.05f;
    // The camera stands size.x + 1 from the centre, so the clip range reaches past the far side: a
    // width of 0.2 gives a distance of 1.2 and a far plane at 2.4.
    camera.farClip = distance + size.x + 1;
    camera.Owner().SetLocalPosition(bounds.Center() + Vec3(distance, 0, 0));
    camera.Owner().SetLocalAngles({0, -90, 0});
}

// Remembers the renderer's shared material, which SetXYOffset then works on; until this has found
// one, offsets are ignored.
void Weapon3DItem::SetMat(Asset<Texture> texture) {
    originalMat = MyMat ? MyMat->SharedMaterial() : nullptr;
    if (originalMat) originalMat->SetTexture(kTattooLayer, std::move(texture));
}

void Weapon3DItem::SetXYOffset(bool isX, float value) {
    if (!originalMat) return;
    const Vec2 offset = originalMat->GetTextureOffset(kTattooLayer);
    originalMat->SetTextureOffset(kTattooLayer, isX ? Vec2(value, offset.y) : Vec2(offset.x, value));
}

void Weapon3DItem::SaveCamereRenderTexture(std::string name, bool closeCamera, Ref<WeaponItem> card, bool clearing) {
    if (!_itemCamera) return;
    _itemCamera->Owner().SetActive(true);
    StartRoutine(SaveTexture(_itemCamera->target, std::move(name), closeCamera, card, clearing));
}

Routine Weapon3DItem::SaveTexture(Asset<RenderTexture> target, std::string name, bool closeCamera, Ref<WeaponItem> card,
                                  bool clearing) {
    const std::string path = IconPath(name);
    // The camera may have been turned on only just now, so the routine yields before it reads the
    // target.
    co_await Seconds(0.001f);
    Files::MakeFolder(IconFolder());
    Asset<Texture> picture = MakeAsset<Texture>(target ? target->Read() : Bitmap(IVec2(1)));
    Asset<Sprite> icon = Sprite::FromTexture(picture, name);
    MediumManager& hub = MediumManager::Instance();
    hub.AddGunSprites(name, icon);
    // The card may have been given another gun during the wait, so its name is checked before the
    // icon is set.
    if (card && card->Data().GunName == name) card->SetIcon(icon);
    if (clearing) {
        if (hub.ClearWeaponItem == card) hub.ClearWeaponItem = nullptr;
        Owner().SetActive(false);
    }
    // The icon is already in the hub, so a failed write costs only the file for the next run and
    // is logged.
    try {
        Files::WriteSafely(path, picture->Pixels().ToPng());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    if (closeCamera) {
        _itemCamera->Owner().SetActive(false);
    } else {
        RotateAround();
    }
    // Counted after a failed write as well, so that code waiting on the number goes on.
    ++snapshotsTaken;
    EventCenter::Broadcast(EventTypeEnum::OpenWeaponLight);
    EventCenter::Broadcast(EventTypeEnum::FreshMainContentWeapon);
}

Asset<RenderTexture> Weapon3DItem::SetNewRenderTexture() {
    if (!_itemCamera) return nullptr;
    const IVec2 size = _itemCamera->target ? _itemCamera->target->Size() : IVec2(256);
    _itemCamera->target = MakeAsset<RenderTexture>(size);
    return _itemCamera->target;
}

void Weapon3DItem::OpenCamera() {
    if (_itemCamera) _itemCamera->Owner().SetActive(true);
}

void Weapon3DItem::CloseCamera() {
    if (_itemCamera) _itemCamera->Owner().SetActive(false);
}

void Weapon3DItem::CloseLight() {
    if (_itemCamera && _itemCamera->Owner().ChildCount() > 0) _itemCamera->Owner().Child(0).SetActive(false);
}

// Puts a pivot between the item and the model and swings it from 10 to -10 degrees and back, four
// seconds for the round trip.
void Weapon3DItem::RotateAround() {
    const Ref<Object> model = Model();
    if (!model) return;
    Object& pivot = Object::Create("temp", &Owner());
    pivot.SetLocalPosition(kZero);
    model->SetParent(&pivot, Keep::Local);
    // The pivot takes the first place because Model() and Update work on child 0.
    pivot.SetSiblingIndex(0);
    pivot.SetLocalAngles({0, kSwayAngle, 0});
    TweenLocalAngles(&pivot, {0, -kSwayAngle, 0}, kSwaySeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopKind::Yoyo);
}

}  // namespace qm
