/*
 * Checks where a setting's value comes from and what the errors for a bad one say. The fixture's
 * two settings are read with Get after Settings::Load has read a config written to a temporary
 * folder, and they hold the loaded values only while the returned Settings object lives.
 */
#include <cstdlib>

#include "engine/platform/Settings.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    ~SettingsTest() override { unsetenv("QUELLMARCH_TEST_PORT"); }

    std::string ErrorFor(std::string_view config) const {
        folder.Write("config.yaml", config);
        return ErrorOf([&] { Settings::Load(folder.Path()); });
    }

    TempFolder folder;
    const Setting<int> port{"test_port", 80, {.check = [](int value) { return value > 0; }, .expects = "a port"}};
    const Setting<int> pin{"test_pin", 0, {.expects = "digits", .secret = true}};
};

TEST_F(SettingsTest, TheEnvironmentOverridesTheFileAndTheFileTheDefault) {
    folder.Write("config.yaml", "test_port: 1\ntest_pin: 2");
    setenv("QUELLMARCH_TEST_PORT", "3", 1);
    {
        const Settings settings = Settings::Load(folder.Path());
        EXPECT_EQ(port.Get(), 3);
        EXPECT_EQ(pin.Get(), 2);
    }
    // The Settings object ended with the block, so the default is back even though the variable is
    // still set.
    EXPECT_EQ(port.Get(), 80);
}

TEST_F(SettingsTest, ABadOrUnknownOneIsNamedAndASecretIsNeverShown) {
    EXPECT_THAT(ErrorFor("\ntest_port: -4"),
                HasSubstr("config.yaml:2: the setting 'test_port' must be a port, not '-4'"));
    EXPECT_THAT(ErrorFor("test_prot: 4"), HasSubstr("config.yaml:1: there is no setting 'test_prot'"));
    // The value must stay hidden even when it has the wrong shape, the name is mistyped or the
    // line is no entry at all.
    for (const char* config : {"test_pin: hunter2", "test_pin: [hunter2]", "test_pni: hunter2", "test_pin=hunter2"}) {
        EXPECT_THAT(ErrorFor(config), AllOf(HasSubstr("config.yaml:1"), Not(HasSubstr("hunter2"))));
    }
    setenv("QUELLMARCH_TEST_PORT", "http", 1);
    EXPECT_THAT(ErrorFor(""), HasSubstr("QUELLMARCH_TEST_PORT: the setting 'test_port' must be a port"));
}

}  // namespace
}  // namespace qm::test
