// The fixture for tests that need a running world.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace qm::test {

/// Resources come from `files`, then tests/content, then what ships. A fault that the test does not take fails it.
class WorldTest : public ::testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Makes an object from a template written in place.
    static Object& Make(std::string_view yaml, const Placement& placement = {});
    /// In frames of 1/50 s.
    void Step(int frames = 1);
    void Pass(float seconds) { Step(RoundToInt(seconds / Time::kFixedStep)); }
    /// Quits, and starts a new world with the same files and data folder.
    void RestartWorld();
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

    TempFolder files;
    TempFolder dataFolder;
    std::optional<World> world;

private:
    std::vector<std::string> faults;
    Log::Listener faultListener;
};

}  // namespace qm::test
