/*
 * Checks visual effects by sampling them at chosen moments: a sweeping light, a light curve, a
 * ground shadow, spinners, texture scrolls and a camera profile volume. Many expectations are
 * points on a known motion, so the passed times and the numbers in the templates belong together.
 * Several tests also switch an object off and on, because an effect may keep, reset or restart its
 * state there.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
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
    // Halfway from -100 to 100 the x is 0, and the alpha has risen from that of `low`, 0, towards
    // that of `high`, 1.
    EXPECT_GT(image.GetColor().a, 0.5f);
    EXPECT_NEAR(light.LocalPosition().x, 0, 5) << "linear across in 1 s";
    light.SetActive(false);
    // Switching off clears the alpha at once but leaves the position where it was; the position
    // goes back to the start only on the next enabling.
    EXPECT_EQ(image.GetColor().a, 0.f);
    Pass(1);
    EXPECT_NEAR(light.LocalPosition().x, 0, 5) << "nothing moves while it is off";
    light.SetActive(true);
    EXPECT_EQ(light.LocalPosition().x, -100.f);
    Pass(2.2f);
    // Of the 2.2 s, two make a full cycle; 0.2 s into the next sweep x is -100 + 200 x 0.2 = -60.
    EXPECT_NEAR(light.LocalPosition().x, -60, 5) << "a new cycle every 2 s";
}

TEST_F(Effects, ALightCurveRestartsOnlyOnceTheCycleIsPast) {
    Object& lamp = Make(
        "Light: {}\nLightBehaviorAuto: {LightCurve: {keys: [[0, 0], [1, 2], [2, 4]]}, GraphScaleX: 1, GraphScaleY: 2}");
    LightBehaviorAuto& behaviour = *lamp.Get<LightBehaviorAuto>();
    const float started = behaviour.startTime;
    Pass(0.5f);
    // The keys rise by 2 a second, so the curve reads 1 at half a second, and GraphScaleY 2 brings
    // that down to 0.5.
    EXPECT_NEAR(lamp.Get<Light>()->intensity, 0.5f, 0.03f);
    // The steps left are counted from the behaviour's own start time, and rounding keeps a float
    // error from costing a frame. The test thus lands on the boundary itself, where one frame more
    // or less changes the result.
    Step(RoundToInt((started + 1 - Time::Now()) / Time::kFixedStep));
    EXPECT_EQ(behaviour.startTime, started) << "exactly one cycle in does not restart";
    Step();
    // At 1.02 s the curve reads 2.04, which the scale makes 1.02. The light gets this value and
    // startTime moves on in the same frame.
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
    // The floor reaches only 5 m from its middle, so at x 50 there is nothing below the body for
    // the ray to hit.
    body.SetPosition({50, 1, 0});
    Step();
    EXPECT_FALSE(shadow.IsActive());
    body.SetPosition({0, 1, 0});
    Step(3);
    EXPECT_FALSE(shadow.IsActive()) << "nothing brings it back but something else";
}

// The three expected angles are degrees turned in one second. Had `speed: 400` been used, Rote
// would stand at 400 - 360 = 40 and not at 90.
TEST_F(Effects, SpinnersTurnAtTheirFixedRates) {
    Object& rote = Make("Rote: {y: 1, speed: 400}");
    Object& turner = Make("RotateObject: {}");
    Object& rotate = Make("Rotate: {}");
    Pass(1);
    EXPECT_NEAR(rote.LocalAngles().y, 90, 2) << "any speed on the template turns at 90";
    EXPECT_NEAR(turner.Angles().y, 15, 1);
    EXPECT_NEAR(rotate.Angles().y, 100, 2);
}

TEST_F(Effects, AScaleOfZeroLeavesTheLightAsItIs) {
    // Each round sets one scale to zero and leaves the other at 1, so both are covered on their
    // own. The light starts at 0.7 and the curve is given as 3, so an intensity taken from the
    // curve would show.
    for (const char* scales : {"GraphScaleX: 0, GraphScaleY: 1", "GraphScaleX: 1, GraphScaleY: 0"}) {
        Object& lamp = Make(Format("Light: {{intensity: 0.7}}\nLightBehaviorAuto: {{LightCurve: 3, {}}}", scales));
        Pass(0.5f);
        EXPECT_EQ(lamp.Get<Light>()->intensity, 0.7f) << scales;
    }
}

TEST_F(Effects, AScrollRunsLinearlyFromStartToEndAndLoopsUntilItIsDisabled) {
    Object& belt = Make(
        "UVOffsetTween: {_mat: {shader: Lit}, _startOffset: [0, 1], _endOffset: [2, 1], _duration: 2, _isLoop: true}");
    const Material& material = *belt.Get<UVOffsetTween>()->_mat;
    Pass(0.5f);
    EXPECT_NEAR(material.GetTextureOffset().x, 0.5f, 0.05f);
    // This makes 2.5 s in all, which is one run of 2 s and 0.5 s of the next; at one unit a second
    // x is 0.5 again.
    Pass(2);
    EXPECT_NEAR(material.GetTextureOffset().x, 0.5f, 0.05f) << "from the start again";
    belt.SetActive(false);
    const Vec2 stopped = material.GetTextureOffset();
    Pass(0.5f);
    EXPECT_EQ(material.GetTextureOffset(), stopped);
    belt.SetActive(true);
    EXPECT_EQ(material.GetTextureOffset(), Vec2(0, 1)) << "each enabling plays it anew";
}

TEST_F(Effects, AGlintSweepsItsOwnCopyOfTheParticleMaterialOnEachEnabling) {
    files.Write("Materials/Flare.material.yaml", "shader: Additive");
    Object& glint =
        Make("ParticleSystem: {loop: true, duration: 1, rate: 5, material: Materials/Flare}\nScanLightByMat: {}");
    const Asset<Material> shared = Resources::Require<Material>("Materials/Flare");
    Pass(0.25f);
    const Material& own = *glint.Get<ScanLightByMat>()->_thisMat;
    // The sweep must move a copy, since writing to the loaded material would shift the texture of
    // whatever else uses it.
    EXPECT_NE(&own, shared.Get());
    EXPECT_EQ(shared->GetTextureOffset(), Vec2(0)) << "others that share the material keep it still";
    // Halfway through, a quadratic ease-out has covered 1 - 0.5 x 0.5 = 0.75 of the way, and 0.75
    // x -0.7 = -0.525.
    EXPECT_NEAR(own.GetTextureOffset().x, -0.52f, 0.05f) << "quadratic out to -0.7 in 0.5 s";
    Pass(0.5f);
    EXPECT_EQ(own.GetTextureOffset(), Vec2(-0.7f, 0));
    glint.SetActive(false);
    glint.SetActive(true);
    // Read through the reference taken before the object was switched off, so the copy has to
    // survive that and be reused.
    EXPECT_EQ(own.GetTextureOffset(), Vec2(0));
}

TEST_F(Effects, AVolumeSwapsTheCameraProfileAfterItsDelayAndIgnoresWhatComesWhileItWaits) {
    Object& camera = Make("tag: MainCamera\nCamera: {}\nPostEffects: {}\nSphereCollider: {radius: 0.2, trigger: true}",
                          {.position = Vec3(0, 0, -10)});
    Object& volume =
        Make("BoxCollider: {size: [4, 4, 4], trigger: true}\nPostVolumeTrigger: {profile: {vignette: 0.9}}");
    PostEffects& effects = *camera.Get<PostEffects>();
    PostVolumeTrigger& trigger = *volume.Get<PostVolumeTrigger>();
    // Keeps hold of the camera's first profile, so that a later comparison can tell whether the
    // volume has swapped it.
    const Asset<PostProfile> own = effects.profile;
    // Ten metres back is well clear of a box that reaches 2 m and a sphere of 0.2. The two frames
    // let the trigger notice the new place before the next move, and their 0.04 s count towards
    // the volume's delay.
    const auto move = [&](bool inside) {
        camera.SetPosition(inside ? kZero : Vec3(0, 0, -10));
        Step(2);
    };
    Step();
    move(true);
    move(false);
    EXPECT_EQ(effects.profile, own);
    // Counted from the entry this makes about 0.81 s: two moves of 0.04 s and this wait.
    Pass(0.73f);
    EXPECT_EQ(effects.profile, trigger.profile) << "the leaving came within the delay and was ignored";

    move(true);
    const Asset<PostProfile> other = MakeAsset<PostProfile>();
    // Changed only after the first entry, so finding it in profileRef below proves that the second
    // entry took note of the profile, although no second switch was started by it.
    effects.profile = other;
    move(false);
    move(true);
    EXPECT_EQ(trigger.profileRef, other) << "an entry notes the camera's profile";
    // The flag is false while a switch is pending and true again once it has been made.
    EXPECT_FALSE(trigger.fadingState);
    Pass(0.7f);
    EXPECT_TRUE(trigger.fadingState) << "one switch, from the first entry";
    EXPECT_EQ(effects.profile, trigger.profile);
    move(false);
    Pass(0.73f);
    EXPECT_EQ(effects.profile, other) << "leaving gives back what it noted";
}

}  // namespace
}  // namespace qm::test
