// The card that the desktop shows in place of an ad. It counts down on unscaled time.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace qm::desktop {

class AdCard : public Component {
public:
    static void Describe(Fields<AdCard>& fields);

    void SetRewarded(bool rewarded);
    void SetPaused(bool value) { paused = value; }

    /// Once, with whether it ran to its end.
    Signal<bool> closed;

private:
    void Update() override;
    void Close(bool watched);

    float seconds = 3;
    Ref<Object> rewardNote;
    float elapsed = 0;
    bool paused = false;
};

}  // namespace qm::desktop
