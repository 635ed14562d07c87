/*
 * Checks that stored integers survive a restart of the world, and that a damaged or wrongly typed
 * stored.json gives the fallback and can be written over.
 */
#include "engine/core/Files.h"
#include "engine/platform/StoredSettings.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using StoredSettingsTest = WorldTest;

TEST_F(StoredSettingsTest, AValueOutlivesTheRunAndAMissingOrBadOneGivesTheFallback) {
    EXPECT_EQ(StoredSettings::GetInt("Shots", 7), 7);
    StoredSettings::SetInt("Shots", 3);
    StoredSettings::SetInt("Other", -2);
    StoredSettings::SetInt("Shots", 4);
    RestartWorld();
    EXPECT_EQ(StoredSettings::GetInt("Shots"), 4);
    EXPECT_EQ(StoredSettings::GetInt("Other"), -2);

    // The closing brace is missing, so this does not parse; the case further down parses but holds
    // text.
    dataFolder.Write("stored.json", R"({"Shots": "many")");
    EXPECT_EQ(StoredSettings::GetInt("Shots", 1), 1);
    StoredSettings::SetInt("Shots", 5);
    EXPECT_EQ(StoredSettings::GetInt("Shots"), 5);
    dataFolder.Write("stored.json", R"({"Shots": "many"})");
    EXPECT_EQ(StoredSettings::GetInt("Shots", 1), 1);
}

}  // namespace
}  // namespace qm::test
