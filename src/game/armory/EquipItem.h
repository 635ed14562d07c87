// The icon view of one piece of equipment or one weapon part: its picture and its stat in short ("DE+12", "Fi+5.5%")
// in the colour of its stars. The equipment panel shows worn and bagged pieces with it, the collect-and-survive bag
// both kinds of item.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"

namespace qm {

/// Where a piece's view stands: in a bag cell or in a body slot.
enum class GridEnum { Grid, Equip };

namespace armory {

/// "DE+12": the stat of the piece's slot with its strengthening, rounded half to even; nothing for a piece of no slot.
std::optional<std::string> PieceStatText(const EquipData& piece);
/// "Fi+5.5%": the part's share of its gun stat, in per cent.
std::string PartStatText(const WeaponEquipData& part);

}  // namespace armory

class EquipItem : public Component {
public:
    static void Describe(Fields<EquipItem>& fields);

    /// Shows the piece and keeps it, in that place.
    void Init(const EquipData& piece, qm::GridEnum place);
    qm::GridEnum GridEnum() const { return _gridEnum; }
    void SetGridEnum(qm::GridEnum place);
    /// The index of the bag cell that holds this view, two levels up.
    int GetParentIndex() const;
    /// Shows an item without keeping it or changing the place.
    void SetShow(const EquipData& piece);
    void SetShow(const WeaponEquipData& part);
    Ref<Image> Icon() const { return image_Equip; }

    int ID = 0;
    std::optional<EquipData> equipData;

private:
    void Paint(const std::string& name, const std::optional<std::string>& stat, int star);

    qm::GridEnum _gridEnum = qm::GridEnum::Grid;
    Ref<Image> image_Equip;
    Ref<Text> _propText;
    /// The icon's local position in a bag cell, where the stat text lies below it; a worn icon is centred.
    Vec3 gridIconAt{0, 0, 0};
};

}  // namespace qm
