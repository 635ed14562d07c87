// The collect-and-survive bonus rows on the HUD: one row per stat that the bag raises, each showing "+" and the bonus,
// and hidden while its bonus is none. Rows in order: defence, health, move speed, damage, firepower, ammunition,
// critical strike, accuracy. It hides itself outside collect-and-survive.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class ChickenPropManager : public Component {
public:
    static void Describe(Fields<ChickenPropManager>&) {}

    void FreshChickenPropShow();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Each row has a child "Value" with a text.
    std::vector<Ref<Object>> _propList;
};

}  // namespace qm
