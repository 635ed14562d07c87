/*
 * Manages one preview model at a time. Show drops the previous model, builds the new one and
 * connects its picture to the view; Hide and Unhide only switch it off and on; Drop destroys it
 * and brings the flat icon back. A null `model` means there is nothing to switch or drop. MakeRows
 * is independent of that state.
 */
#include "game/menu/GunShowcase.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "game/armory/Weapon3DItem.h"
#include "game/data/GameDefines.h"
#include "game/menu/NewPropItem.h"

namespace qm {

namespace {
const Vec3 kPreviewAt{1000, 0, 0};  // out of the menu's view
}  // namespace

void GunShowcase::Show(const GunData& gun, Vec3 shift, bool ownPicture) {
    // Comes before the load, so a gun without a preview template does not leave the previous gun's
    // model on show.
    Drop();
    const auto source = Resources::Load<Template>(GameDefines::PREFAB_DIRECTORY_GUNPREVIEW + gun.GunName);
    if (!source) return;
    Object& made = Instantiate(source, {.position = kPreviewAt + shift});
    model = &made.GetOrAdd<Weapon3DItem>();
    // Precedes the snapshot below, so that the saved picture shows the gun without a tattoo.
    model->SetMat(nullptr);
    model->SaveCamereRenderTexture(gun.GunName, false);
    if (!view) return;
    view->texture = ownPicture ? model->SetNewRenderTexture() : model->Picture();
    const bool live = static_cast<bool>(view->texture);
    view->Owner().SetActive(live);
    qm::Show(icon, !live);
}

void GunShowcase::Hide() const {
    if (model) model->Owner().SetActive(false);
}

void GunShowcase::Unhide() const {
    if (model) model->Owner().SetActive(true);
}

void GunShowcase::Drop() {
    if (!model) return;
    Object& made = model->Owner();
    made.SetActive(false);
    made.Destroy();
    // Makes later calls to Hide, Unhide and Drop do nothing.
    model = nullptr;
    if (view) view->Owner().SetActive(false);
    qm::Show(icon, true);
}

std::vector<Ref<NewPropItem>> GunShowcase::MakeRows(Object& parent, int count, std::optional<Vec2> at) {
    if (parent.ChildCount() == 0) return {};
    parent.SetActive(true);
    if (const Ref<Rect> rect = parent.Get<Rect>(); rect && at) rect->SetAnchoredPosition(*at);
    while (parent.ChildCount() > 1) {
        Object& extra = parent.Child(parent.ChildCount() - 1);
        // Detaching lowers the child count, which is what ends this loop.
        extra.SetParent(nullptr);
        extra.Destroy();
    }
    Object& first = parent.Child(0);
    // The first row is returned even when `count` is 0.
    std::vector<Ref<NewPropItem>> rows{first.Get<NewPropItem>()};
    for (int i = 1; i < count; ++i) rows.push_back(Duplicate(first, {.parent = &parent}).Get<NewPropItem>());
    return rows;
}

}  // namespace qm
