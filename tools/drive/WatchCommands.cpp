// Watching the enemies of a battle as it runs: whether any stands stuck or leaves the navigation mesh, which skills
// the bots use, and which side's bots score.
#include <map>
#include <set>

#include "drive/Autoplayer.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/Building.h"
#include "game/combat/ThrownItems.h"
#include "game/data/GameManager.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"

namespace qm::drive {
namespace {

/// An enemy that has a foe out of reach or a destination and has not got this far from where it stood for so long is
/// stuck.
constexpr float kStuckReach = 1;  // metres
constexpr float kStuckSeconds = 10;
/// A walking enemy is off the mesh when its agent says so. One that stands carves a hole in the mesh as an obstacle,
/// so it is off when the hole's edge is farther than this. A jump may leave the mesh for a while.
constexpr float kOffMeshAcross = 1;  // metres, over the ground
constexpr float kOffMeshAbove = 1;   // metres, up or down
constexpr float kOffMeshSeconds = 2;

/// How often the enemies used each skill in the last watch: grenades of theirs, built things, and a bot's health that
/// grew while it lived.
std::map<std::string, int, std::less<>>& SkillUses() {
    static std::map<std::string, int, std::less<>> uses{{"throw", 0}, {"build", 0}, {"heal", 0}};
    return uses;
}

struct Track {
    Vec3 anchor;
    float still = 0;  // seconds within reach of the anchor while wanting to go or fight
    float off = 0;    // seconds off the mesh
    float health = 0;
};

/// Closer than this to its foe an enemy may stand and strike.
constexpr float kMelee = 3;  // metres

/// An enemy that strikes from afar, such as a spitting zombie, has its pace set to nothing and may stand as well.
bool WantsToMove(const MonsterAgent& enemy) {
    const NavAgent* agent = enemy.Agent();
    if (const Object* foe = enemy.TargetTransform()) {
        const Vec3 way = foe->Position() - enemy.Owner().Position();
        return glm::length(Vec2(way.x, way.z)) > kMelee && agent && agent->speed > 0;
    }
    return agent && agent->IsLive() && agent->HasPath() && agent->RemainingDistance() > agent->stoppingDistance + 0.5f;
}

bool IsOffMesh(const MonsterAgent& enemy) {
    const NavAgent* agent = enemy.Agent();
    if (agent && agent->IsLive()) return !agent->IsOnMesh();
    const Vec3 at = enemy.Owner().Position();
    const std::optional<Vec3> nearest = Navigation::NearestPoint(at, 5);
    if (!nearest) return true;
    const Vec3 offset = *nearest - at;
    return glm::length(Vec2(offset.x, offset.z)) > kOffMeshAcross || std::abs(offset.y) > kOffMeshAbove;
}

/// Kills of the bots on each side, the player's left out.
std::pair<int, int> BotScores() {
    const GameManager& state = GameManager::Instance();
    const auto sum = [](const std::vector<std::shared_ptr<SportPlayerInfo>>& roster) {
        int score = 0;
        for (const auto& info : roster)
            if (info && !info->IsPlayer) score += info->Score;
        return score;
    };
    return {sum(state.OneSportPlayerList), sum(state.TwoSportPlayerList)};
}

/// What an enemy is after, for the report of a fault.
std::string Doing(const MonsterAgent& enemy) {
    std::string doing = enemy.TargetTransform() ? Format("it fights {}", enemy.TargetTransform()->Name()) : "no foe";
    const NavAgent* agent = enemy.Agent();
    if (!agent || !agent->IsLive()) return doing + ", standing";
    const Vec3 to = agent->Destination();
    return doing + Format(", heading for ({:.1f}, {:.1f}, {:.1f}), {:.1f} m to go", to.x, to.y, to.z,
                          agent->RemainingDistance());
}

class Watcher {
public:
    explicit Watcher(Driver& driver) : driver(driver) {}

    /// One frame, played by `player` when there is one. False once the battle has ended.
    bool Watch(Autoplayer* player) {
        const Ref<InitGameManager> battle = InitGameManager::instance;
        if (battle && battle->IsGameFinished) return false;
        if (!player) {
            driver.Step();
        } else if (player->Play()) {
            return false;
        }
        if (!GameManager::Instance().IsStart) return true;
        std::map<const MonsterAgent*, Track> seen;
        for (const Ref<MonsterAgent>& enemy : Scene::FindComponents<MonsterAgent>()) {
            const Ref<ZombieHealth> health = enemy->Get<ZombieHealth>();
            if (!enemy->IsLive() || enemy->IsFrozen() || (health && health->dead)) continue;
            const auto found = tracks.find(enemy.Get());
            Track track = found == tracks.end() ? Track{enemy->Owner().Position()} : found->second;
            Follow(*enemy, track);
            if (health) {
                if (found != tracks.end() && enemy->playerInfo && health->Health() > track.health)
                    ++SkillUses()["heal"];
                track.health = health->Health();
            }
            seen[enemy.Get()] = track;
        }
        tracks = std::move(seen);
        CountNew<GrenadeScript>(grenades, "throw", [](const GrenadeScript& grenade) { return grenade._isEnemy; });
        CountNew<BuildAutoDestroy>(builds, "build", [](const BuildAutoDestroy&) { return true; });
        return true;
    }

    std::string Summary() const {
        return Format("longest still {:.1f} s, longest off the mesh {:.1f} s", longestStill, longestOff);
    }

private:
    template <class T>
    static void CountNew(std::set<const T*>& known, const std::string& skill, bool (*counts)(const T&)) {
        std::set<const T*> now;
        for (const Ref<T>& found : Scene::FindComponents<T>()) {
            if (!counts(*found)) continue;
            now.insert(found.Get());
            if (!known.contains(found.Get())) ++SkillUses()[skill];
        }
        known = std::move(now);
    }

    void Follow(const MonsterAgent& enemy, Track& track) {
        const Object& body = enemy.Owner();
        const Vec3 at = body.Position();
        if (glm::distance(at, track.anchor) > kStuckReach || !WantsToMove(enemy)) {
            track.anchor = at;
            track.still = 0;
        } else {
            track.still += Time::kFixedStep;
        }
        track.off = IsOffMesh(enemy) ? track.off + Time::kFixedStep : 0;
        longestStill = std::max(longestStill, track.still);
        longestOff = std::max(longestOff, track.off);
        if (track.still > kStuckSeconds)
            Fail("{} has stood stuck at ({:.1f}, {:.1f}, {:.1f}) for {:.0f} s; {}", body.Name(), at.x, at.y, at.z,
                 kStuckSeconds, Doing(enemy));
        if (track.off > kOffMeshSeconds) {
            const Vec3 near = Navigation::NearestPoint(at, 5).value_or(Vec3(kInfinity));
            Fail(
                "{} has been off the navigation mesh at ({:.1f}, {:.1f}, {:.1f}) for {:.0f} s; the mesh is nearest at "
                "({:.1f}, {:.1f}, {:.1f})",
                body.Name(), at.x, at.y, at.z, kOffMeshSeconds, near.x, near.y, near.z);
        }
    }

    Driver& driver;
    std::map<const MonsterAgent*, Track> tracks;
    std::set<const GrenadeScript*> grenades;
    std::set<const BuildAutoDestroy*> builds;
    float longestStill = 0;
    float longestOff = 0;
};

const Command kWatch("watch", "SECONDS [play]", [](Driver& driver, Arguments& in) {
    const float seconds = in.Seconds();
    std::optional<Autoplayer> player;
    if (!in.IsEmpty()) {
        if (const std::string word = in.Word(); word != "play") Fail("'{}' is not 'play'", word);
        player.emplace(driver);
    }
    for (auto& [skill, count] : SkillUses()) count = 0;
    Watcher watcher(driver);
    float watched = 0;
    bool going = true;
    for (; watched < seconds && going; watched += Time::kFixedStep) going = watcher.Watch(player ? &*player : nullptr);
    if (player) {
        player->Release();
        driver.Step();
    }
    const auto [ours, theirs] = BotScores();
    std::string used;
    for (const auto& [skill, count] : SkillUses()) used += Format(" {} {},", skill, count);
    driver.Print(Format("watch: {} after {:.0f} s;{} bots' kills {} to {}; {}", going ? "on" : "ended", watched, used,
                        ours, theirs, watcher.Summary()));
});

enum class Side { ours, theirs };

const Command kExpectScored("expect scored", "ours|theirs", [](Driver&, Arguments& in) {
    const auto [ours, theirs] = BotScores();
    const Side side = in.Choice<Side>("side");
    if ((side == Side::ours ? ours : theirs) == 0) Fail("the bots of that side have no kill");
});

const Command kExpectUsed("expect used", "throw|build|heal...", [](Driver&, Arguments& in) {
    while (!in.IsEmpty()) {
        const std::string skill = in.Word();
        const auto found = SkillUses().find(skill);
        if (found == SkillUses().end()) Fail("there is no skill '{}' (there are: throw build heal)", skill);
        if (found->second == 0) Fail("no enemy has used '{}' in the last watch", skill);
    }
});

}  // namespace
}  // namespace qm::drive
