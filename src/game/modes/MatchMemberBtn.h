// One of the rank-match lobby's three team-size buttons: teams of 3, 4 or 5. The chosen one shows its selected look at
// full strength, the others their plain look at half.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class MatchMemberBtn : public Component {
public:
    static void Describe(Fields<MatchMemberBtn>& fields);

    /// The button stands for the team-size choice `count`, 0 to 2.
    void Init(int count);
    void SetState(int chosen);
    void ChooseThis();

    int Count() const { return _Count; }

private:
    Ref<Object> _select;
    Ref<Object> _unSelect;
    int _Count = 0;
    bool bound = false;
};

}  // namespace qm
