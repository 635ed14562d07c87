// Small battle components: two trigger volumes that scenes place, one that ends the battle with a victory and one
// that flashes the warning, and the root of the touch controls, through which the battle finds their parts.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class GameOverTrigger : public Component {
public:
    static void Describe(Fields<GameOverTrigger>&) {}
    void OnTriggerEnter(Collider& other) override;
};

class WarningTrigger : public Component {
public:
    static void Describe(Fields<WarningTrigger>&) {}
    void OnTriggerEnter(Collider& other) override;
};

class TouchController : public Component {
public:
    static void Describe(Fields<TouchController>& fields);

    /// The ammunition display.
    Ref<Object> bulletText;
    /// The skill bar.
    Ref<Object> skillContent;
};

}  // namespace qm
