// The taunt keys of the battle screen: one opens the picker of six taunts, and each taunt has a key of its own that
// sends it to the kill feed. The taunt control shows only in rank matches and tournaments.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class Mocking : public Component {
public:
    static void Describe(Fields<Mocking>& fields);

    Ref<Object> _mocking;
    Ref<Object> _mockingParent;

private:
    void Start() override;
    void Update() override;
};

}  // namespace qm
