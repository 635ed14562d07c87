#include "engine/physics/Collider.h"
#include "game/effects/SceneEffects.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Effects : public WorldTest {};

TEST_F(Effects, ASweepDisabledMidwaySnapsToRestAndStartsOverWhenEnabled) {
    Object& light = Make(R"(
Image: {}
ScanLight: {startPos: [-100, 0, 0], endPos: [100, 0, 0], low: "#ffffff00", high: "#ffffff"})");
    const Image& image = *light.Get<Image>();
    Pass(0.5f);
    EXPECT_GT(image.GetColor().a, 0.5f);
    EXPECT_NEAR(light.LocalPosition().x, 0, 5) << "linear across in 1 s";
    light.SetActive(false);
    EXPECT_EQ(image.GetColor().a, 0.f);
    Pass(1);
    EXPECT_NEAR(light.LocalPosition().x, 0, 5) << "nothing moves while it is off";
    light.SetActive(true);
    EXPECT_EQ(light.LocalPosition().x, -100.f);
    Pass(2.2f);
    EXPECT_NEAR(light.LocalPosition().x, -60, 5) << "a new cycle every 2 s";
}

TEST_F(Effects, ALightCurveRestartsOnlyOnceTheCycleIsPast) {
    Object& lamp = Make(
        "Light: {}\nLightBehaviorAuto: {LightCurve: {keys: [[0, 0], [1, 2], [2, 4]]}, GraphScaleX: 1, GraphScaleY: 2}");
    LightBehaviorAuto& behaviour = *lamp.Get<LightBehaviorAuto>();
    const float started = behaviour.startTime;
    Pass(0.5f);
    EXPECT_NEAR(lamp.Get<Light>()->intensity, 0.5f, 0.03f);
    Step(RoundToInt((started + 1 - Time::Now()) / Time::kFixedStep));
    EXPECT_EQ(behaviour.startTime, started) << "exactly one cycle in does not restart";
    Step();
    EXPECT_GT(lamp.Get<Light>()->intensity, 1.f) << "the frame past the end still reads past it";
    EXPECT_GT(behaviour.startTime, started);
}

TEST_F(Effects, AShadowWhoseRayMissesStaysHidden) {
    Make("position: [0, -0.5, 0]\nBoxCollider: {size: [10, 1, 10]}");
    Object& body = Make("position: [0, 1, 0]");
    Object& shadow = Make("ShadowFollow: {}");
    shadow.Get<ShadowFollow>()->hipsTr = &body;
    Step(2);
    EXPECT_NEAR(shadow.Position().y, 0.01f, 1e-4f);
    body.SetPosition({50, 1, 0});
    Step();
    EXPECT_FALSE(shadow.IsActive());
    body.SetPosition({0, 1, 0});
    Step(3);
    EXPECT_FALSE(shadow.IsActive()) << "nothing brings it back but something else";
}

TEST_F(Effects, SpinnersTurnAtTheirFixedRates) {
    Object& rote = Make("Rote: {y: 1, speed: 400}");
    Object& turner = Make("RotateObject: {}");
    Object& rotate = Make("Rotate: {}");
    Pass(1);
    EXPECT_NEAR(rote.LocalAngles().y, 90, 2) << "any speed on the template turns at 90";
    EXPECT_NEAR(turner.Angles().y, 15, 1);
    EXPECT_NEAR(rotate.Angles().y, 100, 2);
}

}  // namespace
}  // namespace qm::test
