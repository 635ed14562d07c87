/*
 * Checks ray casts, line casts and sphere queries against colliders. Each test sets shapes above
 * the fixture's floor and asks Physics at once, without a step between, so the answers must follow
 * from where the objects stand now. Shapes done with are switched off, lest they answer the next
 * question.
 */
#include "PhysicsTest.h"
#include "engine/render/Mesh.h"

namespace qm::test {
namespace {

using Queries = PhysicsTest;

Asset<Mesh> MeshOf(const std::vector<Triangle>& triangles) {
    const auto mesh = MakeAsset<Mesh>();
    for (const Triangle& face : triangles) mesh->positions.insert(mesh->positions.end(), {face.a, face.b, face.c});
    for (uint32_t i = 0; i < mesh->positions.size(); ++i) mesh->indices.push_back(i);
    return mesh;
}

TEST_F(Queries, RaysMeetEachShapeWhereItsSurfaceIsAndSkipItFromInside) {
    // The object stands at z = 10. The first box, 2 deep, doubles to 4 and its centre moves to
    // 10.5, so its face is at 8.5. The sphere grows by its largest scale, 3, giving 7. The upright
    // capsule widens by 2, not by the 5 along its height, giving 9.5.
    const struct {
        const char* yaml;
        float distance;
        Vec3 normal;
    } cases[] = {
        {"{BoxCollider: {size: [1, 1, 2], center: [0, 0, 0.25]}, scale: 2}", 8.5f, -kForward},
        {"{BoxCollider: {size: [4, 1, 1]}, rotation: [0, 90, 0]}", 8, -kForward},
        {"{SphereCollider: {radius: 1}, scale: [1, 3, 1]}", 7, -kForward},
        {"{CapsuleCollider: {radius: 0.25}, scale: [2, 5, 1]}", 9.5f, -kForward},
        {"{CapsuleCollider: {axis: Z, height: 3}}", 8.5f, -kForward},
        {"{RampCollider: {size: 2, center: [0, 0.5, 0]}}", 9.5f, Normalized(Vec3(0, 1, -1))},
    };
    for (const auto& [yaml, distance, normal] : cases) {
        SCOPED_TRACE(yaml);
        Object& object = At({0, 10, 10}, yaml);
        // The direction is 5 long, yet the distance is in world units.
        const auto hit = Physics::Raycast({{0, 10, 0}, {0, 0, 5}});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 1e-4);
        EXPECT_LT(length(hit->normal - normal), 1e-4);
        EXPECT_FALSE(Physics::Linecast({0, 10, 0}, {0, 10, distance - 0.01f}));
        EXPECT_EQ(Physics::Raycast({{0, 10, 10}, -kUp}).value().collider, floor->Get<Collider>());
        object.SetActive(false);
    }
}

TEST_F(Queries, MeshesAreHitFromTheFrontEvenWhenMirrored) {
    Object& cube = Box(kZero, kOne);
    const Asset<Mesh> mesh = MeshOf(cube.Get<Collider>()->Triangles());
    cube.SetActive(false);
    MeshCollider& collider = At({0, 10, 10}, "{scale: [-2, 2, 2]}").Add<MeshCollider>();
    collider.SetMesh(mesh);
    for (const bool convex : {false, true}) {
        collider.SetConvex(convex);
        EXPECT_NEAR(Physics::Raycast({{0.3f, 10, 0}}).value().distance, 9, 0.01);
        EXPECT_FALSE(Physics::Raycast({{0.3f, 10, 10}}));
        EXPECT_TRUE(Physics::CheckSphere({0, 11.4f, 10}, 0.5f));
        // A mesh that is not convex is a hollow shell, so a small sphere at its middle touches
        // nothing.
        EXPECT_EQ(Physics::CheckSphere({0, 10, 10}, 0.1f), convex);
    }
}

TEST_F(Queries, SeeABoneWhereItIsNowAndObeyMasksAndTheTriggerFlag) {
    Object& body = At({0, 5, 5}, "{layer: Enemy, children: {Head: {SphereCollider: {hitBox: true}}}}");
    const Ref<Collider> head = body.GetBelow<Collider>();
    for (const float x : {0.f, 0.7f, 30.f}) {
        body.SetPosition({x, 5, 5});
        EXPECT_FALSE(Physics::Raycast({{x, 5, 0}}, kInfinity, ~LayerMask::Of({"Enemy"})));
        EXPECT_EQ(Physics::Raycast({{x, 5, 0}}).value().collider, head);
    }
    head->SetTrigger(true);
    EXPECT_FALSE(Physics::Raycast({{30, 5, 0}}));
    EXPECT_TRUE(Physics::Raycast({{30, 5, 0}}, kInfinity, kAllLayers, Triggers::Include));
}

TEST_F(Queries, OverlapsAreExactAndComeInTheOrderOfEnabling) {
    std::vector<Ref<Collider>> expected;
    for (int i = 0; i < 100; ++i) {
        const int row = i / 10;
        // The factor 7 shuffles the columns (0, 7, 4, 1), so the order of making differs from the
        // order in space. The ball at 2.5, 2.5 is 3.54 off and stays out, though the box round the
        // sphere would hold it.
        const Vec3 position{i * 7 % 10 - 4.5f, 20, row - 4.5f};
        const Ref<Collider> ball = At(position, "SphereCollider: {radius: 0.25}").Get<Collider>();
        if (length(Flat(position)) < 3.25f) expected.push_back(ball);
    }
    EXPECT_EQ(Physics::OverlapSphere({0, 20, 0}, 3), expected);
}

}  // namespace
}  // namespace qm::test
