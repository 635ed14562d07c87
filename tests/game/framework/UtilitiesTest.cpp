/*
 * Checks helpers for random picks, angles, child lookup, positions, canvas scaling, timed
 * destruction and image fades. Pure functions are called directly. The others work on objects that
 * Make builds from short YAML texts, and the time-dependent ones first let the world run through
 * Step or Pass and then read the component's state.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/framework/AnimatorUtil.h"
#include "game/framework/TransformExtensions.h"
#include "game/framework/UiHelpers.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using Utilities = WorldTest;

TEST_F(Utilities, ADistinctPickTakesEachElementOnceAndRefusesTooMany) {
    const std::vector<int> three{1, 2, 3};
    std::optional<std::vector<int>> all = AnimatorUtil::GetRandom(three, 3);
    // The pick comes back as an optional, and its order is random, so it is sorted before the
    // comparison. Asking for none gives an empty list, while asking for four out of three gives no
    // list.
    ASSERT_TRUE(all);
    std::ranges::sort(*all);
    EXPECT_EQ(*all, three);
    EXPECT_EQ(AnimatorUtil::GetRandom(three, 0)->size(), 0u);
    EXPECT_FALSE(AnimatorUtil::GetRandom(three, 4));
}

TEST_F(Utilities, AnglesAboveAHalfTurnBecomeNegative) {
    // 190 is past the half turn and becomes 190 - 360 = -170. Exactly 180 stays positive.
    EXPECT_EQ(AnimatorUtil::ClampAngle(190), -170);
    EXPECT_EQ(AnimatorUtil::ClampAngle(180), 180);
    EXPECT_EQ(AnimatorUtil::GetClipLength(nullptr, "Run"), 0);
}

TEST_F(Utilities, TagsAreSoughtLevelByLevelAndNamesDepthFirst) {
    Object& root = Make(R"(
children:
  A: {children: {Deep: {children: {Target: {tag: Head}}}}}
  B: {children: {Target: {tag: Head}}}
  Off: {active: false, children: {Hidden: {}}}
)");
    // B/Target lies two levels down and A/Deep/Target three, so the level-by-level search reaches
    // B first although A is the earlier child. The depth-first search finishes A's branch before
    // it looks at B.
    EXPECT_EQ(TransformExtensions::FindChild_ByTag(root, "Head")->Path(), root.Name() + "/B/Target");
    EXPECT_EQ(TransformExtensions::GetChildByName(root, "Target", true, false)->Path(), root.Name() + "/A/Deep/Target");
    // The first flag lets the search go below the direct children, and the second lets it find
    // inactive objects.
    EXPECT_FALSE(TransformExtensions::GetChildByName(root, "Target", false, false));
    EXPECT_FALSE(TransformExtensions::GetChildByName(root, "Hidden", true, false));
    EXPECT_TRUE(TransformExtensions::GetChildByName(root, "Hidden", true, true));
}

TEST_F(Utilities, OneCoordinateChangesAndTheOthersStay) {
    Object& parent = Make("{position: [10, 0, 0]}");
    Object& child = Make("{}");
    child.SetParent(parent, Keep::Local);
    child.SetLocalPosition({1, 2, 3});
    TransformExtensions::SetLocalPositionY(child, 5);
    EXPECT_TRUE(Near(child.LocalPosition(), {1, 5, 3}));
    TransformExtensions::SetPositionX(child, 0);
    EXPECT_TRUE(Near(child.Position(), {0, 5, 3}));
    TransformExtensions::SetPositionZ(child, -1);
    // The parent stands at x = 10, so a world x of 0 is a local x of -10. The y and z offsets of
    // the parent are 0, which leaves those coordinates equal in both spaces.
    EXPECT_TRUE(Near(child.LocalPosition(), {-10, 5, -1}));
}

TEST_F(Utilities, ACanvasMatchesByTheShapeOfItsScreen) {
    for (const auto& [size, longIsOne, match] : std::vector<std::tuple<IVec2, bool, float>>{
             {{1920, 1080}, true, 0}, {{2520, 1080}, true, 1}, {{2520, 1080}, false, 0}, {{1024, 768}, false, 1}}) {
        // The size is set before the canvas is made. The width-to-height ratios are about 1.78,
        // 2.33 and 1.33: LongIsOne turns the match from 0 to 1 on the 2.33 screen.
        App::Current().screenSize = size;
        Object& canvas =
            Make(Format("{{Canvas: {{}}, CanvasScaler: {{}}, CanvasAdapterManager: {{LongIsOne: {}}}}}", longIsOne));
        Step();
        EXPECT_EQ(canvas.Get<CanvasScaler>()->Match(), match) << size.x << " x " << size.y << ", " << longIsOne;
    }
}

TEST_F(Utilities, AnObjectDestroysItselfOnTime) {
    const Ref<Object> spark = Make("WaitDestroy: {DestroyTime: 0.5}");
    Pass(0.4f);
    // After 0.4 s the object still exists. At 0.6 s its 0.5 s are over and the reference tests
    // false.
    EXPECT_TRUE(spark);
    Pass(0.2f);
    EXPECT_FALSE(spark);
}

TEST_F(Utilities, ABlinkEndsOpaqueAndStoppingWithoutOneChangesNothing) {
    Object& image = Make("{Image: {alpha: 0.5}, ImageFadeShow: {}}");
    ImageFadeShow& fade = *image.Get<ImageFadeShow>();
    // No blink is running yet, so the stop must keep the alpha of 0.5 and not force it to 1.
    fade.ShowFade(false);
    EXPECT_EQ(image.Get<Image>()->Alpha(), 0.5f);
    fade.ShowFade(true);
    Pass(0.5f);
    EXPECT_LT(image.Get<Image>()->Alpha(), 0.5f);
    fade.ShowFade(false);
    EXPECT_EQ(image.Get<Image>()->Alpha(), 1);
}

}  // namespace
}  // namespace qm::test
