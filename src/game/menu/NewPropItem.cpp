/*
 * Fills one stat row with a short name and either a bar or a number. Guns given by id show a bar
 * of their current value against their maximum, and skills show a rounded number. Guns given by
 * table row are measured against fixed scales and fill both the bar and the text, leaving the
 * choice of which is visible as it was.
 */
#include "game/menu/NewPropItem.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "game/data/MediumManager.h"

namespace qm {

QM_COMPONENT(NewPropItem);

namespace {

// Bars of a gun that is shown from its table row.
constexpr float kTableFirepower = 600;
// Fills the bar for ammunition, critical strike and accuracy: 25 rounds give a share of 0.5.
constexpr float kTableOther = 50;

std::string Capitals(std::string name, std::size_t letters) {
    // The minimum keeps a short name from being padded with null characters: "CD" stays two
    // letters, while "Firepower" becomes "FIR".
    name.resize(std::min(name.size(), letters));
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Any other property is read as accuracy, so callers must filter out None first. The maximum of
// the chosen property must not be 0.
float Share(const GunPropValue& value, const GunPropValue& max, PropEnum prop) {
    switch (prop) {
        case PropEnum::Firepower:
            return value.firepower / max.firepower;
        case PropEnum::Ammunition:
            // The casts keep the fraction, which a division of whole numbers would cut off.
            return static_cast<float>(value.ammunition) / static_cast<float>(max.ammunition);
        case PropEnum::CriticalStrike:
            return value.criticalStrike / max.criticalStrike;
        default:
            return value.accuracy / max.accuracy;
    }
}

}  // namespace

void NewPropItem::Describe(Fields<NewPropItem>& fields) {
    fields.Add("PercentSlider", &NewPropItem::PercentSlider);
    fields.Add("_nameText", &NewPropItem::_nameText);
    fields.Add("_valueText", &NewPropItem::_valueText);
}

std::string NewPropItem::ShortName(PropEnum prop) { return Capitals(EnumName(prop), 3); }

std::string NewPropItem::ShortName(SkillPropEnum prop) { return Capitals(EnumName(prop), 3); }

// Bar and number exclude each other, so a reused row does not keep showing the other form.
void NewPropItem::ShowBar(bool bar) {
    if (PercentSlider) PercentSlider->Owner().SetActive(bar);
    if (_valueText) _valueText->Owner().SetActive(!bar);
}

void NewPropItem::Init(int gunID, PropEnum prop) {
    id = gunID;
    ShowBar(true);
    if (_nameText) _nameText->SetText(ShortName(prop));
    // None has no share to show, and Share would take it for accuracy.
    if (prop == PropEnum::None || !PercentSlider) return;
    const MediumManager& hub = MediumManager::Instance();
    // Adds what the fitted equipment gives to the gun's own values before comparing with the
    // maximum.
    const GunPropValue value = hub.GetGunPropValueByID(gunID) + hub.GetGunEquipAddPropValueByID(gunID);
    PercentSlider->SetValue(Share(value, hub.GetGunPropMaxValueByID(gunID), prop));
}

void NewPropItem::Init(int skillID, SkillPropEnum prop) {
    id = skillID;
    ShowBar(false);
    if (_nameText) _nameText->SetText(ShortName(prop));
    const SkillPropValue value = MediumManager::Instance().GetSkillPropValueByID(skillID);
    float shown = 0;
    switch (prop) {
        case SkillPropEnum::Damage:
            shown = value.damage;
            break;
        case SkillPropEnum::CD:
            shown = value.cd;
            break;
        case SkillPropEnum::Duration:
            shown = value.duration;
            break;
        case SkillPropEnum::Range:
            shown = value.range;
            break;
        default:
            throw std::out_of_range("SkillPropEnum");
    }
    // Halves go to even in the default rounding mode, so 2.5 shows as 2.
    if (_valueText) _valueText->SetNumber(static_cast<int>(std::nearbyint(shown)));
}

// Does not call ShowBar, so it can serve a row that shows the bar, the text or both.
void NewPropItem::Init(const GunData& gun, PropEnum prop) {
    id = gun.ID;
    if (_nameText) _nameText->SetText(ShortName(prop));
    float share = 0;
    std::string text;
    switch (prop) {
        case PropEnum::Firepower:
            share = gun.Firepower / kTableFirepower;
            // Keeps any decimals, unlike the skill rows, which round.
            text = Format("{}", gun.Firepower);
            break;
        case PropEnum::Ammunition:
            share = static_cast<float>(gun.Ammunition) / kTableOther;
            text = std::to_string(gun.Ammunition);
            break;
        case PropEnum::CriticalStrike:
            share = gun.CriticalStrike / kTableOther;
            text = Format("{}", gun.CriticalStrike);
            break;
        case PropEnum::Accuracy:
            share = gun.Accuracy / kTableOther;
            text = Format("{}", gun.Accuracy);
            break;
        case PropEnum::None:
            // Leaves the bar and the text as they were; only the id and the name have changed.
            return;
        default:
            throw std::out_of_range("PropEnum");
    }
    // The share is passed on unclamped: a firepower of 300 gives 0.5, and one above 600 gives more
    // than 1.
    if (PercentSlider) PercentSlider->SetValue(share);
    if (_valueText) _valueText->SetText(text);
}

}  // namespace qm
