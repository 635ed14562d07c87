// One stat row of the new-gun and level-gift panels: a gun's stat as a bar, or a skill's as a number.
#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ArmoryData.h"

namespace qm {

class NewPropItem : public Component {
public:
    static void Describe(Fields<NewPropItem>& fields);

    /// The owned gun's value with its parts, against the gun's maximum.
    void Init(int gunID, PropEnum prop);
    void Init(int skillID, SkillPropEnum prop);
    /// The table's value against a fixed maximum.
    void Init(const GunData& gun, PropEnum prop);

    /// "FIR", "AMM", "CRI", "ACC"; "DAM", "CD", "DUR", "RAN".
    static std::string ShortName(PropEnum prop);
    static std::string ShortName(SkillPropEnum prop);

private:
    void ShowBar(bool bar);

    Ref<Slider> PercentSlider;
    Ref<Text> _nameText;
    Ref<Text> _valueText;
    int id = 0;
};

}  // namespace qm
