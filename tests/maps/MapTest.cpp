/*
 * Checks that the kit pieces, maps and showcase scenes build, and that each map can be played:
 * starts face their pair but stay hidden from the other side, way points are joined by the
 * navigation mesh, and walls close the map all round. The parameterised tests run once for each
 * name in one list of maps. Two fixtures for single maps add the rules of the goal's volumes and
 * of the shrinking circle. Each map fixture instantiates its map and steps the world once in its
 * constructor, and the tests then look objects up by path or tag below the map's root and put
 * physics and navigation queries to them.
 */
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// Added to a position on the ground, so both eye heights are metres above the feet.
constexpr Vec3 kEye{0, 1.6f, 0};
/// Where the eye is at the top of a jump.
constexpr Vec3 kJump{0, 3.2f, 0};
// A name added here gets every parameterised map test and the build test. The showcase scenes are
// listed separately in the build test and do not follow from this list.
constexpr const char* kMaps[] = {"DesertTown",   "Harbour",     "Factory",        "SnowBase",      "SnowPass",
                                 "NightCity",    "NightMarket", "DesertBazaar",   "FactoryRail",   "FarmYard",
                                 "FarmMill",     "HarbourPier", "FactoryFoundry", "NightJunction", "DesertOasis",
                                 "FactoryDepot", "FarmValley"};

/// The paths of all the templates that ship below this folder.
std::vector<std::string> TemplatesIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const Resources::Listing& listing : Resources::ListAll()) {
        // The prefix is compared as plain text, so a caller ends the folder with a slash to keep
        // out folders whose names merely begin the same way.
        if (listing.path.starts_with(folder) && listing.format->type == typeid(Template)) paths.push_back(listing.path);
    }
    return paths;
}

/// How far a point lies from the navigation mesh; infinite with no mesh within 2 m.
float OffMesh(Vec3 point) { return distance(Navigation::NearestPoint(point, 2).value_or(Vec3(kInfinity)), point); }

/// The angle in degrees between where an object looks, ignoring pitch, and the way to a point.
float AngleTo(const Object& object, Vec3 point) {
    // Multiplying by (1, 0, 1) drops the height, so a start that looks up or down is judged by its
    // heading alone.
    const Vec3 forward = object.Forward() * Vec3(1, 0, 1);
    const Vec3 way = (point - object.Position()) * Vec3(1, 0, 1);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
    // the caller's comparison would fail for a start that looks straight at its pair.
    return glm::degrees(std::acos(std::clamp(dot(normalize(forward), normalize(way)), -1.f, 1.f)));
}

using KitTest = WorldTest;

TEST_F(KitTest, EveryPieceAndMapBuildsWithItsModelAndColliders) {
    std::vector<std::string> paths = TemplatesIn("Prefabs/Kit/");
    // Without this, a moved or renamed folder would let the loop below pass with no kit piece in
    // it.
    EXPECT_GT(paths.size(), 30u);
    for (const char* map : kMaps) paths.push_back(Format("Prefabs/Maps/{}", map));
    for (const char* scene :
         {"Showcase", "ShowcaseHarbour", "ShowcaseFactory", "ShowcaseSnowBase", "ShowcaseSnowPass", "ShowcaseNightCity",
          "ShowcaseNightMarket", "ShowcaseDesertBazaar", "ShowcaseFactoryRail", "ShowcaseFarmYard", "ShowcaseFarmMill",
          "ShowcaseHarbourPier", "ShowcaseFactoryFoundry", "ShowcaseNightJunction", "ShowcaseDesertOasis",
          "ShowcaseFactoryDepot", "ShowcaseFarmValley"})
        paths.push_back(Format("Scenes/{}", scene));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // An exception is reported under the path's trace and the loop goes on, so one run names
        // every template that fails.
        EXPECT_NO_THROW(Instantiate(Resources::Require<Template>(path)));
    }
}

// GoogleTest makes a new fixture for every test and map name, so each test starts from a map built
// anew.
class MapTest : public WorldTest, public ::testing::WithParamInterface<const char*> {
protected:
    MapTest() {
        map = Instantiate(Resources::Require<Template>(Format("Prefabs/Maps/{}", GetParam())));
        Step();
    }

    // The path is relative to the map's `Spawns` object: "MultiMode/Team" is looked up as
    // "Spawns/MultiMode/Team".
    Ref<Object> Spawns(std::string_view path) const { return map->Find(Format("Spawns/{}", path)); }

    /// The five starts of one side of the team modes, by index.
    std::vector<Ref<Object>> Starts(std::string_view side) const {
        std::vector<Ref<Object>> starts;
        // Starts are found by their names 0 to 4, not by their order among the children, so the
        // same index on both sides gives a pair.
        for (int index = 0; index < 5; ++index) starts.push_back(Spawns(Format("MultiMode/{}/{}", side, index)));
        return starts;
    }

    std::vector<Ref<Object>> WayPoints() const {
        std::vector<Ref<Object>> points;
        // A way point that is switched off is passed over and does not count towards the number a
        // map needs.
        map->ForEach(Search::ActiveOnly, [&](Object& object) {
            if (object.HasTag("WayPoint")) points.emplace_back(object);
        });
        return points;
    }

    Ref<Object> map;
};

TEST_P(MapTest, EachSideHasFiveStartsOnTheGroundPairedAcrossTheMap) {
    // Starts() looks up the names 0 to 4 only. The exact count makes sure that no sixth start goes
    // unchecked, and the assertion ends the test before missing ones are used.
    ASSERT_EQ(Spawns("MultiMode/Team")->ChildCount(), 5);
    ASSERT_EQ(Spawns("MultiMode/Enemy")->ChildCount(), 5);
    const std::vector<Ref<Object>> team = Starts("Team");
    const std::vector<Ref<Object>> enemy = Starts("Enemy");
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        for (const Ref<Object>& start : {team[index], enemy[index]}) {
            EXPECT_NEAR(start->Position().y, 0, 0.05f);
            // OffMesh() is infinite when there is no mesh within 2 m, so a start far from it fails
            // here like one that is slightly off.
            EXPECT_LT(OffMesh(start->Position()), 0.2f);
        }
        EXPECT_GT(distance(team[index]->Position(), enemy[index]->Position()), 50);
        EXPECT_LT(AngleTo(*team[index], enemy[index]->Position()), 15) << "the team's start looks past its pair";
        EXPECT_LT(AngleTo(*enemy[index], team[index]->Position()), 15) << "the enemy's start looks past its pair";
        EXPECT_TRUE(Navigation::CanReach(team[index]->Position(), enemy[index]->Position()));
    }
}

// Takes all 25 pairs of starts at two eye heights, 50 lines a map. A hit is the wanted result: it
// means that something on the Cover layer stands between the two. Only that layer is asked for, so
// ground that happens to block the line does not count as cover.
TEST_P(MapTest, NoStartOfOneSideCanSeeAStartOfTheOther) {
    const LayerMask cover = LayerMask::Of({"Cover"});
    for (const Ref<Object>& ours : Starts("Team")) {
        for (const Ref<Object>& theirs : Starts("Enemy")) {
            SCOPED_TRACE(Format("Team/{} and Enemy/{}", ours->Name(), theirs->Name()));
            for (const Vec3& eye : {kEye, kJump}) {
                EXPECT_TRUE(Physics::Linecast(ours->Position() + eye, theirs->Position() + eye, cover).has_value())
                    << "at " << eye.y << " m";
            }
        }
    }
}

TEST_P(MapTest, TheZombieSpawnsAreSpreadOverTheMapAndReachThePlayer) {
    const Ref<Object> spawns = Spawns("ZombieMode");
    ASSERT_GE(spawns->ChildCount(), 6);
    Vec3 middle{0};
    // Each spawn adds its share of the average, a sixth of its position when there are six. The
    // middle is that of the spawns, not of the map's own origin.
    for (const Ref<Object>& spawn : spawns->Children()) middle += spawn->Position() / float(spawns->ChildCount());
    std::set<int> quarters;
    for (const Ref<Object>& spawn : spawns->Children()) {
        SCOPED_TRACE(spawn->Name());
        EXPECT_LT(OffMesh(spawn->Position()), 0.2f);
        EXPECT_TRUE(Navigation::CanReach(spawn->Position(), map->Find("Player")->Position()));
        const Vec3 off = spawn->Position() - middle;
        // The sign of x gives 0 or 1 and that of z adds 0 or 2, so an offset of (12, 0, -5) falls
        // in quarter 1. The set drops repeats, so four entries mean that every quarter has a
        // spawn. Those within 10 m of the middle are left out, as they hardly belong to one side.
        if (length(off) > 10) quarters.insert(int(off.x > 0) + 2 * int(off.z > 0));
    }
    EXPECT_EQ(quarters.size(), 4u) << "some quarter of the map has no spawn 10 m out";
}

// Asks for a path between every two way points in both directions, then counts those far from the
// starts and those high up, so that the points do not all crowd round the starts or stay on the
// ground.
TEST_P(MapTest, TheWayPointsReachEachOtherOverTheRoutesAndTheHighGround) {
    const std::vector<Ref<Object>> points = WayPoints();
    ASSERT_GE(points.size(), 12u);
    std::vector<Ref<Object>> starts = Starts("Team");
    std::ranges::copy(Starts("Enemy"), std::back_inserter(starts));
    int far = 0;
    int high = 0;
    for (const Ref<Object>& point : points) {
        SCOPED_TRACE(point->Name());
        // Way points are collected by tag from the whole map, so this catches a tagged object that
        // lies outside the `WayPoints` group.
        EXPECT_TRUE(point->IsWithin(*Spawns("WayPoints")));
        EXPECT_LT(OffMesh(point->Position()), 0.2f);
        for (const Ref<Object>& other : points) {
            EXPECT_TRUE(Navigation::CanReach(point->Position(), other->Position(), 0.3f)) << "to " << other->Name();
        }
        const auto nearer = [&](const Ref<Object>& start) {
            return distance(start->Position(), point->Position()) < 20;
        };
        // The bool adds 0 or 1. A point counts as far only if all ten starts, of both sides, are
        // at least 20 m away.
        far += std::ranges::none_of(starts, nearer);
        high += point->Position().y > 3;
    }
    EXPECT_GE(far, 4) << "way points more than 20 m from every start";
    EXPECT_GE(high, 2) << "way points one storey up";
}

TEST_P(MapTest, ThePlayerStartsOnTheMeshNearTheTeam) {
    const Vec3 player = map->Find("Player")->Position();
    EXPECT_NEAR(player.y, 0, 0.05f);
    EXPECT_LT(OffMesh(player), 0.2f);
    const auto within = [&](float metres) {
        // The inner lambda copies `metres`, since the parameter is gone by the time the algorithm
        // calls the predicate.
        return [=](const Ref<Object>& start) { return distance(start->Position(), player) < metres; };
    };
    EXPECT_TRUE(std::ranges::any_of(Starts("Team"), within(10)));
    EXPECT_TRUE(std::ranges::none_of(Starts("Enemy"), within(40)));
}

// Sends 24 level rays, one every 15 degrees, from the eye height of a jump above each point. A
// wall lower than that does not stop a ray, so the map must be closed even to a player who looks
// out while jumping.
TEST_P(MapTest, FromEveryPointOnTheGroundTheMapIsClosedAllRound) {
    const LayerMask solid = LayerMask::Of({"Floor", "Cover"});
    // Across the walkable land from corner to corner, and never less than 150 m.
    const Vec3 land = map->Get<NavSurface>()->size.value_or(Vec3(0));
    // The longest way across the land is its diagonal. Land of 98 x 66 m has one of about 118 m
    // and gets 150, while 150 x 120 m gets about 192. Land without a size counts as zero and gets
    // 150 too.
    const float reach = std::max(150.f, length(Vec2(land.x, land.z)));
    std::vector<Ref<Object>> points = WayPoints();
    std::ranges::copy(Spawns("ZombieMode")->Children(), std::back_inserter(points));
    std::ranges::copy(Starts("Team"), std::back_inserter(points));
    std::ranges::copy(Starts("Enemy"), std::back_inserter(points));
    points.emplace_back(map->Find("Player"));
    for (const Ref<Object>& point : points) {
        SCOPED_TRACE(point->Path());
        const Vec3 feet = point->Position();
        // The ray starts half a metre above the feet and is 1 m long, so it finds a floor up to
        // half a metre above or below them.
        const std::optional<RayHit> floor = Physics::Raycast({feet + kUp * 0.5f, -kUp}, 1, LayerMask::Of({"Floor"}));
        EXPECT_TRUE(floor.has_value()) << "nothing to stand on";
        // Points above the ground need a floor under them but are left out of the test for walls.
        if (feet.y > 1) continue;
        for (int step = 0; step < 24; ++step) {
            const float angle = glm::radians(15.f * float(step));
            // Step 0 looks along +z and step 6, at 90 degrees, along +x, which is how to read the
            // degrees in the failure message.
            const Vec3 way{std::sin(angle), 0, std::cos(angle)};
            EXPECT_TRUE(Physics::Raycast({feet + kJump, way}, reach, solid).has_value())
                << "open towards " << 15 * step << " degrees";
        }
    }
}

// Probes a grid of 2 m steps, at most 51 x 61 points, and stops at the first raised spot that the
// player can walk to. Ground that is raised only outside x from -50 to 50 and z from -60 to 60 is
// not found.
TEST_P(MapTest, SomeGroundOneStoreyUpCanBeWalkedTo) {
    constexpr float kStorey = 3;
    const Vec3 player = map->Find("Player")->Position();
    bool found = false;
    for (float x = -50; x <= 50 && !found; x += 2) {
        for (float z = -60; z <= 60 && !found; z += 2) {
            // The probe sits 3.5 m above the player and reaches 0.6 m, so it can return points
            // from 2.9 to 4.1 m up. The height is therefore checked again below.
            const std::optional<Vec3> high = Navigation::NearestPoint({x, player.y + kStorey + 0.5f, z}, 0.6f);
            // The path is asked for last, so it is searched only for points that exist and are
            // high enough.
            found = high && high->y > player.y + kStorey && Navigation::CanReach(player, *high, 0.3f);
        }
    }
    EXPECT_TRUE(found);
}

// The tests are numbered by place in the list, so a name that ends in /0 is DesertTown.
INSTANTIATE_TEST_SUITE_P(Shipped, MapTest, ::testing::ValuesIn(kMaps));

/// One map of a mode of its own, with what the map test's fixture makes of it.
class ModeMapTest : public WorldTest {
protected:
    explicit ModeMapTest(std::string_view name) {
        map = Instantiate(Resources::Require<Template>(Format("Prefabs/Maps/{}", name)));
        Step();
    }

    std::vector<Ref<Object>> Tagged(std::string_view tag) const {
        std::vector<Ref<Object>> found;
        map->ForEach(Search::ActiveOnly, [&](Object& object) {
            if (object.HasTag(tag)) found.emplace_back(object);
        });
        return found;
    }

    Ref<Object> map;
};

// A defence map with one goal, which has a `GameOver` volume by it and a `Warning` volume on the
// ways to it.
class DefenceMapTest : public ModeMapTest {
protected:
    DefenceMapTest() : ModeMapTest("FactoryDepot") {}

    /// Whether something of an enemy's build, standing there, is inside the volume.
    static bool Touches(Vec3 feet, const Object& volume) {
        // The sphere covers the body from 0.6 to 1.2 m above the feet. Triggers are asked for
        // because the volumes are triggers, and the owner is compared so that another volume on
        // the same layer does not count.
        for (const Ref<Collider>& hit : Physics::OverlapSphere(feet + Vec3(0, 0.9f, 0), kZombieRadius,
                                                               LayerMask::Of({"EnemyTrigger"}), Triggers::Include))
            if (&hit->Owner() == &volume) return true;
        return false;
    }

    static constexpr float kZombieRadius = 0.3f;
    /// How far short of its goal an agent may stop.
    static constexpr float kStoppingShort = 0.4f;
};

// A volume must be a trigger, and its layer must meet the Enemy layer but neither Player nor Team,
// so that only enemies set it off.
TEST_F(DefenceMapTest, OnlyEnemiesSetOffTheGoalsVolumes) {
    for (const char* name : {"GameOver", "Warning"}) {
        SCOPED_TRACE(name);
        const Ref<Object> volume = map->Find(name);
        ASSERT_TRUE(volume);
        const Ref<Collider> collider = volume->Get<Collider>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->IsTrigger());
        EXPECT_FALSE(Physics::LayersCollide(volume->GetLayer(), Layer::Named("Player")));
        EXPECT_FALSE(Physics::LayersCollide(volume->GetLayer(), Layer::Named("Team")));
        EXPECT_TRUE(Physics::LayersCollide(volume->GetLayer(), Layer::Named("Enemy")));
    }
}

TEST_F(DefenceMapTest, AZombieThatReachesTheGoalTouchesTheGameOverVolumeAndNobodyStandsInItsMiddle) {
    const std::vector<Ref<Object>> goals = Tagged("Goal");
    ASSERT_EQ(goals.size(), 1u);
    const Ref<Object> volume = map->Find("GameOver");
    // The goal need not lie on the mesh itself. The nearest point within 2 m stands for the place
    // where an agent sent there ends up.
    const std::optional<Vec3> end = Navigation::NearestPoint(goals[0]->Position(), 2);
    ASSERT_TRUE(end.has_value()) << "the goal is not by the mesh";
    // Points level from the middle of the volume out to where the agent ends. Moving further that
    // way gives the worst case of an agent that stops short.
    const Vec3 away = Normalized((*end - volume->Position()) * Vec3(1, 0, 1));
    EXPECT_TRUE(Touches(*end, *volume));
    EXPECT_TRUE(Touches(*end + away * kStoppingShort, *volume)) << "one that stops short of the goal misses it";
    // Also holds when no mesh lies within 2 m, as the distance is then infinite.
    EXPECT_GT(OffMesh(volume->Position()), 1) << "the middle of the volume can be stood on";
}

TEST_F(DefenceMapTest, EveryWayFromTheWayPointsToTheGoalCrossesTheWarning) {
    const Vec3 goal = Tagged("Goal")[0]->Position();
    const Ref<Object> warning = map->Find("Warning");
    for (const Ref<Object>& point : Tagged("WayPoint")) {
        SCOPED_TRACE(point->Name());
        const NavPath path = Navigation::FindPath(point->Position(), goal);
        ASSERT_TRUE(path.isComplete);
        bool warned = false;
        // Each stretch runs from the corner before to this one, so the count starts at 1. A path
        // with fewer than two corners has no stretch and fails the test.
        for (size_t i = 1; i < path.corners.size() && !warned; ++i) {
            const std::optional<RayHit> hit = Physics::Linecast(path.corners[i - 1] + kUp, path.corners[i] + kUp,
                                                                LayerMask::Of({"EnemyTrigger"}), Triggers::Include);
            // Linecast gives one hit for each stretch, and it must belong to the warning: hitting
            // another enemy trigger, such as the `GameOver` volume, is not enough.
            warned = hit && &hit->collider->Owner() == warning.Get();
        }
        EXPECT_TRUE(warned);
    }
}

// A missing circle leaves the reference empty here, and the test that uses it asserts it first.
class CircleMapTest : public ModeMapTest {
protected:
    CircleMapTest() : ModeMapTest("FarmValley") { circle = map->Find("Circle"); }

    /// The circle's reach on the ground at a scale.
    float RadiusAt(float scale) const {
        // The first child marks the rim in the circle's own x and y. With the child at (0.5, 0)
        // and a scale of 100, the radius is 50 m.
        const Vec3 edge = circle->Child(0).LocalPosition();
        return length(Vec2(edge.x, edge.y)) * scale;
    }
    float Flat(Vec3 a, Vec3 b) const { return length(Vec2(a.x - b.x, a.z - b.z)); }

    /// The battle's shrink in scale a second, and the smallest scale it shrinks from.
    static constexpr float kShrinkSpeed = 10;
    static constexpr float kSmallest = 10;
    /// The timed kills: one every 1 to 5 whole seconds, until the 99 opponents less the two bots in play are gone.
    static constexpr float kTimedKillsSeconds = (99 - 2) * 3.f;

    Ref<Object> circle;
};

TEST_F(CircleMapTest, TheMapIsLargerThanTheOthers) {
    const Vec3 land = map->Get<NavSurface>()->size.value_or(Vec3(0));
    // The land must cover more than 12936 square metres. Land without a size counts as zero and
    // fails.
    EXPECT_GT(land.x * land.z, 2 * 98 * 66) << "the largest of the others is 98 x 66 m";
}

TEST_F(CircleMapTest, TwentyPickupPointsOrMoreAreSpreadOverTheMeshInEveryQuarter) {
    const std::vector<Ref<Object>> points = Tagged("EquipPos");
    EXPECT_GE(points.size(), 20u);
    std::set<int> quarters;
    for (const Ref<Object>& point : points) {
        SCOPED_TRACE(point->Name());
        EXPECT_LT(OffMesh(point->Position()), 0.2f);
        EXPECT_TRUE(Navigation::CanReach(map->Find("Player")->Position(), point->Position(), 0.3f));
        // Quarters are counted from the world's origin, and only by points more than 30 m from it:
        // x = 40 and z = -5 gives quarter 1.
        if (length(Vec2(point->Position().x, point->Position().z)) > 30)
            quarters.insert(int(point->Position().x > 0) + 2 * int(point->Position().z > 0));
    }
    EXPECT_EQ(quarters.size(), 4u);
}

TEST_F(CircleMapTest, TheCircleStartsOverEveryStartAndClosesOnAWayPointAsTheTimedKillsEnd) {
    ASSERT_TRUE(circle);
    ASSERT_GE(circle->ChildCount(), 2);
    // It shrinks by its x and y scale, so those must lie level and its wall must stand up.
    EXPECT_NEAR(circle->Child(0).Position().y, circle->Position().y, 0.01f);
    // The circle's own z axis must point up, which lays its x and y axes on the ground, where
    // RadiusAt() measures.
    EXPECT_NEAR(dot(circle->Rotation() * Vec3(0, 0, 1), kUp), 1, 0.01f);
    const float scale = circle->LocalScale().x;
    // Unequal scales would make the ring an oval, and RadiusAt() takes a single scale for both
    // axes.
    EXPECT_FLOAT_EQ(circle->LocalScale().y, scale);
    for (const char* side : {"Team", "Enemy"}) {
        // Every start must lie at least 5 m inside the first ring, so nobody begins at its edge.
        for (const Ref<Object>& start : map->Find(Format("Spawns/MultiMode/{}", side))->Children())
            EXPECT_LT(Flat(start->Position(), circle->Position()), RadiusAt(scale) - 5) << side << " " << start->Name();
    }
    EXPECT_LT(Flat(map->Find("Player")->Position(), circle->Position()), RadiusAt(scale) - 5);
    const float closing = (scale - kSmallest) / kShrinkSpeed;
    // Whole waits of 1 to 5 seconds average 3, so 97 kills take about 291 seconds. At 10 a second
    // down to 10, a starting scale of 2920 fits exactly, and the tenth allowed either way accepts
    // about 2629 to 3211.
    EXPECT_NEAR(closing, kTimedKillsSeconds, 0.1f * kTimedKillsSeconds);
    const std::vector<Ref<Object>> points = Tagged("WayPoint");
    // The last ring must leave a way point on the ground inside it, so that the end of the battle
    // is at a place that can be reached.
    EXPECT_TRUE(std::ranges::any_of(points, [&](const Ref<Object>& point) {
        return Flat(point->Position(), circle->Position()) < RadiusAt(kSmallest) && point->Position().y < 1;
    })) << "no way point on the ground inside the last ring";
}

}  // namespace
}  // namespace qm::test
