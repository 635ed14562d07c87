/*
 * Builds a small skeleton with one clip from YAML, then checks where bones end up in its baked
 * frames. Frames hold each bone relative to its parent, so the helpers chain them up to the root
 * before comparing positions.
 */
#include "bake/model/ModelBaker.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

using namespace bake;

// The clip is pasted after `Test: `, so it must be in flow style. Only right limbs are written;
// `mirror` supplies the left ones. Thigh and shin are 0.5 long each.
Model WithClip(const std::string& clip) {
    return BuildModel(Data::FromYaml(R"(
bones:
  Root: {}
  Hips: {parent: Root, at: [0, 1, 0]}
  ThighR: {parent: Hips, at: [0.1, 1, 0], mirror: true}
  ShinR: {parent: ThighR, at: [0.1, 0.5, 0], mirror: true}
  FootR: {parent: ShinR, at: [0.1, 0, 0], mirror: true, bend: [0, 0, 1]}
  Board: {parent: Root}
shapes: {box: 1}
clips:
  Test: )" + clip,
                                     "test.yaml"));
}

Mat4 WorldOf(const Model& model, int bone, size_t frame) {
    if (bone == kNoNode) return Mat4(1);
    return WorldOf(model, model.nodes[bone].parent, frame) * model.clips[0].frames.at(frame)[bone].Matrix();
}

Vec3 Where(const Model& model, std::string_view bone, size_t frame, Vec3 offset = kZero) {
    return TransformPoint(WorldOf(model, IndexOfName(model.nodes, bone), frame), offset);
}

TEST(Clips, ALimbHoldsItsTargetBetweenKeys) {
    const Model model = WithClip(R"({seconds: 1, base: {FootL: {reach: [-0.1, 0.2, 0], in: Board}}, keys: {
        0: {}, 1: {Hips: {move: [0, -0.3, 0], turn: [10, 30, 0]}, Board: {reach: [0.1, 0, 0], turn: [0, 20, 15]}}}})");
    // One second makes 30 steps, and both ends are kept.
    ASSERT_EQ(model.clips[0].frames.size(), 31);
    for (size_t frame = 0; frame <= 30; ++frame) {
        EXPECT_TRUE(Near(Where(model, "FootL", frame, kForward), Where(model, "Board", frame, {-0.1f, 0.2f, 1})));
    }
    // Hip to foot is 1 - 0.2 = 0.8, so the knee sits halfway, at 0.6, and forward by sqrt(0.5² -
    // 0.4²) = 0.3.
    EXPECT_TRUE(Near(Where(model, "ShinL", 0), {-0.1f, 0.6f, 0.3f}));
}

TEST(Clips, ALimbStraightensTowardWhatItCannotReach) {
    const Model model = WithClip("{seconds: 1, keys: {0: {FootR: {reach: [5, 1, 0]}}}}");
    // The hip is at x 0.1 and the leg is 1 long, hence 1.1.
    EXPECT_TRUE(Near(Where(model, "FootR", 0), {1.1f, 1, 0}, 0.01f));
}

TEST(Clips, AGaitMirrorsItsFirstHalfAndClosesItsLoop) {
    const Model model = WithClip(R"({seconds: 1, cycle: mirror, keys: {
        0: {Hips: [5, 10, 4], FootR: {reach: [0.2, 0.2, 0.3]}, ThighL: [20, 0, 0]},
        0.2: {FootR: {reach: [0.1, 0.1, 0]}, ShinL: [60, 0, 0]}}})");
    for (size_t frame = 0; frame < 15; ++frame) {
        EXPECT_TRUE(Near(Where(model, "FootL", frame + 15), Where(model, "FootR", frame) * Vec3(-1, 1, 1)));
    }
    // The last frame repeats the first key's target.
    EXPECT_TRUE(Near(Where(model, "FootR", 30), {0.2f, 0.2f, 0.3f}));
}

TEST(Clips, KeysAreEasedAndALaggingBoneCatchesUp) {
    const Model model = WithClip(R"({seconds: 1, lag: {Board: 0.1}, keys: {
        0: {}, 1: {ease: InQuad, Hips: {move: [1, 0, 0]}, Board: {move: [1, 0, 0]}}}})");
    EXPECT_NEAR(Where(model, "Hips", 15).x, 0.25f, 1e-4f);
    // Lagging by 0.1 s, Board is at 0.4² = 0.16 while Hips is at 0.5² = 0.25.
    EXPECT_NEAR(Where(model, "Board", 15).x, 0.16f, 1e-4f);
    EXPECT_NEAR(Where(model, "Board", 30).x, 1, 1e-4f);
}

}  // namespace
}  // namespace qm::test
