// The part bag page's grid: a cell for every place of the bag, at least sixty, six to a row, and the part shown in a
// cell with its bonus in the colour of its stars. The chosen part is marked wherever its place shows, so a cell that
// a scroll recycles never carries the mark to another part.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"

namespace qm {

namespace armory {

inline constexpr int kPartColumns = 6;
inline constexpr int kLeastPartCells = 60;
/// Cells for a bag of `parts` places: whole rows, never fewer than sixty.
int PartCellCount(int parts);
/// What a part sells for: 200 money a point of its quality.
int PartSalePrice(const WeaponEquipData& part);
/// The coins that fly for a sale of `money`.
int SaleCoins(int money);

}  // namespace armory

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
