#include "support/WorldTest.h"

#include "engine/core/Random.h"

namespace qm::test {

WorldTest::WorldTest()
    : faultListener([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Fault) faults.emplace_back(line);
      }) {
    Resources::SetRoots({files.Path(), QM_SOURCE_DIR "/tests/content", QM_SOURCE_DIR "/content", QM_BAKED_DIR});
    Random = RandomSource(1);
    RestartWorld();
}

WorldTest::~WorldTest() {
    world.reset();
    EXPECT_THAT(faults, IsEmpty());
    // The game's state manager switches the log off when it comes up; the next test must hear it again.
    Log::SetEnabled(true);
}

Object& WorldTest::Make(std::string_view yaml, const Placement& placement) {
    return Instantiate(MakeAsset<Template>("Test", Data::FromYaml(yaml, "inline")), placement);
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(Time::kFixedStep);
}

void WorldTest::RestartWorld() {
    if (world) world->Quit();
    world.emplace(App{.dataFolder = dataFolder.Path()});
}

}  // namespace qm::test
