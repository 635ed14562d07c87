/*
 * Drives a bar of skill buttons with key events and simulated time, and checks what it broadcasts
 * and when each button is ready again. The fixture builds the bar on a canvas, then listens on the
 * global event centre and collects what it hears in a static list, since the listener is a static
 * function. Both outlive a single test, so the destructor removes the listener and empties the
 * list.
 */
#include <set>

#include "engine/controls/Controls.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/combat/SkillBar.h"
#include "game/data/ArmoryData.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// A bar on a canvas with the player in control, and a note of every `UseSkill` broadcast.
class SkillBar : public WorldTest {
protected:
    // The button template is written before the canvas is made, because both the night-vision
    // button and the bar's prefab refer to it by name.
    SkillBar() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        Make("MediumManager: {}");
        files.Write("Button.yaml", R"(
Rect: {size: 100}
TouchButton: {}
SkillBase: {text_SkillCD: Count}
children:
  Face: {children: {Icon: {Image: {}}}}
  Count: {Text: {}}
  Cancel: {}
)");
        Object& canvas = Make(R"(
Canvas: {}
children:
  Night: {extends: Button}
  Bar: {Rect: {size: [400, 100]}, SkillManager: {skillPrefab: Button, NightVisionSkill: ../Night}}
)");
        Controls::SetPlayerInControl(canvas, true);
        bar = canvas.Find("Bar")->Get<SkillManager>();
        EventCenter::AddListener(EventTypeEnum::UseSkill, CallBack<SkillTypeEnum>::Of<&SkillBar::Heard>());
        Step();
    }
    ~SkillBar() override {
        EventCenter::RemoveListener(EventTypeEnum::UseSkill, CallBack<SkillTypeEnum>::Of<&SkillBar::Heard>());
        heard.clear();
        SaveData::Reset();
    }
    static void Heard(SkillTypeEnum type) { heard.push_back(type); }
    static SkillData Row(int id, SkillTypeEnum type) {
        SkillData row;
        row.ID = id;
        row.SkillTypeEnum = type;
        return row;
    }
    // A step follows each of the two events, so the bar gets a frame with the key down and another
    // with it up again.
    void Press(Key key) {
        Input::Push(KeyEvent{key, true});
        Step();
        Input::Push(KeyEvent{key, false});
        Step();
    }

    static inline std::vector<SkillTypeEnum> heard;
    Ref<SkillManager> bar;
};

TEST_F(SkillBar, AnInstantSkillFiresOnceAndCoolsDownBeforeTheNext) {
    bar->SetUpSkill(0, Row(1, SkillTypeEnum::Grenade));
    Step();
    SkillBase& grenade = *bar->list_SKill.at(0);
    // The cooldown is shortened after set-up; the passes of 1 s and 1.2 s below then end just
    // beyond its 2 s.
    grenade.cd = 2;
    Press(Key::Z);
    EXPECT_EQ(heard, std::vector{SkillTypeEnum::Grenade});
    EXPECT_FALSE(grenade.isReady);
    Press(Key::Z);
    EXPECT_EQ(heard.size(), 1u) << "a press while it cools changes nothing";
    Pass(1);
    EXPECT_EQ(grenade.text_SkillCD->GetText().size(), 3u) << "one decimal: " << grenade.text_SkillCD->GetText();
    Pass(1.2f);
    EXPECT_TRUE(grenade.isReady);
    EXPECT_EQ(grenade.text_SkillCD->GetText(), "");
}

/// Night vision lasts its use time, says so twice, and a press in use does not end it early.
TEST_F(SkillBar, TheNightVisionButtonIsHeldForTenSecondsThenCoolsForThirty) {
    SkillBase& night = *bar->NightVisionSkill;
    EXPECT_TRUE(night.isSkillDurative);
    Press(Key::N);
    EXPECT_EQ(heard, std::vector{SkillTypeEnum::NightVision});
    Press(Key::N);
    EXPECT_EQ(heard.size(), 1u);
    // The cooldown starts only when the use ends: 10.1 + 29 = 39.1 s is still short of 10 + 30 =
    // 40, and another 1.2 s passes it.
    Pass(10.1f);
    EXPECT_EQ(heard.size(), 2u) << "the second broadcast ends the effect";
    EXPECT_FALSE(night.isReady);
    Pass(29);
    EXPECT_FALSE(night.isReady);
    Pass(1.2f);
    EXPECT_TRUE(night.isReady);
}

/// Each of three buttons takes its own place; the fourth gets none of the keys Z, X and C.
TEST_F(SkillBar, ThreeButtonsStandApartAndOnlyThreeHaveKeys) {
    for (int slot = 0; slot < 4; ++slot) bar->SetUpSkill(slot, Row(slot + 1, SkillTypeEnum::Smoke));
    Step();
    std::set<float> places;
    for (const Ref<SkillBase>& skill : bar->list_SKill) places.insert(skill->Owner().LocalPosition().x);
    // Equal positions would merge in the set, so four entries prove that no two buttons overlap
    // exactly.
    EXPECT_EQ(places.size(), 4u);
    Press(Key::C);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(bar->list_SKill[2]->isReady);
    EXPECT_TRUE(bar->list_SKill[3]->isReady);
}

TEST_F(SkillBar, ClearingTheCooldownsLeavesTheNightVisionButtonAlone) {
    bar->SetUpSkill(0, Row(1, SkillTypeEnum::Grenade));
    Step();
    // Twenty seconds is far longer than the key presses take, so a ready button below can only be
    // the work of ClearCd.
    bar->list_SKill[0]->cd = 20;
    Press(Key::Z);
    Press(Key::N);
    bar->ClearCd();
    EXPECT_TRUE(bar->list_SKill[0]->isReady);
    EXPECT_TRUE(bar->NightVisionSkill->isUse) << "still in use";
    bar->NightVisionSkill->CancelSkill();
    Pass(11);
    // The two entries are the grenade and the start of night vision. Eleven seconds run past the
    // ten-second use, so a closing broadcast would have shown up as a third.
    EXPECT_EQ(heard.size(), 2u) << "a cancelled use sends no second broadcast";
    EXPECT_TRUE(bar->NightVisionSkill->isReady) << "and leaves it ready";
}

}  // namespace
}  // namespace qm::test
