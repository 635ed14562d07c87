/*
 * Paints one item's icon, short stat text and star colour. Both SetShow overloads word the stat
 * and end in Paint; Init does the same for a piece of equipment but also keeps a copy of it, which
 * drag and click handling later read from equipData.
 */
#include "game/armory/EquipItem.h"

#include "engine/core/Strings.h"
#include "game/armory/EquipRules.h"
#include "game/data/HubRules.h"
#include "game/data/MediumManager.h"

namespace qm {

QM_COMPONENT(EquipItem);

namespace armory {

std::optional<std::string> PieceStatText(const EquipData& piece) {
    const std::string code = SlotStatCode(piece.EquipEnum);
    // EquipEnum::None has an empty code, and no value here tells Paint to leave the text alone.
    if (code.empty()) return std::nullopt;
    return Format("{}+{}", code, RoundToInt(SlotStat(piece) * (1 + piece.Strengthen / 100)));
}

std::string PartStatText(const WeaponEquipData& part) {
    // Unlike a piece's stat, the share is not rounded, so fractions stay visible.
    return Format("{}+{}%", PartStatCode(part.WeaponEquipEnum), SlotStat(part));
}

}  // namespace armory

void EquipItem::Describe(Fields<EquipItem>& fields) {
    fields.Add("image_Equip", &EquipItem::image_Equip);
    fields.Add("_propText", &EquipItem::_propText);
    fields.Add("gridIconAt", &EquipItem::gridIconAt);
}

void EquipItem::Init(const EquipData& piece, qm::GridEnum place) {
    equipData = piece;
    ID = piece.ID;
    SetShow(piece);
    SetGridEnum(place);
}

void EquipItem::SetGridEnum(qm::GridEnum place) {
    _gridEnum = place;
    if (image_Equip) image_Equip->Owner().SetLocalPosition(place == qm::GridEnum::Equip ? kZero : gridIconAt);
    // Switches on the text's parent, in a bag cell and a body slot alike.
    if (_propText && _propText->Owner().Parent()) _propText->Owner().Parent()->SetActive(true);
}

// Climbs from view to holder to cell and takes the cell's order among its siblings, which is not
// the index kept in EquipGrid; -1 when either level is absent.
int EquipItem::GetParentIndex() const {
    const Ref<Object> holder = Owner().Parent();
    const Ref<Object> cell = holder ? holder->Parent() : nullptr;
    return cell ? cell->SiblingIndex() : -1;
}

void EquipItem::SetShow(const EquipData& piece) { Paint(piece.Name, armory::PieceStatText(piece), piece.Star); }

void EquipItem::SetShow(const WeaponEquipData& part) { Paint(part.Name, armory::PartStatText(part), part.Star); }

void EquipItem::Paint(const std::string& name, const std::optional<std::string>& stat, int star) {
    const MediumManager& hub = MediumManager::Instance();
    if (image_Equip) image_Equip->SetSprite(hub.GetUISprite(SpriteAtlasEnum::EquipIconAtlas, name));
    if (!_propText) return;
    // A piece of no slot keeps whatever the text said.
    if (stat) _propText->SetText(*stat);
    // The colour changes even when the text was kept.
    _propText->SetColor(hub.LevelColorInfo.ForStars(star));
}

}  // namespace qm
