// The in-battle scoreboard of rank matches, death matches and tournaments: a row for each fighter of both sides, the
// sides' totals and bars, who last killed the player, and a countdown line. After a death it counts to the respawn;
// at the end of a battle it counts down and then opens the result screen.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"

namespace qm {

class PlayerItem;
struct SportPlayerInfo;

class UIMutilInfoPanel : public UIBase {
public:
    static void Describe(Fields<UIMutilInfoPanel>& fields);
    using Roster = std::vector<std::shared_ptr<SportPlayerInfo>>;

    /// Pushes the board, or when it is on top already runs its opening again, so that a death or the end of the
    /// battle starts its countdown on the board that the toggle opened. The board is never on the stack twice.
    static void Open();

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;
    void FreshMutilInfo();
    /// Closes the board, unless the player waits to respawn or the battle is over.
    void OnMaskClick();

    /// The best fighter: an index of the first roster, or 10 more than one of the second. The first of equal scores
    /// wins, and a tie between the sides goes to the first.
    static int GetBestIndex(const Roster& first, const Roster& second);
    /// How many rows of each side a mode fills.
    static int RowsShown(int mode, int matchPlayerCountIndex);

    std::optional<DateTime> _lastCloseTime;

private:
    void Awake() override;
    void OnDestroy() override;
    Routine Opening();
    Routine TimeDown(int from, bool finished);
    void FreshTournament();
    void FreshTeams();
    void FreshKilledBy();
    void FreshTotals();

    Ref<Object> _maskBG;
    Ref<Object> _bluePlayerParent, _redPlayerParent;
    Ref<Text> _blueTotalScore, _redTotalScore;
    Ref<Object> _blueSlider, _redSlider;
    Ref<Text> _reviveText;
    Ref<Image> _playerItem;
    /// What `_playerItem` blinks to and back.
    Color _blinkColor{kWhite};
    Ref<Image> _buleIcon, _redIcon;
    Ref<Object> _killedItem;
    std::vector<Ref<PlayerItem>> _bluePlayerItemList, _redPlayerItemList;
};

}  // namespace qm
