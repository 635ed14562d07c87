/*
 * Follows the save through the disk: when it is written, what is read back, and what happens if
 * either fails. Most tests put a file in place or change SaveData::Instance(), let the game start,
 * pause or quit, and then compare memory with what Stored reads from the file. RestartWorld stands
 * for quitting and starting again, and the first use of SaveData::Instance() afterwards reads the
 * file. Since quitting can write the save, a test that plants a file does so after the restart.
 * The last tests deal with the key itself.
 */
#include <filesystem>

#include <sys/stat.h>

#include "engine/core/Files.h"
#include "engine/platform/Settings.h"
#include "game/data/IOHelper.h"
#include "game/data/SaveData.h"
#include "game/data/SaveManager.h"
#include "support/Shell.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using ::testing::Not;

// 32 characters, the 256 bits that the cipher takes as its key.
constexpr char kKey[] = "Quellmarch-test-key-0123456789AB";
// Differs in the last character only, so a nearly right key has to fail as well.
constexpr char kOtherKey[] = "Quellmarch-test-key-0123456789AC";

class SaveFile : public WorldTest {
protected:
    std::string Path() const { return dataFolder / "Data/Save"; }
    /// The first scene's managers come up.
    static void StartGame() { Make("SaveManager: {}"); }
    // Reads the file afresh with the key now in force, so it shows what is on disk and not what
    // the running game holds.
    SaveData Stored() const { return IOHelper::GetData<SaveData>(Path()).value(); }

    // A member, so that the key is set before the test body runs and stays set through each
    // restart within the test.
    const Settings settings{{{"save_key", kKey}}};
};

TEST_F(SaveFile, AFirstStartWritesANewSaveThatLaterStartsLeaveAlone) {
    StartGame();
    const std::string first = Files::Read(Path());
    EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos)
        << "one line of Base64 text";
    EXPECT_EQ(Stored().StreakCount, -1);
    EXPECT_GE(Stored().PlayerData->NowRank, 150000);

    RestartWorld();
    StartGame();
    // Equal text means an equal save because the cipher mixes in nothing random: the same JSON
    // under the same key gives the same file.
    EXPECT_EQ(Files::Read(Path()), first) << "neither quitting unchanged nor starting again made another save";
    EXPECT_EQ(SaveData::Instance().PlayerData->NowRank, Stored().PlayerData->NowRank);
}

TEST_F(SaveFile, PauseResumeAndQuitEachWriteTheSave) {
    StartGame();
    files.Write("Scenes/Next.yaml", "children: {}");
    // The scene is changed before anything is checked, so the saving must not depend on the first
    // scene still being there.
    Scene::Load("Next");
    Step(2);

    SaveData::Instance().SignNum = 1;
    world->SetFocus(false);
    EXPECT_EQ(Stored().SignNum, 1) << "paused";
    // Each event gets a number of its own; with the same number throughout, a write that was
    // skipped would go unnoticed.
    SaveData::Instance().SignNum = 2;
    world->SetFocus(true);
    EXPECT_EQ(Stored().SignNum, 2) << "resumed";
    SaveData::Instance().SignNum = 3;
    RestartWorld();
    EXPECT_EQ(Stored().SignNum, 3) << "quit";
    EXPECT_EQ(SaveData::Instance().SignNum, 3) << "the next run reads it";
}

TEST_F(SaveFile, AWriteThatFailsAtAnyStepKeepsTheLastSaveAndSaysSo) {
    StartGame();
    SaveData::Instance().SignNum = 1;
    SaveManager::Save();
    // With the log off, the message must still reach standard error, where the player's support
    // can find it.
    Log::SetEnabled(false);
    for (const Files::WriteStep step : EnumValues<Files::WriteStep>()) {
        SaveData::Instance().SignNum = 2;
        testing::internal::CaptureStderr();
        {
            // The failure lasts as long as this object, so the block ends before the file is read
            // again.
            const Files::WriteFailure failure(step);
            SaveManager::Save();
        }
        const std::string standardError = testing::internal::GetCapturedStderr();
        EXPECT_THAT(standardError, HasSubstr("the save was not written, and " + Path() + " stays as it was"))
            << EnumName(step);
        EXPECT_THAT(standardError, Not(HasSubstr(kKey)));
        // Taking the faults also clears them, so each step is counted by itself.
        EXPECT_EQ(TakeFaults().size(), 1u);
        EXPECT_EQ(Stored().SignNum, 1) << EnumName(step);
        // A failed write must not leave a half-written file beside the save either.
        EXPECT_THAT(Files::List(dataFolder / "Data"), ElementsAre("Save")) << EnumName(step);
    }
    Log::SetEnabled(true);
    SaveManager::Save();
    // The failed attempts left the value 2 in memory, and the next good write stores it.
    EXPECT_EQ(Stored().SignNum, 2);
}

TEST_F(SaveFile, AFileThatCannotBeReadIsSetAsideAndANewSaveBegins) {
    SaveData old = SaveData::GetDefaultSaveData();
    old.SignNum = 9;
    const std::string json = IOHelper::SerializeObject(old);
    const std::string good = IOHelper::RijndaelEncrypt(json, kKey);
    const auto flipped = [&](size_t at) {
        constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string text = good;
        // Moving the digit by 32 places flips the highest of its six bits: A, which is 0, becomes
        // g, which is 32.
        text[at] = kDigits[(kDigits.find(text[at]) + 32) % 64];  // the digit's top bit always carries data
        return text;
    };
    // The cases fail at different stages: some as Base64 or in the deciphering, the one without
    // its closing brace as JSON, and the last, which is valid JSON, because an array stands where
    // the player's data belongs.
    const std::pair<const char*, std::string> cases[] = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut by one block", good.substr(0, good.size() - 24) + "===="},
        {"first byte flipped", flipped(0)},
        {"middle byte flipped", flipped(good.size() / 2)},
        {"last byte flipped", flipped(good.find('=') == std::string::npos ? good.size() - 1 : good.find('=') - 1)},
        {"another key", IOHelper::RijndaelEncrypt(json, kOtherKey)},
        {"not Base64", "<html>404</html>"},
        {"not JSON", IOHelper::RijndaelEncrypt(json.substr(0, json.size() - 1), kKey)},
        {"the wrong shape", IOHelper::RijndaelEncrypt(R"({"PlayerData":[1]})", kKey)},
    };
    for (const auto& [name, bytes] : cases) {
        RestartWorld();
        Files::Write(Path(), bytes);
        StartGame();
        // This has to come before the first use of SaveData::Instance(), which is what reads the
        // file and moves it away.
        EXPECT_EQ(Files::Read(Path()), bytes) << name << ": the manager leaves a file that exists alone";

        EXPECT_EQ(SaveData::Instance().SignNum, 0) << name;
        EXPECT_EQ(SaveData::Instance().StreakCount, -1) << name << ": a new save";
        const std::vector<std::string> faults = TakeFaults();
        ASSERT_EQ(faults.size(), 1u) << name;
        EXPECT_THAT(faults[0], HasSubstr("it was moved to " + Path() + ".unreadable")) << name;
        EXPECT_THAT(faults[0], Not(HasSubstr(kKey)));
        EXPECT_EQ(Files::Read(Path() + ".unreadable"), bytes) << name << ": set aside whole";

        SaveManager::Save();
        EXPECT_EQ(Stored().StreakCount, -1) << name;
        EXPECT_EQ(Files::Read(Path() + ".unreadable"), bytes) << name;
        // Removed so that the next case cannot pass on the file this one set aside.
        std::filesystem::remove(Path() + ".unreadable");
    }
    RestartWorld();
    Files::Write(Path(), good);
    // The counterpart of the cases above: the same text undamaged is accepted, so it was the
    // damage that made them fail.
    EXPECT_EQ(SaveData::Instance().SignNum, 9) << "the untouched file reads";
}

TEST_F(SaveFile, AnEmptyOrMissingFileOrOneOfNullIsANewSave) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"null", IOHelper::RijndaelEncrypt("null", kKey)},
    };
    for (const auto& [name, bytes] : cases) {
        RestartWorld();
        // Comes after the restart, because quitting may just have written a save.
        std::filesystem::remove(Path());
        if (bytes) Files::Write(Path(), *bytes);
        EXPECT_EQ(SaveData::Instance().StreakCount, -1) << name;
        // Also shows that beginning a new save in memory writes nothing: with no file before, the
        // folder is still empty.
        EXPECT_EQ(Files::List(dataFolder / "Data").size(), bytes ? 1u : 0u) << name << ": nothing set aside";
    }
}

TEST_F(SaveFile, IsTheJsonEncipheredAsTheStandardToolDoesIt) {
    if (RunShell("command -v openssl").exitCode != 0) GTEST_SKIP() << "openssl is not installed";
    std::string hexKey;
    // The tool wants the key in hexadecimal, two digits a byte, so 32 characters become 64 digits.
    for (const char c : std::string_view(kKey)) hexKey += Format("{:02x}", c);
    const std::string plain = dataFolder / "plain.json";

    StartGame();
    SaveData::Instance().PlayerData->PlayerName = "Ada";
    SaveManager::Save();
    const ShellResult decoded =
        RunShell(Format("openssl enc -d -aes-256-ecb -a -A -K {} -in {} -out {}", hexKey, Path(), plain));
    ASSERT_EQ(decoded.exitCode, 0) << decoded.output;
    const std::string json = Files::Read(plain);
    EXPECT_EQ(json, IOHelper::SerializeObject(SaveData::Instance()));

    // The game has to quit before the file is replaced, or its last write could cover the tool's;
    // the next use of SaveData::Instance() then reads what the tool made.
    RestartWorld();
    Files::Write(plain, std::string(json).replace(json.find("\"Ada\""), 5, "\"Bea\""));
    const ShellResult encoded =
        RunShell(Format("openssl enc -aes-256-ecb -a -A -K {} -in {} -out {}", hexKey, plain, Path()));
    ASSERT_EQ(encoded.exitCode, 0) << encoded.output;
    EXPECT_EQ(SaveData::Instance().PlayerData->PlayerName, "Bea");
}

using SaveKey = WorldTest;

TEST_F(SaveKey, WithoutASettingOneIsMadeOnceAndKeptWhereOnlyTheUserCanReadIt) {
    const std::string key = GameDefines::SaveKey();
    EXPECT_EQ(key.size(), 32u);
    struct stat status{};
    ASSERT_EQ(stat((dataFolder / "save.key").c_str(), &status), 0);
    // The mask leaves the permission bits alone: 0600 lets the owner read and write and gives
    // group and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    RestartWorld();
    EXPECT_EQ(GameDefines::SaveKey(), key);
    IOHelper::SetData(dataFolder / "Data/Save", SaveData::GetDefaultSaveData());
    EXPECT_EQ(IOHelper::GetData<SaveData>(dataFolder / "Data/Save")->StreakCount, -1);
    // Deciphering with the returned key gives the start of a JSON object, so the key made here is
    // the one the file was written with.
    EXPECT_EQ(IOHelper::RijndaelDecrypt(Files::Read(dataFolder / "Data/Save"), key).front(), '{');

    const Settings settings({{"save_key", kKey}});
    EXPECT_EQ(GameDefines::SaveKey(), kKey) << "the setting comes first";
}

// The key is checked before the save is judged. With a wrong key a good save would look damaged
// and be moved away, so a bad key file stops the start and leaves the save in its place.
TEST_F(SaveKey, ABrokenKeyFileIsNoReasonToSetTheSaveAside) {
    Files::Write(dataFolder / "save.key", "cut short");
    Files::Write(dataFolder / "Data/Save", "whatever it holds");
    EXPECT_THAT(ErrorOf([] { SaveData::Instance(); }), HasSubstr("save.key: the save key must be 32"));
    EXPECT_THAT(Files::List(dataFolder / "Data"), ElementsAre("Save"));
}

TEST_F(SaveKey, KeysAreSettingsThatAreNeverShown) {
    EXPECT_EQ(GameDefines::AdAppKey(), "4a2f9e3b");
    const std::string wrongSave = ErrorOf([] { const Settings settings({{"save_key", "secret but short"}}); });
    EXPECT_THAT(wrongSave, HasSubstr("'save_key' must be 32 printable ASCII characters"));
    EXPECT_THAT(wrongSave, Not(HasSubstr("secret but short")));
    // The length of eight is right and only the last character is not a hexadecimal digit, so the
    // digits must be checked as well as the count.
    const std::string wrongAd = ErrorOf([] { const Settings settings({{"ad_app_key", "4a2f9e3z"}}); });
    EXPECT_THAT(wrongAd, HasSubstr("'ad_app_key' must be 8 hexadecimal digits"));
    EXPECT_THAT(wrongAd, Not(HasSubstr("4a2f9e3z")));
}

}  // namespace
}  // namespace qm::test
