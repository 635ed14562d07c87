// The tip that stands between a lobby and the battle of a rank match, a death match, a tournament fight or a
// collect-and-survive run. It shows a matching wait, counts down and launches the battle: the mode into the save, the
// kill target and clock into the game-state manager, the start counted and reported, and the scene loaded. It sits
// outside the panel stack and never covers the lobby's start button, which cancels it.
#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataModel.h"
#include "game/framework/UIBase.h"
#include "game/framework/mTextAdd.h"

namespace qm {

class FightTipsPanel : public UIBase {
public:
    static void Describe(Fields<FightTipsPanel>& fields);

    /// Which road the pusher set up: a rank or death match, a collect-and-survive run, or a tournament fight.
    enum class Flow { Rank, Chicken, Tournament };

    /// What a launch writes before it loads the battle.
    struct Launch {
        GameEnum mode;
        int killTarget;
        int minutes;
        /// A tournament fight keeps the seconds of the launch before it.
        std::optional<int> seconds;
    };
    /// The rank match's kill target follows the team size: 6, 8 or 10.
    static Launch LaunchOf(Flow flow, bool deathMatch, int playerCountIndex);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;
    void CancelMatch();

    Routine StartMatch();
    Routine StartChickenMode();
    Routine CountdownToMatch();
    Routine CountdownToRankMatch();
    Routine CountdownToChicken();

    /// The countdown's value in seconds.
    int Timer = 0;

private:
    void Awake() override;
    void OnDestroy() override;

    Flow ChooseFlow() const;
    void ShowTip(bool matching);
    void ShowCountdown();
    void ShowTimer();
    /// Counts down from `from` with a sound at each drop, then shows the launch text and stops the music.
    Routine CountDown(int from);
    void LaunchRankMatch();
    void LaunchTournamentFight();
    void LaunchChickenMode();
    void WriteLaunch(const Launch& launch);
    /// Nothing the tip set is left behind when it is cancelled or goes with its scene before the launch.
    void Abandon();

    Ref<Object> _countdownBG;
    Ref<Text> tipsText;
    Ref<Object> _tipsBG;
    Ref<Object> _startTip;
    Ref<Object> _loadingTip;
    Ref<Object> _yesBtn;
    Ref<Object> _noBtn;
    Ref<Image> _image;
    Ref<Text> _text;
    Ref<Object> _rectTransform;
    Ref<mTextAdd> _tipsMTextAdd;
    /// The mode in the save when the tip came up: a death match's, written by its mission before the push, holds
    /// even if the menu rewrites the save's mode during the countdown.
    GameEnum modeAtEntry = GameEnum::SINGLE_MODE;
    /// Between the entry and the launch or a cancel.
    bool pending = false;
};

}  // namespace qm
