// The short countdown that opens every battle. The controls stay off while it shows; its close starts the battle
// (the game-state manager's started flag) and gives the controls back.
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"

namespace qm {

class UIReadyPanel : public UIBase {
public:
    static void Describe(Fields<UIReadyPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;

    /// Seconds left.
    float _timer = 0;

private:
    Routine SetUp();
    void SetMyData();
    Routine TimerCtrl();
    void PlayStartEffect();

    Ref<Object> _modeParent;
    Ref<Object> _timerBG;
    Ref<Text> _timerText;
    Ref<Text> _modeText;
    Asset<Template> _startEffect;
    bool exited = false;
};

/// Asks whether to leave the battle; yes leaves after an interstitial without settling anything.
class UIQuitTipsPanel : public UIBase {
public:
    static void Describe(Fields<UIQuitTipsPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;
    void Yes();
    void No();
    void YesClick();
    /// Closes the panel if it is on top, so that a death or the end of the battle can push its own.
    static void CloseIfOpen();

private:
    void Awake() override;
    Ref<Object> _yesBtn;
    Ref<Object> _noBtn;
};

}  // namespace qm
