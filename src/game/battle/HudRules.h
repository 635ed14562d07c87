// The arithmetic of the battle screens, kept apart from them so that it can be read and tested without a scene: the
// texts of the counters and clocks, the score pips, the kill and clock ends, the radar and the hurt arrows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/DataModel.h"

namespace qm::hud {

/// Left-padded with "0" to two digits; longer numbers stand as they are.
std::string PadTwo(int value);
/// "0" at or below 0, else rounded up.
std::string HealthText(float health);
/// Health over its maximum, never below 0 nor above 1; 0 when there is no maximum.
float HealthFill(float health, float maximum);
inline constexpr int kPips = 9;
/// How many of the nine score pips show for a side's count.
int PipsShown(int count, int killTarget);
/// "mm:ss" of a clock.
std::string ClockText(int minutes, int seconds);

enum class Outcome { None, Victory, Defeat };
/// What a new kill count does in a mode whose end depends on kills.
Outcome OnKillCount(GameEnum mode, int totalCount, int killCount);
/// What a side's score does; `blue` is the player's side.
Outcome OnSideScore(GameEnum mode, bool blue, int count, int killTarget);
/// What a clock at 00:00 does.
Outcome OnClockOut(GameEnum mode, int blueKills, int redKills);
/// Survival and the defence map end at this many kills.
inline constexpr int kWaveKills = 300;

/// Where a target sits on the radar, in radar units, from the player's frame; hidden beyond kRadarReach.
Vec3 RadarPosition(Vec3 offset, Vec3 right, Vec3 forward);
inline constexpr float kRadarReach = 135;
/// Radar units a metre.
inline constexpr float kRadarScale = 5;
/// The roll of a hurt arrow, in degrees: 0 ahead, 90 to the left, 180 behind.
float HurtAngle(Vec3 cameraForward, Vec3 toAttacker);
/// An arrow's alpha one frame on.
float FadedAlpha(float alpha, float decayFactor, float deltaTime);

/// One analytics event of leaving a battle early.
struct QuitEvent {
    std::string name;
    std::string id;
    std::string nextId;
    std::string reason;
};
struct QuitFacts {
    int stage = 0;
    int mission = 0;
    int matchStartTimes = 0;
    int matchLevel = 0;
    int roundCount = 1;
    bool teachLevel = false;
};
std::vector<QuitEvent> QuitEvents(GameEnum mode, const QuitFacts& facts);
/// How many collected items survive a quit.
inline std::size_t KeptAfterQuit(std::size_t count) { return count / 2; }

/// Where row `index` of the kill feed rests, the hidden template being row 0: 0, -70, -130, -190...
float FeedRowY(int index);
/// Units that a new row of the feed slides in from the left.
inline constexpr float kFeedSlideIn = 100;
/// Whether bots answer kills with taunts in this mode: the rank, death and tournament matches and the plain mode.
bool AnswersKills(GameEnum mode);

/// The text id of a mode's name on the ready panel, if it has one.
std::optional<std::string> ModeTextId(GameEnum mode);

}  // namespace qm::hud
