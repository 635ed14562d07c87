/*
 * Plays the opening seconds of a real battle with touch input only. The fixture picks the mode and
 * the stage before it loads the scene, then waits until the battle has started and the controls
 * are released. The test puts three fingers down in one frame, drags two of them for 40 frames,
 * lifts them and compares the player and the ammo label with what they were before.
 */
#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using enum PointerAction;

/// The real first battle, started through the first scene and the loading screen, held by fingers alone.
class TouchBattle : public WorldTest {
protected:
    TouchBattle() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        Scene::Load("Start");
        StepUntil([] { return Scene::Name() == "界面"; });
        SaveData::Instance().GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
        GameManager::Instance().SelectZombieModeID = 1;
        UIManager::Instance().LoadScene("BattleDesertTown");
        StepUntil([] {
            // The instance is null until the battle scene has created it, so it is tested before
            // disableControl is read.
            const Ref<InitGameManager> battle = InitGameManager::instance;
            return battle && GameManager::Instance().IsStart && !battle->disableControl;
        });
    }
    ~TouchBattle() override { SaveData::Reset(); }

    void StepUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 2000 && !condition(); ++frame) Step();
        ASSERT_TRUE(condition());
    }
    static Vec2 At(std::string_view name) { return WorldAreaOf(*Scene::Find(name)).Center(); }
    // Reads the label on the screen instead of the gun, so the display is tested too. The text
    // must start with a number, or stoi throws.
    static int Ammo() { return std::stoi(Scene::Find("Battle/Controls/Ammo/Number")->Get<Text>()->GetText()); }
};

TEST_F(TouchBattle, ThreeFingersMoveLookAndFireAtOnce) {
    Object& player = *InitGameManager::instance->FPSController;
    const Vec3 start = player.Position();
    const float yaw = player.Angles().y;
    const int ammo = Ammo();

    const Vec2 stick = At("Battle/Controls/Stick");
    const Vec2 look = At("Battle/Controls/LookArea") + Vec2(150, 0);
    const Vec2 fire = At("Battle/Controls/btn_Fire");
    Input::Push(PointerEvent{Down, 0, stick});
    Input::Push(PointerEvent{Down, 1, look});
    Input::Push(PointerEvent{Down, 2, fire});
    // The three presses are pushed before this one step, so they arrive in the same frame under
    // the pointer ids 0, 1 and 2.
    Step();
    EXPECT_EQ(Input::LastDevice(), InputDevice::Touch);
    float looked = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        Input::Push(PointerEvent{Move, 0, stick + Vec2(0, 120)});
        // The place is measured from where the finger went down, not from the last frame: 4 in
        // frame 1 and 160 in frame 40. The finger is later lifted at that same 160, so lifting
        // adds no motion.
        Input::Push(PointerEvent{Move, 1, look + Vec2(4.f * static_cast<float>(frame), 0)});
        Step();
        // The axis gives the motion of the current frame, so it has to be summed while the drag
        // runs.
        looked += Controls::Axis("Mouse X");
    }
    Input::Push(PointerEvent{Up, 0, stick + Vec2(0, 120)});
    Input::Push(PointerEvent{Up, 1, look + Vec2(160, 0)});
    Input::Push(PointerEvent{Up, 2, fire});
    Step();

    EXPECT_GT(glm::distance(Flat(player.Position()), Flat(start)), 2) << "the stick walked";
    EXPECT_GT(looked, 0) << "the other finger looked right";
    EXPECT_GT(DeltaAngle(yaw, player.Angles().y), 5) << "and turned the player";
    EXPECT_LT(Ammo(), ammo) << "the third fired";
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

}  // namespace
}  // namespace qm::test
