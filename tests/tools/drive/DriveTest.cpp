#include "engine/core/Bitmap.h"
#include "engine/core/Codec.h"
#include "engine/core/Files.h"
#include "support/Expect.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

class DriveTest : public ::testing::Test {
protected:
    // Each object serves a case below: Lid is wider than Under at the same edge and comes later,
    // so it covers that button; Gone is inactive along with its label; Lamp shows only while
    // Switch is on, and its text holds a line break. Renaming or moving one breaks the messages
    // and the listing that the tests expect.
    DriveTest() {
        folder.Write("Scenes/Desk.yaml", R"(
            children:
              Canvas:
                Canvas: {}
                children:
                  Under: {Rect: {anchor: Right, size: 50}, Image: {}, Button: {}}
                  Lid: {Rect: {anchor: Right, size: 80}, Image: {color: "#ff0000"}}
                  Gone: {active: false, Image: {}, Button: {}, children: {Label: {Text: {text: unseen}}}}
                  Left side:
                    Rect: {anchor: Left, size: 100}
                    children:
                      Switch:
                        Image: {}
                        Toggle: {whenOn: Lamp}
                        children:
                          Lamp: {Text: {text: "lit\nup"}}
                  Field: {extends: Prefabs/UI/Kit/TextField, Rect: {anchor: Top, size: [300, 90]}})");
    }

    ShellResult Play(std::string_view script, std::string_view options = "--scene Desk --no-video") const {
        folder.Write("test.play", script);
        // The command changes into the folder first, so `--content .` finds its Scenes and
        // messages name the script as plain `test.play`. The program runs only if the `cd` worked.
        return RunShell(Format("cd '{}' && '{}' --content . {} test.play", folder.Path(), QM_DRIVE, options));
    }

    TempFolder folder;
};

TEST_F(DriveTest, ClicksTypesAndListsWhatIsVisible) {
    // The Backspace takes off the "!", so the field must end in 你好: one key press removes one
    // character, whatever its length in bytes.
    folder.Write("test.play", R"(
        click Left side/Switch
        expect text "Left side" lit\nup
        expect text "Left side" lit*
        click Field
        type Zoë 你好!
        key Backspace
        ui)");
    // The script comes through standard input here, which the final `-` asks for. A pipeline's
    // exit status is that of its last command, so the code checked is the drive program's and not
    // that of `cat`.
    const ShellResult result = RunShell(
        Format("cd '{}' && cat test.play | '{}' --content . --scene Desk --no-video -", folder.Path(), QM_DRIVE));
    EXPECT_EQ(result.exitCode, 0);
    // Under is missing because Lid covers it, and Gone because it is inactive. The line break in
    // Lamp's text is printed as a backslash and an n, which keeps each text on one line; the empty
    // last element comes from the final line break.
    EXPECT_THAT(Split(result.output, '\n'),
                ElementsAre("scene Desk", "panels", "button Canvas/Left side/Switch", "button Canvas/Field",
                            "text Canvas/Left side/Switch/Lamp: lit\\nup", ::testing::EndsWith(": Zoë 你好"), ""));
}

TEST_F(DriveTest, AnUnknownFirstSceneListsTheScenesThatThereAre) {
    const ShellResult result = Play("wait 1", "--scene Dek --no-video");
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.output, HasSubstr("there is no scene Dek; the scenes are: "));
    // "Dek" does not contain "Desk", so this match cannot come from the echo of the wrong name.
    EXPECT_THAT(result.output, HasSubstr("Desk"));
}

TEST_F(DriveTest, AFailureEndsTheScriptAndNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "there is no such command"},
        {"wait", "an argument is missing"},
        {"wait soon", "'soon' is no number"},
        {"wait 1 2", "there is more than the command takes"},
        {"key Meta", "there is no key 'Meta'"},
        {"click Switch/Canvas", "there is no object"},
        {"click Gone", "'Gone' is hidden"},
        {"click Under", "'Under' is covered by 'Canvas/Lid'"},
        {"type hello", "no text field has the focus"},
        {"look 1 1", "the player is not in control"},
        {"until scene Moon", "after 120 s the scene is 'Desk'"},
        {"expect scene Moon", "the scene is 'Desk'"},
        {"expect text Gone unseen", "'Gone' shows no text"},
        {"expect text Field x*", "it shows ''"},
        {"expect visible Gone", "it cannot be seen"},
        {"expect hidden Lid", "'Canvas/Lid' can be seen"},
        {"shot x.png", "there is no picture without video"},
        {"if over wait 1", "'if' takes won or lost"},
        {"if lost dance", "there is no such command"},
    };
    for (const auto& [line, message] : cases) {
        const ShellResult result = Play(Format("wait 0.1\n\n# a note\n{}\nui", line));
        EXPECT_EQ(result.exitCode, 1) << line;
        EXPECT_THAT(result.output,
                    AllOf(HasSubstr(Format("test.play:4: {}: {}", line, message)), Not(HasSubstr("button"))));
    }
}

TEST_F(DriveTest, AServerNeedsAFolderAndASettingForItsAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"serve nowhere download_address", "there is no folder nowhere"},
        {"serve . no_such_setting", "there is no setting 'no_such_setting'"},
        {"serve . download_address slowly", "there is no manner 'slowly'"},
    };
    for (const auto& [line, message] : cases) {
        const ShellResult result = Play(line);
        EXPECT_EQ(result.exitCode, 1) << line;
        EXPECT_THAT(result.output, HasSubstr(Format("test.play:1: {}: {}", line, message)));
    }
}

TEST_F(DriveTest, AnIfRunsItsCommandOnlyForTheLastBattlesOutcome) {
    // No battle has been won here, so this line is passed over and the next one runs.
    const ShellResult result = Play("if won dance\nif lost expect scene Moon");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("test.play:2: if lost expect scene Moon: the scene is 'Desk'"));
}

TEST_F(DriveTest, AMissingResourceOrAHookThatThrowsFailsTheRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"Image: {sprite: Nowhere}", "Broken.yaml:2: there is no Sprite at 'Nowhere'"},
        {"TouchButton: {button: Nothing}", "there is no button 'Nothing'"},
    };
    for (const auto& [component, message] : cases) {
        folder.Write("Scenes/Broken.yaml", Format("children:\n  Thing: {{{}}}", component));
        const ShellResult result = Play("wait 1", "--scene Broken --no-video");
        EXPECT_EQ(result.exitCode, 1);
        // The fault is charged to the command that was running, so even a plain `wait` fails.
        EXPECT_THAT(result.output, AllOf(HasSubstr("test.play:1: wait 1: "), HasSubstr(message)));
    }
}

TEST_F(DriveTest, TakesAPictureAndCountsTheFramesSinceTheLastStats) {
    // A picture needs video, so these options replace the default ones that switch it off. The
    // name after `shot` holds a space and a folder that the test never makes.
    const ShellResult result =
        Play("wait 1\nstats\nwait 0.2\npause\nwait 5\nresume\nstats\nshot out/a b.png", "--scene Desk --size 400x300");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // `stats` prints twice; `rfind` picks the second, and the split cuts off whatever follows it
    // on later lines.
    const Data stats = Data::FromJson(Split(result.output.substr(result.output.rfind("{\"frames")), '\n')[0], "stats");
    // The first `stats` starts the count anew, and 0.2 s at 50 frames a second gives 10. The 5 s
    // spent paused must add nothing; counted, they would bring 250 more.
    EXPECT_EQ(stats.At("frames").As<int>(), 10);
    EXPECT_GT(stats.At("frame_ms").At("median").As<float>(), stats.At("logic_ms").At("median").As<float>());

    const Bitmap shot = Bitmap::FromPng(Files::Read(folder / "out/a b.png"), "shot");
    EXPECT_EQ(shot.size, IVec2(400, 300));
    // Ten pixels from the right edge and halfway down lies the red Lid.
    EXPECT_EQ(shot.At(390, 150), (Pixel{255, 0, 0, 255}));
}

TEST_F(DriveTest, AGivenSaveIsTheOneTheGameReads) {
    // Fields left out of `given` still have values: StreakCount reads -1 and PlayerGold 100. List
    // positions count from 0, so `MissionStarCountList.1` is the 1 in [3, 1], and `expect count`
    // takes lists and keyed entries alike. The last line is wrong on purpose, to make the program
    // say what the save holds.
    const ShellResult result = Play(R"(
        given {"PlayerData": {"PlayerMoney": 4321, "PlayerName": "Zoë"}, "MissionStarCountList": [3, 1], "SaveGunDataDic": {"4": {"GunHave": 1}, "5": {"GunHave": 1}}}
        wait 0.1
        expect save PlayerData.PlayerMoney 4321
        expect save MissionStarCountList.1 1
        expect save StreakCount -1
        expect count MissionStarCountList 2
        expect count SaveGunDataDic 2
        expect panel
        save
        expect save PlayerData.PlayerGold 5)");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr(R"("PlayerName":"Zoë","PlayerMoney":4321,"PlayerGold":100)"));
    EXPECT_THAT(result.output, HasSubstr("test.play:11: expect save PlayerData.PlayerGold 5: the save holds 100"));
}

TEST_F(DriveTest, NotedNumbersAreSummedAgainstTheSave) {
    folder.Write("Scenes/Till.yaml", "children: {Canvas: {Canvas: {}, children: {Paid: {Text: {text: 250}}}}}");
    // The sum without `won` holds, since the save still has its 4321. With the 250 read from the
    // label it must come to 4571, and the message breaks that down by name.
    const ShellResult result = Play(R"(
        given {"PlayerData": {"PlayerMoney": 4321}}
        note save money PlayerData.PlayerMoney
        note text won Paid
        expect sum PlayerData.PlayerMoney money
        expect sum PlayerData.PlayerMoney money won)",
                                    "--scene Till --no-video");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("test.play:6: expect sum PlayerData.PlayerMoney money won: the save holds "
                                         "4321 at 'PlayerData.PlayerMoney', not 4571 (money 4321 + won 250)"));
}

TEST_F(DriveTest, ReadsAndComparesTheNumbersThatObjectsHold) {
    folder.Write("Scenes/Drop.yaml", R"(
        children:
          Floor: {position: [0, -0.5, 0], BoxCollider: {size: [10, 1, 10]}}
          Box: {position: [0, 3, 0], rotation: [0, 30, 0], BoxCollider: {}, RigidBody: {mass: 2, centerOfMass: [0, 0.1, 0]}})");
    // The turn is checked before the wait, while the box has hardly moved. The floor's top lies at
    // -0.5 + 0.5 = 0, so a box of height 1 comes to rest with its centre near 0.5, just under the
    // limit of 0.51. A switch such as `useGravity` reads as 1, and `centerOfMass.1` is the y part.
    const ShellResult result = Play(R"(
        value Box RigidBody.mass
        expect value Box rotation.y > 29.9
        wait 2
        expect value Box position.y < 0.51
        expect value Box RigidBody.centerOfMass.1 = 0.1
        expect value Box RigidBody.useGravity = 1
        expect value Box RigidBody.mass > 5)",
                                    "--scene Drop --no-video");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("value Box RigidBody.mass: 2\n"));
    EXPECT_THAT(result.output,
                HasSubstr("test.play:8: expect value Box RigidBody.mass > 5: 'RigidBody.mass' of 'Box' is 2"));

    const std::pair<const char*, const char*> cases[] = {
        {"value Box Light.color", "'Box' has no Light"},
        {"value Box RigidBody.weight", "a RigidBody has no field 'weight'"},
        {"value Box RigidBody", "names no field"},
        {"value Box position.q", "'position.q' has no 'q'"},
        {"value Box position", "'position' of 'Box' is no number"},
        {"expect value Box position.y ~ 1", "'~' is no comparison"},
    };
    for (const auto& [line, message] : cases) {
        const ShellResult failed = Play(line, "--scene Drop --no-video");
        EXPECT_THAT(failed.output, HasSubstr(message)) << line;
    }
}

TEST_F(DriveTest, TheMonkeyFailsOnANegativeNumberOfTheSaveAndOnAScreenWithNoWayOn) {
    const char* bare = "children: {Canvas: {Canvas: {}, children: {Sign: {Text: {text: The end}}}}}";
    folder.Write("Scenes/Bare.yaml", bare);
    folder.Write("Scenes/LoadingScene.yaml", bare);
    struct Case {
        const char* scene;
        const char* save;
        std::string_view failure;
    };
    // An empty `failure` means that the run must succeed. Bare and LoadingScene have the same
    // content, so the wait of 120 s instead of 10 comes from which scene it is, not from what is
    // in it.
    const Case cases[] = {
        {"Desk", "{}", ""},
        // Losses in a row and a gun without a tattoo are the negative numbers that a save may hold.
        {"Desk", R"({"StreakCount": -4, "SaveGunDataDic": {"7": {"GunHave": 1, "TattoID": -1}}})", ""},
        {"Desk", R"({"SaveGunDataDic": {"7": {"GunHave": 1, "GunCardNum": -3}}})",
         "test.play:2: monkey 1000: the save holds -3 at 'SaveGunDataDic.7.GunCardNum', below zero"},
        {"Bare", "{}",
         "test.play:2: monkey 1000: no way on for 10 s: in scene 'Bare' with panels '' nothing can be pressed"},
        // A load goes on by itself, for a while.
        {"LoadingScene", "{}",
         "monkey 1000: no way on for 120 s: in scene 'LoadingScene' with panels '' nothing can "
         "be pressed and the player is not in control, and the scene loads"},
    };
    for (const auto& [scene, save, failure] : cases) {
        const ShellResult result = Play(Format("given {}\nmonkey 1000", save), Format("--scene {} --no-video", scene));
        EXPECT_EQ(result.exitCode, failure.empty() ? 0 : 1) << save << result.output;
        EXPECT_THAT(result.output, HasSubstr(failure.empty() ? "monkey: 1000 actions over" : failure)) << save;
    }
}

}  // namespace
}  // namespace qm::test
