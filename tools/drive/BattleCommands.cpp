// Launching a battle as a mode's launcher would, and playing it through by input alone.
#include <charconv>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"

namespace qm::drive {
namespace {

using enum PointerAction;

/// The flags and selections that the menu sets before it loads a battle of the mode.
void PrepareMode(GameEnum mode) {
    GameManager& state = GameManager::Instance();
    SaveData::Instance().GameEnum = static_cast<int>(mode);
    switch (mode) {
        case GameEnum::MULTIPLAY_MODE:
            state.RankMatchStart();
            state.SetRankMatchPlayersInfos();
            break;
        case GameEnum::MATCH_MODE:
            state.MatchStart();
            break;
        case GameEnum::CHICKEN_MODE:
            state.ChickenModeStart();
            break;
        default: {
            state.IsStageMode = true;
            state.IsChickenMode = state.IsTaskMode = state.IsRankMatching = false;
            const MediumManager& hub = MediumManager::Instance();
            // The mission that the stage panel has selected, the first one when it has selected none.
            const int ordinal = hub.SelectStageID * 10 + hub.SelectMissionID - 10;
            if (mode == GameEnum::ZOMBIE_MODE) state.SelectZombieModeID = std::max(ordinal, 1);
        }
    }
}

const Command kBattle("battle", "MODE SCENE", [](Driver& driver, Arguments& in) {
    PrepareMode(in.Choice<GameEnum>("mode"));
    const std::string scene = in.Rest();
    int buildIndex = 0;
    const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), buildIndex);
    if (error == std::errc() && end == scene.data() + scene.size()) {
        UIManager::Instance().LoadScene(buildIndex);
    } else {
        UIManager::Instance().LoadScene(scene);
    }
    driver.Step();
});

/// One player's worth of decisions a frame, all of them sent as input events.
class Autoplayer {
public:
    explicit Autoplayer(Driver& driver) : driver(driver) {}

    /// True once the battle has ended.
    bool Play() {
        const Ref<InitGameManager> battle = InitGameManager::instance;
        if (battle && battle->IsGameFinished) return true;
        const Ref<Camera> camera = Camera::Main();
        if (!battle || battle->disableControl || !camera) {
            Release();
            driver.Step();
            return false;
        }
        Learn(camera->Owner().Forward());
        const Ref<Object> target = NearestEnemy(camera->Owner().Position());
        target ? Engage(camera->Owner(), *target) : Search();
        lastForward = camera->Owner().Forward();
        driver.Step();
        return false;
    }

    void Release() {
        SetKey(Key::MouseLeft, false);
        SetKey(Key::W, false);
    }

private:
    static constexpr float kFireCone = 4;     // degrees off the target that still fire
    static constexpr float kNearEnough = 6;   // metres: closer than this the player stops walking in
    static constexpr float kReloadAfter = 3;  // seconds of fire before a reload

    Ref<Object> NearestEnemy(Vec3 from) const {
        const Layer enemy = Layer::Named("Enemy");
        Ref<Object> nearest;
        float best = std::numeric_limits<float>::max();
        for (const Ref<Object>& top : World::Current().Top().Children()) {
            if (!top->IsActive() || top->GetLayer() != enemy) continue;
            const float distance = glm::length(top->Position() - from);
            if (distance < best) {
                best = distance;
                nearest = top;
            }
        }
        return nearest;
    }

    void Engage(const Object& eye, const Object& target) {
        const Vec3 aim = target.Position() + Vec3(0, 1.2f, 0) - eye.Position();
        const float turn = SignedAngle(Flat(eye.Forward()), Flat(aim));
        const float pitch = Pitch(aim) - Pitch(eye.Forward());
        Look(turn, pitch);
        const bool onTarget = std::abs(turn) < kFireCone && std::abs(pitch) < kFireCone;
        SetKey(Key::MouseLeft, onTarget);
        SetKey(Key::W, glm::length(Flat(aim)) > kNearEnough);
        firing = onTarget ? firing + Time::kFixedStep : firing;
        if (firing > kReloadAfter) Reload();
    }

    void Search() {
        SetKey(Key::MouseLeft, false);
        SetKey(Key::W, true);
        Look(2, 0);
        if (firing > 0) Reload();
    }

    void Reload() {
        SetKey(Key::MouseLeft, false);
        Input::Push(KeyEvent{Key::R, true});
        Input::Push(KeyEvent{Key::R, false});
        firing = 0;
    }

    /// Degrees, turned into mouse motion by a gain learnt from how far the last motion turned the view.
    void Look(float yaw, float pitch) {
        if (!Input::IsMouseCaptured()) Input::Push(MotionEvent{});
        askedYaw = std::clamp(yaw, -kMaxTurn, kMaxTurn);
        const float rise = std::clamp(pitch, -kMaxTurn, kMaxTurn);
        Input::Push(MotionEvent{Vec2(askedYaw, rise) * pixelsPerDegree});
    }

    /// The look speed and the sensitivity are the game's own, so the ratio of asked to seen turn corrects the gain.
    void Learn(Vec3 forward) {
        const float seen = SignedAngle(Flat(lastForward), Flat(forward));
        if (std::abs(askedYaw) > 1 && std::abs(seen) > 0.1f && (seen > 0) == (askedYaw > 0))
            pixelsPerDegree *= std::clamp(askedYaw / seen, 0.5f, 2.f);
        askedYaw = 0;
    }

    void SetKey(Key key, bool down) {
        bool& held = key == Key::MouseLeft ? fireHeld : walkHeld;
        if (held == down) return;
        held = down;
        if (key == Key::MouseLeft) {
            Input::Push(PointerEvent{down ? Down : Up, kMousePointer, Input::MousePosition()});
        } else {
            Input::Push(KeyEvent{key, down});
        }
    }

    static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
    static float Pitch(Vec3 v) { return glm::degrees(std::atan2(v.y, glm::length(Flat(v)))); }
    static float SignedAngle(Vec3 from, Vec3 to) {
        const float angle = glm::degrees(std::atan2(from.x * to.z - from.z * to.x, glm::dot(from, to)));
        return -angle;  // positive turns right
    }

    static constexpr float kMaxTurn = 12;  // degrees a frame

    Driver& driver;
    float pixelsPerDegree = 4;
    float askedYaw = 0;  // degrees
    Vec3 lastForward = kForward;
    float firing = 0;  // seconds
    bool fireHeld = false;
    bool walkHeld = false;
};

const Command kAutoplay("autoplay", "SECONDS", [](Driver& driver, Arguments& in) {
    const float seconds = in.Seconds();
    Autoplayer player(driver);
    bool ended = false;
    for (float played = 0; played < seconds && !ended; played += Time::kFixedStep) ended = player.Play();
    player.Release();
    driver.Step();
    if (!ended) {
        driver.Print(Format("autoplay: the battle goes on after {} s", seconds));
    } else {
        driver.Print(GameManager::Instance().IsWin ? "autoplay: won" : "autoplay: lost");
    }
});

}  // namespace
}  // namespace qm::drive
