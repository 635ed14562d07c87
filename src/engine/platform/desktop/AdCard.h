// The card that the desktop shows in place of an ad. It counts down on unscaled time.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm::desktop {

class AdCard : public Component {
public:
    static void Describe(Fields<AdCard>& fields);

    void SetRewarded(bool rewarded);
    void SetPaused(bool value) { paused = value; }

    /// Once, with whether it ran to its end.
    Signal<bool> closed;

private:
    void Awake() override;
    void Update() override;
    void ShowProgress();
    void Close(bool watched);

    float seconds = 3;
    Ref<Button> btn_Close;
    Ref<Image> progress;
    Ref<Text> countdown;
    Ref<Object> rewardNote;
    float elapsed = 0;
    bool paused = false;
};

}  // namespace qm::desktop
