#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

constexpr Vec3 kEye{0, 1.6f, 0};

/// The paths of all the templates that ship below this folder.
std::vector<std::string> TemplatesIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const Resources::Listing& listing : Resources::ListAll()) {
        if (listing.path.starts_with(folder) && listing.format->type == typeid(Template)) paths.push_back(listing.path);
    }
    return paths;
}

/// How far a point lies from the navigation mesh; infinite with no mesh within 2 m.
float OffMesh(Vec3 point) { return distance(Navigation::NearestPoint(point, 2).value_or(Vec3(kInfinity)), point); }

using KitTest = WorldTest;

TEST_F(KitTest, EveryPieceAndMapBuildsWithItsModelAndColliders) {
    std::vector<std::string> paths = TemplatesIn("Prefabs/Kit/");
    EXPECT_GT(paths.size(), 30u);
    paths.push_back("Prefabs/Maps/DesertTown");
    paths.push_back("Scenes/Showcase");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(Instantiate(Resources::Require<Template>(path)));
    }
}

class MapTest : public WorldTest, public ::testing::WithParamInterface<const char*> {
protected:
    MapTest() {
        map = Instantiate(Resources::Require<Template>(Format("Prefabs/Maps/{}", GetParam())));
        Step();
    }

    Vec3 At(std::string_view name) const { return map->FindBelow(name).Get()->Position(); }

    Ref<Object> map;
};

TEST_P(MapTest, TheStartsStandOnTheMeshAtGroundLevelAndCannotSeeEachOther) {
    const Vec3 blue = At("BlueStart");
    const Vec3 red = At("RedStart");
    for (const Vec3& start : {blue, red}) {
        EXPECT_EQ(start.y, 0);
        EXPECT_LT(OffMesh(start), 0.2f);
    }
    EXPECT_TRUE(Navigation::CanReach(blue, red));
    const LayerMask cover = LayerMask::Of({"Cover"});
    EXPECT_TRUE(Physics::Linecast(blue + kEye, red + kEye, cover).has_value());
    EXPECT_TRUE(Physics::Linecast(blue + kEye * 2.f, red + kEye * 2.f, cover).has_value()) << "from a jump";
}

TEST_P(MapTest, EveryZombieSpawnStandsOnTheMeshAndCanReachBothStarts) {
    const Ref<Object> spawns = map->FindBelow("ZombieSpawns");
    ASSERT_GE(spawns->ChildCount(), 4);
    for (const Ref<Object>& spawn : spawns->Children()) {
        SCOPED_TRACE(spawn->Name());
        EXPECT_LT(OffMesh(spawn->Position()), 0.2f);
        EXPECT_TRUE(Navigation::CanReach(spawn->Position(), At("BlueStart")));
        EXPECT_TRUE(Navigation::CanReach(spawn->Position(), At("RedStart")));
    }
}

TEST_P(MapTest, SomeGroundOneStoreyUpCanBeWalkedTo) {
    constexpr float kStorey = 3;
    const Vec3 blue = At("BlueStart");
    bool found = false;
    for (float x = -50; x <= 50 && !found; x += 2) {
        for (float z = -60; z <= 60 && !found; z += 2) {
            const std::optional<Vec3> high = Navigation::NearestPoint({x, blue.y + kStorey + 0.5f, z}, 0.6f);
            found = high && high->y > blue.y + kStorey && Navigation::CanReach(blue, *high, 0.3f);
        }
    }
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Shipped, MapTest, ::testing::Values("DesertTown"));

}  // namespace
}  // namespace qm::test
