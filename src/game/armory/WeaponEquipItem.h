// The part bag page's grid: a cell for every place of the bag, at least sixty, six to a row, and the part shown in a
// cell with its bonus in the colour of its stars. The chosen part is marked wherever its place shows, so a cell that
// a scroll recycles never carries the mark to another part.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"

namespace qm {

class WeaponEquipItem : public Component {
public:
    static void Describe(Fields<WeaponEquipItem>& fields);

    void Init(const WeaponEquipData& part, int index);
    void SelectEquip();
    void SetSelectImage(bool selected);

    int Index = 0;
    WeaponEquipData WeaponEquip;

private:
    void Start() override;

    Ref<Text> text_Content;
    Ref<Image> image_WeaponIcon;
    Ref<Object> image_Select;
    Ref<Object> btn_Select;
};

class WeaponEquipGrid : public Component {
public:
    static void Describe(Fields<WeaponEquipGrid>& fields);

    /// Once for each cell object: finds its part view and hides it.
    void Init();
    void FreshGrid(int index, int row, int col);

    Ref<WeaponEquipItem> Item() const { return weaponEquipItem; }

private:
    Ref<WeaponEquipItem> weaponEquipItem;
    int _index = 0;
    int _row = 0;
    int _col = 0;
    std::optional<WeaponEquipData> _weaponEquipData;
    bool initialised = false;
};

}  // namespace qm
