// The main menu's rules, kept apart from its screens so that they read and test on their own: the power rating, the
// gun heat shown on a slot or a choice row, experience and level-ups, where a star lands, which panel opens after a
// battle, and which gun the free-gun offer makes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "game/data/ArmoryData.h"
#include "game/data/PropValues.h"
#include "game/data/SaveData.h"
#include "game/framework/UIBase.h"

namespace qm {

class GameManager;

namespace menu {

/// How a gun's heat reads: the heat text, its colour and the colour of the heat arrows.
struct HeatLook {
    bool hot = false;
    std::string text;
    Color textColor;
    Color arrowColor;
};
/// Heat 10 is neither: up to it a gun is cold by 10 minus the heat in per cent, above it hot by the excess.
HeatLook HeatOf(int wastage, Color green, Color red);

/// Halves to even, in single precision, as every term of the rating is taken.
int PowerOf(const PlayerPropValue& final, const PlayerPropValue& max, const OrderedMap<int, SaveGunData>& guns,
            int rankPower);

/// The points of one level.
inline constexpr int kPipCount = 10;

/// What one point of experience did.
struct ExpStep {
    /// The pip that the point lit; always one of the ten.
    int litPip = 0;
    bool levelledUp = false;
};
/// Adds one point; ten make a level.
ExpStep AddExpPoint(PlayerData& player);
/// A stored count of ten or more, from an older or damaged save, becomes the levels it stands for; returns how many.
int SettleStoredExp(PlayerData& player);

/// The pip that star `index` of a flight flies into, counting on from `exp` filled pips and round past the last.
int StarTargetPip(int index, int exp);

/// The panel that the frame opens first after a battle, and whether the home tab stays the selected tab.
struct FirstPanel {
    UIPanelType type = UIPanelType::UIMainContentPanel;
    enum class Tab { Home, Tournament, None } tab = Tab::Home;
};
/// Reads the mode flags in their order of precedence; a task mission's return clears the rank-match flag.
FirstPanel ChooseFirstPanel(GameManager& state);

/// The guns of the daily sign-in, one a day; the store never sells them and the free-gun offer never makes them.
inline constexpr std::array<int, 3> kSignInGuns{33, 35, 36};

/// The guns that the free-gun offer may make: one-star guns of the table that the save has never held, less the
/// sign-in's.
std::vector<GunData> FreeGunCandidates(const std::vector<GunData>& table, const OrderedMap<int, SaveGunData>& owned);
/// The candidate at `drawn`, or the next one after it when that is the gun offered last time.
std::optional<GunData> PickFreeGun(const std::vector<GunData>& candidates, int drawn, int lastOfferedId);

/// Whether the rate prompt is due at this battle total, and the schedule moved on when it is.
bool TakeRateTurn(SaveData& save);

}  // namespace menu
}  // namespace qm
