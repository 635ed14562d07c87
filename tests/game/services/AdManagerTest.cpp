/*
 * Runs AdManager against a recording ad network and checks the pause, the music, the saved mute
 * setting, the payout and the analytics events. The first fixture puts the fake into the ports
 * before the component is made, and a test then plays the network's part by calling the port's
 * callbacks, such as videoRewarded and videoClosed. Payouts are observed through an EventCenter
 * listener, events through the file that the analytics writes. The last fixture leaves the ad port
 * as it is and runs the desktop's card against the clock.
 */
#include <fstream>

#include "engine/platform/Settings.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/services/AdManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// An ad network whose events the test sends itself.
class FakeAds final : public Ads {
public:
    void Start(const std::string& key, const std::vector<std::string>& given) override {
        appKey = key;
        units = given;
    }
    void CheckIntegration() override { ++checks; }
    void SetAppPaused(bool value) override { paused = value; }
    bool IsVideoReady() const override { return videoReady; }
    void LoadVideo(const std::string& instance) override { videoLoads.push_back(instance); }
    void ShowVideo() override { ++videoShows; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void LoadInterstitial() override { ++interstitialLoads; }
    void ShowInterstitial() override { ++interstitialShows; }

    std::string appKey;
    std::vector<std::string> units;
    int checks = 0;
    bool paused = false;
    // Videos start out ready and interstitials do not, so a test can show a video at once but has
    // to set interstitialReady to get past the path without an advert.
    bool videoReady = true;
    std::vector<std::string> videoLoads;
    int videoShows = 0;
    bool interstitialReady = false;
    int interstitialLoads = 0;
    int interstitialShows = 0;
};

class Adverts : public WorldTest {
protected:
    // The file named here ends up in the test's data folder, which is where Events() reads it
    // back.
    Adverts() : settings({{"analytics_file", "events.jsonl"}}) {
        files.Write("Datas/EventData.csv", "ToKen,EventName,Des\nt-ad,ad,ads\nt-open,open,start\n");
        auto fake = std::make_unique<FakeAds>();
        // The ports take ownership in the next line, so this plain pointer is the test's way to
        // reach the fake and is good only while the ports hold it.
        ads = fake.get();
        Ports::Current().ads = std::move(fake);
        SaveData::Reset(SaveData::GetDefaultSaveData());
        MediumManager::Instance();
        GameManager::Instance();
        // Starts the background music so that Music() has a source whose volume shows when an
        // advert silences it and when it comes back.
        AudioManager::Instance().ChangeBgm(AudioType::mainbgm);
        // Comes after the port, the save and the managers are in place, because the Step that
        // follows is the component's first frame and already starts the network.
        Make("AdManager: {}");
        Step();
        EventCenter::AddListener(EventTypeEnum::RewardADRotatePanelFree, SpinListener());
    }
    ~Adverts() override {
        // The listener is bound to this fixture, so it has to go before the fixture does; a later
        // broadcast would otherwise call into a destroyed object.
        EventCenter::RemoveListener(EventTypeEnum::RewardADRotatePanelFree, SpinListener());
        Log::SetEnabled(true);
    }

    CallBack<> SpinListener() { return CallBack<>::Of<&Adverts::HearFreeSpin>(*this); }
    // Notes the time scale and volume at the moment of the payout. An entry of "scale 1 music 1"
    // therefore proves that the game was restored before the reward was paid, which a check after
    // the close could not.
    void HearFreeSpin() { spins.push_back(Format("scale {} music {}", Time::Scale(), Music().volume)); }

    static AudioSource& Music() { return *Scene::FindComponent<AudioSource>(); }
    static bool AdOnScreen() { return GameManager::Instance().IsShowADFocusLeave; }
    static bool SavedMute() { return SaveData::Instance().SystemData->MuteBgm; }
    /// The "ad" events written so far.
    std::vector<std::string> Events() const {
        std::ifstream file(dataFolder.Path() + "/events.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            // Cuts away what stands before the token in each line, so that the comparisons cover
            // just the token and its parameters.
            if (line.find("t-ad") != std::string::npos) lines.push_back(line.substr(line.find("\"token\"")));
        }
        return lines;
    }

    Settings settings;
    FakeAds* ads = nullptr;
    std::vector<std::string> spins;
};

TEST_F(Adverts, StartsTheNetworkWithBothUnitsAndAsksForAnInterstitialASecondLater) {
    EXPECT_EQ(ads->appKey, "4a2f9e3b");
    EXPECT_THAT(ads->units, ElementsAre("rewardedvideo", "interstitial"));
    EXPECT_EQ(ads->checks, 1);
    // The two passes bracket the one-second delay: nothing is loaded at 0.9 s, and the load has
    // been made by 1.1 s.
    Pass(0.9f);
    EXPECT_EQ(ads->interstitialLoads, 0);
    Pass(0.2f);
    EXPECT_EQ(ads->interstitialLoads, 1);

    world->SetFocus(false);
    EXPECT_TRUE(ads->paused);
    world->SetFocus(true);
    EXPECT_FALSE(ads->paused);
}

TEST_F(Adverts, AWatchedVideoPaysOnceAfterTheGameAndMusicAreBack) {
    // Code 1 pays through RewardADRotatePanelFree, the event that the fixture listens to, so a
    // grant shows up in spins.
    MediumManager::Instance().WhitchAds = 1;
    AdManager::Instance().ShowVideo();
    EXPECT_EQ(ads->videoShows, 1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Music().volume, 0);
    EXPECT_FALSE(SavedMute()) << "the advert's silence is not the player's setting";
    EXPECT_TRUE(AdOnScreen());

    ads->videoRewarded({1, "reward"});
    EXPECT_THAT(spins, IsEmpty()) << "nothing is paid before the video closes";
    ads->videoClosed();
    EXPECT_THAT(spins, ElementsAre("scale 1 music 1"));
    EXPECT_FALSE(AdOnScreen());
    EXPECT_THAT(Events(), ElementsAre(R"("token":"t-ad","parameters":[["id","免费转盘"],["type","1"]]})"));

    // The first close used up the reward, so this one finds nothing to pay although the pending
    // code was not changed.
    ads->videoClosed();
    EXPECT_THAT(spins, ElementsAre("scale 1 music 1")) << "a second close pays nothing";
}

TEST_F(Adverts, AVideoClosedEarlyPaysNothingAndALateRewardWaitsForTheNextClose) {
    // The first video is closed before its reward comes, so code 3 is never paid. The late reward
    // stays noted, and closing the second video pays it under code 1, although no reward was sent
    // for that second video.
    MediumManager::Instance().WhitchAds = 3;
    AdManager::Instance().ShowVideo();
    ads->videoClosed();
    ads->videoRewarded({1, "reward"});
    EXPECT_THAT(Events(), IsEmpty());

    MediumManager::Instance().WhitchAds = 1;
    AdManager::Instance().ShowVideo();
    ads->videoClosed();
    EXPECT_THAT(spins, ElementsAre("scale 1 music 1")) << "paid under the code pending then";
}

TEST_F(Adverts, ACodeWithoutAGrantPaysNothingAndSendsNothing) {
    // Both codes go through a complete show, reward and close, so the empty results come from the
    // code itself and not from a missing callback.
    for (const int code : {0, 8}) {
        MediumManager::Instance().WhitchAds = code;
        AdManager::Instance().ShowVideo();
        ads->videoRewarded({1, "reward"});
        ads->videoClosed();
    }
    EXPECT_THAT(spins, IsEmpty());
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Adverts, APlayerWhoMutedTheMusicKeepsItMutedAndAFailedShowUndoesThePause) {
    // Muted before the advert starts, so that undoing the advert's silence has to return to volume
    // 0 and not to 1. The time scale, in contrast, does go back to 1.
    AudioManager::Instance().MuteBgm(true);
    AdManager::Instance().ShowVideo();
    ads->videoShowFailed({7, "no fill"});
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_TRUE(SavedMute());
    EXPECT_EQ(Music().volume, 0);
}

TEST_F(Adverts, QuittingDuringAnAdLeavesTheMusicSettingAsThePlayerHadIt) {
    AdManager::Instance().ShowVideo();
    EXPECT_EQ(Music().volume, 0);
    // Quits with the advert still open and no close callback sent; the silence must not have
    // reached the save as a muted setting.
    world->Quit();
    EXPECT_FALSE(SavedMute());
}

TEST_F(Adverts, WithoutAnInterstitialTheContinuationRunsAtOnce) {
    int runs = 0;
    // Counts how often the game is told to go on. The first call has no interstitial to show and
    // runs it straight away; the second shows one and runs it on the close, which makes two.
    MediumManager::Instance().InterstitialCallBack = [&runs] { ++runs; };
    AdManager::Instance().ShowInterstitial();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ads->interstitialShows, 0);
    EXPECT_THAT(Events(), IsEmpty());

    ads->interstitialReady = true;
    AdManager::Instance().ShowInterstitial();
    EXPECT_EQ(runs, 1) << "it waits for the close";
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(Time::Scale(), 1) << "an interstitial does not stop the game";
    EXPECT_EQ(Music().volume, 0);
    ads->interstitialClosed();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Music().volume, 1);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_THAT(Events(), ElementsAre(R"("token":"t-ad","parameters":[["id","Interstitial"],["type","0"]]})"));
}

TEST_F(Adverts, FailedLoadsRetryWithOnePendingLoad) {
    // Goes past the one-second delay so that the first load is already counted. The two failures
    // then share one retry, which gives 1 + 1 = 2 loads and not 3.
    Pass(1.1f);
    ads->interstitialLoadFailed({1, "no fill"});
    ads->interstitialLoadFailed({1, "no fill"});
    Pass(1.1f);
    EXPECT_EQ(ads->interstitialLoads, 2) << "the first, and one retry for both failures";
}

/// The desktop's own port: a card that runs for three seconds of unscaled time and then pays.
class DesktopAdverts : public WorldTest {
protected:
    DesktopAdverts() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        MediumManager::Instance();
        Make("AdManager: {}");
        Step();
        // Code 5 pays through GetDoubleCompletedReward, which the listener below counts.
        MediumManager::Instance().WhitchAds = 5;
        EventCenter::AddListener(EventTypeEnum::GetDoubleCompletedReward, Listener());
    }
    ~DesktopAdverts() override {
        EventCenter::RemoveListener(EventTypeEnum::GetDoubleCompletedReward, Listener());
        Log::SetEnabled(true);
    }

    CallBack<> Listener() { return CallBack<>::Of<&DesktopAdverts::HearDouble>(*this); }
    void HearDouble() { ++doubles; }

    int doubles = 0;
};

TEST_F(DesktopAdverts, TheCardRunsWhileTheGameStandsStillAndPaysWhenItEnds) {
    ASSERT_TRUE(AdManager::Instance().IsVideoReady());
    AdManager::Instance().ShowVideo();
    // The passes bracket the card's three seconds, at 2.9 s and 3.1 s. They advance the card
    // although the time scale is 0, which is why it has to run on unscaled time.
    Pass(2.9f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(doubles, 0);
    Pass(0.2f);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(GameManager::Instance().IsShowADFocusLeave);
    EXPECT_TRUE(AdManager::Instance().IsVideoReady()) << "the next one is there";
}

}  // namespace
}  // namespace qm::test
