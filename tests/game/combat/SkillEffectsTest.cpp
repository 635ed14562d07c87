/*
 * Covers two skill effects that act on the world. The first fixture follows night vision from the
 * skill broadcast to the effects on the camera and the shader sent to the enemies, and then
 * through a respawn and the destruction of the body. The second raises a template out of the
 * ground in front of a builder and lets it sink away again. Shaders are noted by name in a static
 * list, which the destructor clears together with its listener.
 */
#include "ArmsFixture.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Shader.h"
#include "game/battle/TriggerVolumes.h"
#include "game/combat/Building.h"
#include "game/combat/NightVision.h"
#include "game/combat/SkillBar.h"
#include "game/combat/ThrownItems.h"
#include "game/combat/WeaponManager.h"
#include "game/framework/EventCenter.h"

namespace qm::test {
namespace {

/// The player's body with night vision on its camera and the weapon holder below it, the skill bar's night-vision
/// button, and a note of the shaders sent to the enemies.
class NightSight : public Arms {
protected:
    NightSight() {
        battle->TouchHUD = Make("{Image: {}}").Add<TouchController>();
        Object& body = Make(
            "{NightVision: {CameraList: [Eye], GreenColor: XRay, temp: Lit}, children: {Eye: {}, Hands: {children: "
            "{Guns: {}}}}}");
        vision = body.Get<NightVision>();
        manager = &body.Find("Hands")->Add<WeaponManager>(
            [&](WeaponManager& added) { added._weaponsParent = body.Find("Hands/Guns"); });
        Object& bar = Make("{SkillManager: {NightVisionSkill: Button}, children: {Button: {SkillBase: {}}}}");
        button = bar.Find("Button")->Get<SkillBase>();
        bar.Get<SkillManager>()->InitNightVisionSkill();
        // Listening starts before the first step, so the exact lists in the tests also prove that
        // nothing is sent while the body starts up.
        EventCenter::AddListener(EventTypeEnum::SetEnemyNightVision, CallBack<Asset<Shader>>::Of<&NightSight::Sent>());
        Step();
    }
    ~NightSight() override {
        EventCenter::RemoveListener(EventTypeEnum::SetEnemyNightVision,
                                    CallBack<Asset<Shader>>::Of<&NightSight::Sent>());
        sent.clear();
    }
    // A null shader is noted as an empty name, so a broadcast without one still counts as an
    // entry.
    static void Sent(Asset<Shader> shader) { sent.push_back(shader ? shader->name : ""); }
    Object& Eye() const { return *vision->Owner().Find("Eye"); }

    static inline std::vector<std::string> sent;
    Ref<NightVision> vision;
    Ref<WeaponManager> manager;
    Ref<SkillBase> button;
};

TEST_F(NightSight, EachUseTogglesItAndSwitchingOnAgainKeepsTheEffectsAsTheyWere) {
    EventCenter::Broadcast(EventTypeEnum::UseSkill, SkillTypeEnum::NightVision);
    EXPECT_TRUE(vision->isOn);
    EXPECT_EQ(sent, (std::vector<std::string>{"XRay"}));
    const Ref<AnalogTv> tube = Eye().Get<AnalogTv>();
    ASSERT_TRUE(tube);
    EXPECT_FLOAT_EQ(tube->scanlineCount, 993);
    const Color white = Eye().Get<WhiteBalance>()->white;
    EXPECT_NEAR(white.g, 119 / 255.f, 1e-5f);
    EXPECT_FLOAT_EQ(white.b, 1);
    // A value other than the 993 set at first use serves as a marker: finding 5 after switching on
    // again shows that the same component was enabled again and not set up afresh.
    tube->scanlineCount = 5;

    EventCenter::Broadcast(EventTypeEnum::UseSkill, SkillTypeEnum::NightVision);
    EXPECT_FALSE(vision->isOn);
    EXPECT_FALSE(tube->IsEnabled());
    EXPECT_FALSE(Eye().Get<WhiteBalance>()->IsEnabled());
    EventCenter::Broadcast(EventTypeEnum::UseSkill, SkillTypeEnum::NightVision);
    EXPECT_TRUE(tube->IsEnabled());
    EXPECT_FLOAT_EQ(tube->scanlineCount, 5);
    EXPECT_EQ(sent, (std::vector<std::string>{"XRay", "Lit", "XRay"}));

    EventCenter::Broadcast(EventTypeEnum::UseSkill, SkillTypeEnum::Smoke);
    EXPECT_EQ(sent.size(), 3u);
    // The last shader sent so far is XRay, so a final Lit can only come from the destruction.
    vision->Owner().Destroy();
    Step();
    EXPECT_EQ(sent.back(), "Lit") << "the enemies get their look back when the battle ends";
}

TEST_F(NightSight, ARespawnSwitchesItOffAndEndsTheButtonsUseSoThatItDoesNotComeBackOn) {
    // The use starts at the button and not with a bare broadcast, so the button is counting down
    // to its closing broadcast. Every such broadcast toggles the effect; one that still arrived
    // after the respawn at 2 s would switch night vision on again. The 12 s pass goes beyond that
    // moment, and 30 s more outlast the cooldown.
    button->SkillAction();
    EXPECT_TRUE(vision->isOn);
    Pass(2);
    manager->UnlockDebuff();
    EXPECT_FALSE(vision->isOn);
    Pass(12);
    EXPECT_FALSE(vision->isOn) << "the button's closing press is not sent";
    EXPECT_FALSE(button->isReady) << "its cooldown runs";
    Pass(30);
    button->SkillAction();
    EXPECT_TRUE(vision->isOn);
}

/// A builder 1 m above a floor, facing +x.
class Builder : public Arms {
protected:
    Builder() {
        // The box is 1 m thick and centred at -0.5, which puts the top of the floor at y = 0.
        Make("{BoxCollider: {size: [40, 1, 40]}}", {.position = Vec3(0, -0.5f, 0)});
        files.Write("Wall.yaml", "BuildAutoDestroy: {}");
        wall = Resources::Require<Template>("Wall");
        builder = &Make("{}", {.position = Vec3(0, 1, 0), .rotation = Euler({0, 90, 0})});
    }
    Asset<Template> wall;
    Ref<Object> builder;
};

TEST_F(Builder, ItRisesAtTheGroundAheadTurnedWithTheBuilderAndLivesForTheSkillsDuration) {
    const Ref<Object> built = BuildInFront(*builder, wall, SkillTypeEnum::Shield, 3);
    ASSERT_TRUE(built);
    Step();
    // It starts hidden below the floor and needs about half a second to come up to y = 0, 2 m
    // ahead of the builder.
    EXPECT_LT(built->Position().y, -1);
    Pass(0.55f);
    EXPECT_TRUE(Near(built->Position(), Vec3(2, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(built->Up(), Euler({-90, 0, 0}) * kUp, 1e-3f)) << "tipped back a quarter turn, yaw 90 - 90";
    // The lifetime comes from the skill table's entry for the given skill, not from the template,
    // which sets none.
    EXPECT_FLOAT_EQ(built->Get<BuildAutoDestroy>()->_durationTime, KindSkillValues(SkillTypeEnum::Shield).duration);
}

TEST_F(Builder, WithoutGroundInReachNothingIsBuilt) {
    builder->SetPosition({0, 2.5f, 0});  // 3.5 m above the floor, 1 m up
    // The last argument limits how far down ground is looked for: 3 stops half a metre short of
    // the floor, while 4 reaches it.
    EXPECT_FALSE(BuildInFront(*builder, wall, SkillTypeEnum::Shield, 3));
    EXPECT_TRUE(BuildInFront(*builder, wall, SkillTypeEnum::Platform, 4));
}

TEST_F(Builder, ABuiltObjectSinksToMinusFiveOverTwoSecondsAndIsGone) {
    // With no lifetime the sinking begins at once, so after 1 s the object is on its way between 0
    // and -5, and 2.1 s lie past the end.
    Object& built = Make("BuildAutoDestroy: {_durationTime: 0}");
    // The handle turns false once the object is destroyed. The plain reference must not be used
    // after the second pass.
    const Ref<Object> handle = &built;
    Pass(1);
    EXPECT_LT(built.Position().y, 0);
    EXPECT_GT(built.Position().y, -5);
    Pass(1.1f);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace qm::test
