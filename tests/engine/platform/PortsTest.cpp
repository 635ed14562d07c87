/*
 * Checks the port for ads and those for analytics and social events. The ads fixture notes each
 * signal by name in one list, so the tests compare what was raised and in which order as time
 * passes. The events test reads back the files the ports write once settings name them.
 */
#include "engine/core/Files.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/platform/Ports.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Ui.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class AdsTest : public WorldTest, public Tracked {
protected:
    AdsTest() {
        Hear(ads.videoOpened, "opened");
        Hear(ads.videoRewarded, "rewarded");
        Hear(ads.videoClosed, "closed");
        Hear(ads.videoShowFailed, "failed");
        Hear(ads.interstitialClosed, "interstitial closed");
        Hear(ads.interstitialShowFailed, "interstitial failed");
    }

    template <class... Args>
    void Hear(Signal<Args...>& signal, const char* name) {
        signal.Add(this, [this, name](Args...) { heard.emplace_back(name); });
    }
    void Start() { ads.Start("key", {"rewardedvideo", "interstitial"}); }

    Ads& ads = *Ports::Current().ads;
    std::vector<std::string> heard;
};

TEST_F(AdsTest, AVideoRewardsAfterThreeUnscaledSecondsAndThenCloses) {
    Start();
    Time::SetScale(0);
    ads.ShowVideo();
    EXPECT_THAT(heard, IsEmpty());
    // 2.9 falls short of the three seconds; 0.2 more makes 3.1 and goes past them.
    Pass(2.9f);
    EXPECT_THAT(heard, ElementsAre("opened"));
    Pass(0.2f);
    EXPECT_THAT(heard, ElementsAre("opened", "rewarded", "closed"));
    EXPECT_TRUE(ads.IsVideoReady());
}

TEST_F(AdsTest, ClosingAVideoEarlyGivesNoReward) {
    Start();
    ads.ShowVideo();
    Step();
    const Vec2 close = Ui::FindPressPoint(*Scene::Find("btn_Close")).value();
    Input::Push(PointerEvent{PointerAction::Down, 0, close});
    Input::Push(PointerEvent{PointerAction::Up, 0, close});
    // Longer than a full video, so a reward still to come would show up.
    Pass(4);
    EXPECT_THAT(heard, ElementsAre("opened", "closed"));
}

TEST_F(AdsTest, AnInterstitialNeedsItsSettingAndALoad) {
    Start();
    ads.LoadInterstitial();
    ads.ShowInterstitial();

    // The show above fails for want of this setting. With it, nothing is ready until a load. The
    // video is asked for while the interstitial is up and so fails, and one load serves one show.
    const Settings settings({{"interstitials", "true"}});
    Start();
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.LoadInterstitial();
    ads.ShowInterstitial();
    ads.ShowVideo();
    Pass(4);
    EXPECT_THAT(heard, ElementsAre("interstitial failed", "failed", "interstitial closed"));
    EXPECT_FALSE(ads.IsInterstitialReady());
}

using PortsTest = WorldTest;

TEST_F(PortsTest, EventsAreWrittenOnlyWhenASettingNamesAFile) {
    Ports& ports = Ports::Current();
    ports.analytics->Track("lost", {});
    ports.social->ActivateApp();
    EXPECT_THAT(Files::List(dataFolder.Path()), IsEmpty());

    // The two files share a name but not a folder: the bare name lands in the data folder, the
    // full path where it points.
    const Settings settings({{"analytics_file", "events.jsonl"}, {"social_file", files / "events.jsonl"}});
    WallClock::StopAt(WallClock::TimePoint(std::chrono::seconds(7)));
    // Parameters are written as a list of pairs, which keeps their order and both entries under
    // the same key.
    ports.analytics->Track("a", {{"id", "\"1\""}, {"id", ""}});
    ports.analytics->Track("b", {});
    ports.social->LogPurchase(1.5f, "USD", {});
    WallClock::Release();
    EXPECT_THAT(Split(Files::Read(dataFolder / "events.jsonl"), '\n'),
                ElementsAre(R"({"time":7,"token":"a","parameters":[["id","\"1\""],["id",""]]})",
                            R"({"time":7,"token":"b","parameters":[]})", ""));
    EXPECT_THAT(Files::Read(files / "events.jsonl"), HasSubstr(R"("amount":1.5,"currency":"USD")"));
}

}  // namespace
}  // namespace qm::test
