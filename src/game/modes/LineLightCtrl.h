// One line of the tournament bracket, joining the two entries of a pair to the place of its winner. Its light runs
// from the winner's side: from the top for the upper entry, from the bottom for the lower, as far as the layout says.
#pragma once

#include "engine/ui/Image.h"

namespace qm {

class LineLightCtrl : public Component {
public:
    static void Describe(Fields<LineLightCtrl>& fields);

    void ShowLight(bool upperWon);
    void CloseLight();

private:
    void Awake() override;

    /// Shares of the line's height that a win of the upper or the lower entry lights.
    float _upValue = 0.5f;
    float _bottomValue = 0.5f;
    Ref<Image> _light;
};

}  // namespace qm
