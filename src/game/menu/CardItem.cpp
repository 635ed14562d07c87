/*
 * Fills one cell of the reward panel and starts its scale tween. The overloads for guns, skills,
 * pieces and parts store the record, look up its sprite and go through Fill to SetState, which
 * lays the cell out from the stored kind and count. The tattoo overload sets its own look instead
 * and does not call SetState. Cells are reused, so whatever one path hides or recolours the other
 * has to put back. Show picks the overload from the card's type.
 */
#include "game/menu/CardItem.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Rect.h"
#include "game/armory/ArmoryRules.h"
#include "game/armory/EquipRules.h"
#include "game/armory/PaintItem.h"
#include "game/data/HubRules.h"
#include "game/data/MediumManager.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(CardItem);

namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kSingleIconHeight = 200;
constexpr float kSingleIconY = -14;

// Drops the fraction when there is none: 12.0 reads "12", while 12.5 keeps its decimals.
std::string Number(float value) {
    return std::fmod(value, 1.f) == 0 ? std::to_string(static_cast<int>(value)) : Format("{}", value);
}

}  // namespace

void CardItem::Describe(Fields<CardItem>& fields) {
    fields.Add("_bg", &CardItem::_bg);
    fields.Add("_name", &CardItem::_name);
    fields.Add("_count", &CardItem::_count);
    fields.Add("_icon", &CardItem::_icon);
    fields.Add("image_Card", &CardItem::image_Card);
    fields.Add("_paintItem", &CardItem::_paintItem);
    fields.Add("_equipColor", &CardItem::_equipColor);
    fields.Add("_partColor", &CardItem::_partColor);
    fields.Add("_cardColor", &CardItem::_cardColor);
    fields.Add("_tattooColor", &CardItem::_tattooColor);
    fields.Add("iconSize", &CardItem::iconSize);
    fields.Add("gunIconSize", &CardItem::gunIconSize);
    fields.Add("iconAt", &CardItem::iconAt);
}

void CardItem::Start() {
    // Keeps the sprite that the icon holds at start, as SetState's fallback for a record whose
    // lookup gives no sprite. A template that is already set is left alone.
    if (_icon && !templateIcon) templateIcon = _icon->GetSprite();
}

void CardItem::Init(CardEnum cardKind, int cardCount, const GunData& record) {
    gun = record;
    // The label takes ShowName but the sprite is looked up by GunName, so the two must not be
    // swapped.
    Fill(cardKind, cardCount, record.ShowName, Hub().GetGunSprite(record.GunName));
}

void CardItem::Init(CardEnum cardKind, int cardCount, const SkillData& record) {
    skill = record;
    Fill(cardKind, cardCount, record.Name,
         Hub().GetUISprite(SpriteAtlasEnum::SkillAtlas, EnumName(record.SkillTypeEnum)));
}

void CardItem::Init(CardEnum cardKind, int cardCount, const EquipData& record) {
    equip = record;
    Fill(cardKind, cardCount, record.Name, Hub().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, record.Name));
}

void CardItem::Init(CardEnum cardKind, int cardCount, const WeaponEquipData& record) {
    part = record;
    Fill(cardKind, cardCount, record.Name, Hub().GetUISprite(SpriteAtlasEnum::EquipIconAtlas, record.Name));
}

// The common path of the record overloads. Kind, count and sprite must be in place before SetState
// runs, because it reads all of them.
void CardItem::Fill(CardEnum cardKind, int cardCount, const std::string& name, Asset<Sprite> icon) {
    kind = cardKind;
    count = cardCount;
    if (_name) _name->SetText(name);
    if (_icon) _icon->SetSprite(std::move(icon));
    SetState();
}

// The id is the one that was drawn and granted: the card never draws one of its own.
void CardItem::Init(CardEnum cardKind, int tattooId) {
    // Hides the icon, the card image and the count, and shows the paint item in their place.
    // SetState reverses this when the cell next shows a card of another type.
    kind = cardKind;
    count = 1;
    tattoo = tattooId;
    if (_bg) _bg->SetColor(_tattooColor);
    qm::Show(_icon ? Ref<Object>(&_icon->Owner()) : nullptr, false);
    qm::Show(image_Card, false);
    if (_count) _count->Owner().SetActive(false);
    if (_name) {
        _name->SetText(armory::TattooTextureName(tattooId));
        // SetState turns the name white again for the other kinds.
        _name->SetColor(kBlack);
    }
    if (_paintItem) {
        _paintItem->Owner().SetActive(true);
        _paintItem->ShowTattoo(tattooId, 0);
    }
    TweenScale(&Owner(), 1, kPopSeconds);
}

// Each type needs its own record in the card: value() throws when that record is absent. A tattoo
// carries only an id, so its count is not read.
void CardItem::Show(const RewardCardItem& card) {
    switch (card.Type) {
        case CardEnum::WEAPON:
            Init(card.Type, card.Count, card.GunData.value());
            break;
        case CardEnum::SKILL:
            Init(card.Type, card.Count, card.SkillData.value());
            break;
        case CardEnum::EQUIP:
            Init(card.Type, card.Count, card.EquipData.value());
            break;
        case CardEnum::WEAPONEQUIP:
            Init(card.Type, card.Count, card.WeaponEquipData.value());
            break;
        case CardEnum::TATTO:
            Init(card.Type, card.TottaID);
            break;
        default:
            throw std::out_of_range("the reward panel takes no money or gold cards");
    }
}

std::string CardItem::StatLine(const WeaponEquipData& record) {
    return armory::PartStatCode(record.WeaponEquipEnum) + ":" + Number(SlotStat(record)) + "%";
}

// Rounds to a whole number, with halves going to even in the default rounding mode: 30.5 gives 30
// and 31.5 gives 32. A slot without a stat code gives an empty line, which ShowStatLine ignores.
std::string CardItem::StatLine(const EquipData& record) {
    const std::string code = armory::SlotStatCode(record.EquipEnum);
    if (code.empty()) return "";
    return code + ":" + std::to_string(static_cast<int>(std::nearbyint(SlotStat(record))));
}

// Lays the cell out afresh from kind and count. It first undoes what a tattoo or an earlier card
// left, then places the icon for a counted card, and finally adjusts the layout when the count is
// 1.
void CardItem::SetState() {
    if (_paintItem) _paintItem->Owner().SetActive(false);
    if (_icon) {
        _icon->Owner().SetActive(true);
        // Without this a failed sprite lookup would leave the icon with no sprite.
        if (!_icon->GetSprite()) _icon->SetSprite(templateIcon);
    }
    if (_count) _count->Owner().SetActive(true);
    if (_name) _name->SetColor(kWhite);
    const bool isCard = kind == CardEnum::WEAPON || kind == CardEnum::SKILL;
    if (_bg)
        _bg->SetColor(kind == CardEnum::EQUIP ? _equipColor : kind == CardEnum::WEAPONEQUIP ? _partColor : _cardColor);
    qm::Show(image_Card, isCard);
    // Stays null when the cell has no icon; the placing and sizing below are then skipped.
    const Ref<Rect> rect = _icon ? _icon->Owner().Get<Rect>() : nullptr;
    if (rect) {
        rect->SetAnchoredPosition(iconAt);
        rect->SetSize(kind == CardEnum::WEAPON ? gunIconSize : iconSize);
    }
    // A count of 0 is written out as a number too; only exactly 1 takes the single layout.
    if (count != 1 && _count) _count->SetNumber(count);
    if (count == 1) {
        if (_count) _count->Owner().SetActive(false);
        if (rect) {
            // Replaces the position set above, as no count is shown beside a single icon.
            rect->SetAnchoredPosition({0, kSingleIconY});
            // Scales to a height of 200 and keeps the proportions: a 140 by 140 icon grows by 200
            // / 140 to 200 by 200. The height test prevents a division by zero, and guns keep
            // gunIconSize.
            if (kind != CardEnum::WEAPON && rect->Height() > 0)
                rect->SetSize(rect->Size() * (kSingleIconHeight / rect->Height()));
        }
        // By the kind shown: a reused cell still holds the records of the rewards it showed before.
        if (kind == CardEnum::WEAPONEQUIP && part) ShowStatLine(StatLine(*part), part->Star);
        if (kind == CardEnum::EQUIP && equip) ShowStatLine(StatLine(*equip), equip->Star);
    }
    // The tween runs to 1 from the current scale, so the cell must be at 0 first to grow from
    // nothing, even when it is reused.
    Owner().SetLocalScale(0);
    TweenScale(&Owner(), 1, kPopSeconds);
}

// Borrows the count label, which SetState has just hidden for a single card, and so has to switch
// it on again. An empty line leaves it hidden.
void CardItem::ShowStatLine(const std::string& line, int star) {
    if (!_count || line.empty()) return;
    _count->Owner().SetActive(true);
    _count->SetText(line);
    _count->SetColor(Hub().LevelColorInfo.ForStars(star));
}

}  // namespace qm
