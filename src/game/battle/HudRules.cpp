/*
 * Turns battle numbers into what the screens show and decides when a battle ends, with no state
 * kept between calls. OnKillCount, OnSideScore and OnClockOut each test one event against the mode
 * and answer None for a mode that the event does not end. QuitEvents and ModeTextId likewise pick
 * by mode and have an empty answer for the rest.
 */
#include "game/battle/HudRules.h"

#include <cmath>

#include <fmt/format.h>

namespace qm::hud {

std::string PadTwo(int value) { return fmt::format("{:02}", value); }

std::string HealthText(float health) {
    if (health <= 0) return "0";
    // Rounding up shows 0.2 health as "1", so "0" is left for a participant with none.
    return std::to_string(static_cast<long long>(std::ceil(health)));
}

float HealthFill(float health, float maximum) {
    if (maximum <= 0) return 0;
    return std::clamp(health / maximum, 0.f, 1.f);
}

int PipsShown(int count, int killTarget) {
    if (killTarget <= 0) return 0;
    // Tenths of the target reached: 7 of 30 is 2.33 and shows 2 pips; a full 30 gives 10, but the
    // loop stops at kPips and shows 9.
    const float ratio = static_cast<float>(count) / static_cast<float>(killTarget) * 10.f;
    int shown = 0;
    while (shown < kPips && ratio >= static_cast<float>(shown + 1)) ++shown;
    return shown;
}

std::string ClockText(int minutes, int seconds) { return PadTwo(minutes) + ":" + PadTwo(seconds); }

Outcome OnKillCount(GameEnum mode, int totalCount, int killCount) {
    switch (mode) {
        case GameEnum::SINGLE_MODE:
        case GameEnum::ZOMBIE_MODE:
        case GameEnum::CHICKEN_MODE:
            return totalCount == killCount ? Outcome::Victory : Outcome::None;
        case GameEnum::SURVIVAL_MODE:
        case GameEnum::SPDEFENCE_MODE:
            return killCount == kWaveKills ? Outcome::Victory : Outcome::None;
        default:
            return Outcome::None;
    }
}

Outcome OnSideScore(GameEnum mode, bool blue, int count, int killTarget) {
    if (mode != GameEnum::MULTIPLAY_MODE && mode != GameEnum::MATCH_MODE) return Outcome::None;
    if (count < killTarget) return Outcome::None;
    return blue ? Outcome::Victory : Outcome::Defeat;
}

Outcome OnClockOut(GameEnum mode, int blueKills, int redKills) {
    switch (mode) {
        case GameEnum::DEATH_MODE:
            return Outcome::Victory;
        case GameEnum::MULTIPLAY_MODE:
            // A draw goes to the player: 20 to 20 is a Victory.
            return blueKills < redKills ? Outcome::Defeat : Outcome::Victory;
        default:
            return Outcome::None;
    }
}

Vec3 RadarPosition(Vec3 offset, Vec3 right, Vec3 forward) {
    // Measured along the player's own axes, so the map turns with the player: 10 m to the right
    // and 4 m ahead gives (50, 20, 0).
    const float across = glm::dot(offset, Normalized(right));
    const float ahead = glm::dot(offset, Normalized(forward));
    return Vec3(across, ahead, 0) * kRadarScale;
}

float HurtAngle(Vec3 cameraForward, Vec3 toAttacker) {
    // Only the ground plane counts; the y of these two vectors holds the world's z.
    const Vec2 a{toAttacker.x, toAttacker.z};
    const Vec2 b{cameraForward.x, cameraForward.z};
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 0) return 0;
    // Rounding can carry the quotient just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f);
    const float degrees = glm::degrees(std::acos(cosine));
    // The cross product supplies the side that acos loses: looking along +z with the attacker on
    // -x it is 0 * 0 + 1 * 1 = 1, hence +90, the left.
    return a.y * b.x - a.x * b.y < 0 ? -degrees : degrees;
}

float FadedAlpha(float alpha, float decayFactor, float deltaTime) { return alpha - decayFactor * deltaTime; }

namespace {

QuitEvent Event(std::string name, const std::string& id, std::string reason) {
    return {std::move(name), id, id, std::move(reason)};
}

}  // namespace

std::vector<QuitEvent> QuitEvents(GameEnum mode, const QuitFacts& facts) {
    switch (mode) {
        case GameEnum::ZOMBIE_MODE:
            // Stage 3, mission 4 gives 30 + 4 - 10 = 24, so stages of ten missions number on
            // without a gap.
            return {Event("stage_end", std::to_string(facts.stage * 10 + facts.mission - 10), "ZOMBIE_MODE")};
        case GameEnum::MULTIPLAY_MODE:
            // The match_end event is built by hand because its next id is one above its id, where
            // Event repeats the same id.
            return {Event("stage_end", "-2", "MULTIPLAY_MODE"),
                    {"match_end", std::to_string(facts.matchStartTimes), std::to_string(facts.matchStartTimes + 1),
                     "MULTIPLAY_MODE"}};
        case GameEnum::SURVIVAL_MODE:
            return {Event("stage_end", "-30", "SURVIVAL_MODE")};
        case GameEnum::DEATH_MODE:
            return {Event("stage_end", "-10", "DEATH_MODE")};
        case GameEnum::SPDEFENCE_MODE:
            if (facts.teachLevel)
                return {Event("stage_end", "0.1", "MULTIPLAY_MODE"), Event("match_end", "0.1", "MULTIPLAY_MODE")};
            return {Event("stage_end", "-20", "SPDEFENCE_MODE")};
        case GameEnum::MATCH_MODE: {
            const std::string id = std::to_string(facts.matchLevel * 100 + facts.roundCount);
            return {Event("stage_end", id, "MATCH_MODE"), Event("fight_end", id, "MATCH_MODE")};
        }
        case GameEnum::CHICKEN_MODE:
            return {Event("stage_end", "-100", "CHICKEN_MODE")};
        default:
            return {};
    }
}

std::optional<std::string> ModeTextId(GameEnum mode) {
    switch (mode) {
        case GameEnum::ZOMBIE_MODE:
            return "1133";
        case GameEnum::MULTIPLAY_MODE:
            return "1135";
        case GameEnum::SURVIVAL_MODE:
            return "1138";
        case GameEnum::DEATH_MODE:
            return "1137";
        case GameEnum::SPDEFENCE_MODE:
            return "1146";
        case GameEnum::MATCH_MODE:
            return "1142";
        default:
            return std::nullopt;
    }
}

float FeedRowY(int index) {
    constexpr float kRowPitch = 60, kGap = 10;
    // The gap enters once, below row 1: row 2 is at -60 - 10, row 3 at -120 - 10.
    return -kRowPitch * static_cast<float>(index - 1) - (index == 1 ? 0 : kGap);
}

bool AnswersKills(GameEnum mode) {
    return mode == GameEnum::SINGLE_MODE || mode == GameEnum::MULTIPLAY_MODE || mode == GameEnum::DEATH_MODE ||
           mode == GameEnum::MATCH_MODE;
}

}  // namespace qm::hud
