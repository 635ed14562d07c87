// What the panels that present one gun share: its 3D model, placed out of the menu's view and drawn into the
// panel's picture (the flat icon shows while there is no model), and the stat rows cloned from a first one.
#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "game/data/ArmoryData.h"

namespace qm {

class NewPropItem;
class Weapon3DItem;

class GunShowcase {
public:
    /// The picture that shows the model, and the flat icon shown in its place while there is none.
    GunShowcase(Ref<RawImage> view, Ref<Object> icon) : view(view), icon(icon) {}

    /// Makes the gun's model anew, with no tattoo, and snapshots it as the gun's icon for the other panels. Models
    /// shown side by side are shifted apart and draw into pictures of their own.
    void Show(const GunData& gun, Vec3 shift = kZero, bool ownPicture = false);
    /// Shows again the model that `Hide` stopped.
    void Unhide() const;
    /// The model stops drawing but stays for the next showing.
    void Hide() const;
    void Drop();
    Ref<Weapon3DItem> Model() const { return model; }

    /// Keeps the first row of `parent` and clones it up to `count` rows; `at` places the parent when given.
    static std::vector<Ref<NewPropItem>> MakeRows(Object& parent, int count, std::optional<Vec2> at);

private:
    Ref<RawImage> view;
    Ref<Object> icon;
    Ref<Weapon3DItem> model;
};

}  // namespace qm
