/*
 * Checks the ad gates of the MediumManager and the rewards it hands out. HubAds writes small
 * tables, resets the save, puts a counting ad network into the ports and then brings the hub up,
 * in that order, so that the hub starts over them. A test presses a gate or calls a reward
 * directly and reads back the ad counts, the tips and events heard, and the save.
 */
#include "Heard.h"
#include "engine/platform/Ports.h"
#include "engine/scene/Time.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIBase.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// An ad network that shows nothing and counts what it is asked for.
class CountingAds final : public Ads {
public:
    void Start(const std::string&, const std::vector<std::string>&) override {}
    void CheckIntegration() override {}
    void SetAppPaused(bool) override {}
    bool IsVideoReady() const override { return videoReady; }
    void LoadVideo(const std::string&) override {}
    void ShowVideo() override { ++videosShown; }
    // Ready at any time, so whether one is shown depends on the hub's gate alone.
    bool IsInterstitialReady() const override { return true; }
    void LoadInterstitial() override {}
    // It does not report that the ad closed, so a shown ad does not lead to InterstitialCallBack,
    // and the continuation count shows which presses went straight on.
    void ShowInterstitial() override { ++interstitialsShown; }

    bool videoReady = false;
    int videosShown = 0;
    int interstitialsShown = 0;
};

/// Records the text ids of the tips asked for.
class Tips {
public:
    Tips() { EventCenter::AddListener(EventTypeEnum::ShowTips, CallBack<std::string>::Of<&Tips::Hear>(*this)); }
    ~Tips() { EventCenter::RemoveListener(EventTypeEnum::ShowTips, CallBack<std::string>::Of<&Tips::Hear>(*this)); }
    // The callback is bound to this object's address, which a copy would not share.
    Tips(const Tips&) = delete;
    Tips& operator=(const Tips&) = delete;
    std::vector<std::string> ids;

private:
    void Hear(std::string id) { ids.push_back(std::move(id)); }
};

/// Stands in for the gun reward panel.
class RewardPanelProbe : public UIBase {};
QM_COMPONENT(RewardPanelProbe);

class HubAds : public WorldTest {
protected:
    HubAds() {
        files.Write("Datas/EventData.csv", "ToKen,EventName,Des\ntOpen,open,start\ntAd,ad,ads\n");
        files.Write("Datas/IOSEventData.csv", "ToKen,EventName,Des\n");
        for (const char* table : {"EquipData", "SkillData", "WeaponEquipData", "ZombieSkillData", "SingleModeData",
                                  "StageMissionData", "LevelGiftData", "LanguageData", "MatchSceneData"}) {
            files.Write(Format("Datas/{}.csv", table), "Id\n");
        }
        // Guns 1 to 3 are the ones a new save comes to own; 7 serves as a gun not yet held.
        files.Write("Datas/GunData.csv", "ID,GunName\n1,M4\n2,P9\n3,S12\n7,Hawk\n");
        files.Write("Datas/ZombieData.csv", "Id,Name,Level\n");
        files.Write("Datas/ZombieModeData.csv", "Id\n1\n");
        files.Write("Prefabs/UI/Panel/UIWeaponRewardPanel.yaml", "RewardPanelProbe: {}");
        files.Write("Scenes/Menu.yaml", "children: {UICanvas: {Canvas: {}, children: {StackPanel: {}}}}");
        SaveData::Reset(SaveData::GetDefaultSaveData());
        auto counting = std::make_unique<CountingAds>();
        // The raw pointer is taken before the move, after which Ports owns the network.
        ads = counting.get();
        Ports::Current().ads = std::move(counting);
        Scene::Load("Menu");
        Step();
        hub = &*Make("MediumManager: {}").Get<MediumManager>();
        Step();
        hub->InterstitialCallBack = [this] { ++continued; };
    }
    ~HubAds() override {
        // The time scale and the save outlast a test, so they are put back here, where a failed
        // assertion cannot skip it.
        Time::SetScale(1);
        SaveData::Reset();
    }
    static SaveData& Save() { return SaveData::Instance(); }
    // The id has to be in the gun table, since the result of the search is dereferenced directly.
    const GunData& Gun(int id) const { return *std::ranges::find(hub->GetGunDatas(), id, &GunData::ID); }

    CountingAds* ads = nullptr;
    MediumManager* hub = nullptr;
    int continued = 0;
};

TEST_F(HubAds, ASecondVideoRequestWithinASecondIsRefused) {
    const Tips tips;
    hub->ShowVideo();
    // Half a second in, the guard still holds; at 1.1 seconds in all it has lapsed.
    Pass(0.5f);
    hub->ShowVideo();
    EXPECT_THAT(tips.ids, ElementsAre("1156")) << "no video is ready, and the second press is ignored";
    Pass(0.6f);
    hub->ShowVideo();
    EXPECT_EQ(tips.ids.size(), 2u);
}

TEST_F(HubAds, TheGuardStandsStillWhileTimeIsHeld) {
    const Tips tips;
    Time::SetScale(0);
    hub->ShowVideo();
    // At scale 0 these three seconds add nothing to game time, by which the guard is measured, so
    // it still holds; it lapses once 1.1 seconds pass at normal scale.
    Pass(3);
    hub->ShowVideo();
    EXPECT_EQ(tips.ids.size(), 1u);
    Time::SetScale(1);
    Pass(1.1f);
    hub->ShowVideo();
    EXPECT_EQ(tips.ids.size(), 2u);
}

TEST_F(HubAds, AReadyVideoIsShown) {
    ads->videoReady = true;
    hub->ShowVideo();
    EXPECT_EQ(ads->videosShown, 1);
}

TEST_F(HubAds, TheTabsShowAnInterstitialAtEveryFifthPress) {
    for (int press = 1; press <= 6; ++press) {
        // The count starts over after an ad, so press 6 goes straight on like the first.
        hub->ShowInterstitialInPanel();
        EXPECT_EQ(ads->interstitialsShown, press >= 5 ? 1 : 0) << "press " << press;
    }
    EXPECT_EQ(continued, 5) << "the other presses go on at once; the fifth when its ad closes";
}

TEST_F(HubAds, TheOtherGateAsksEveryTime) {
    hub->ShowInterstitial();
    hub->ShowInterstitial();
    EXPECT_EQ(ads->interstitialsShown, 2);
}

TEST_F(HubAds, WithAdsRemovedBothGatesGoOnAtOnce) {
    Save().SystemData->IsRemoveAD = true;
    for (int press = 0; press < 6; ++press) hub->ShowInterstitialInPanel();
    hub->ShowInterstitial();
    EXPECT_EQ(continued, 7);
    EXPECT_EQ(ads->interstitialsShown, 0);
    Save().SystemData->IsRemoveAD = false;
    // Had the six earlier presses counted, these four would have reached another fifth press and
    // shown an ad.
    for (int press = 0; press < 4; ++press) hub->ShowInterstitialInPanel();
    EXPECT_EQ(ads->interstitialsShown, 0) << "presses while ads were off did not count";
}

TEST_F(HubAds, ABattlePassClaimPaysAlsoWhenItsButtonsAreGone) {
    Object& open = Make("{}");
    hub->PermitOpenBtn = open;
    hub->PermitCloseBtn = nullptr;
    hub->PermitLevelIndex = 120;
    hub->PermitGoldCount = 40;
    // One button is destroyed and the other was never set, yet the gold is paid, 100 held plus 40,
    // and the level is marked as claimed.
    open.Destroy();
    Step();
    hub->PermitVideoReward();
    EXPECT_EQ(Save().PlayerData->PlayerGold, 140);
    EXPECT_EQ(Save().IsGetFreeReward->size(), 120u) << "the claim list grows to the level";
    EXPECT_TRUE(Save().IsGetFreeReward->back());
}

TEST_F(HubAds, ABattlePassClaimSwapsItsButtons) {
    Object& open = Make("{}");
    Object& closed = Make("{}");
    closed.SetActive(false);
    hub->PermitOpenBtn = open;
    hub->PermitCloseBtn = closed;
    // Level 1 is the first entry of the claim list, so the level counts from one.
    hub->PermitLevelIndex = 1;
    hub->PermitVideoReward();
    EXPECT_FALSE(open.IsActiveSelf());
    EXPECT_TRUE(closed.IsActiveSelf());
    EXPECT_TRUE(Save().IsGetFreeReward->front());
}

TEST_F(HubAds, AFreeGunAlreadyOwnedGivesACardAndIsCarried) {
    const Heard mainWeapon(EventTypeEnum::FreshMainWeapon);
    hub->WeaponStoreSelectGunData = Gun(3);
    hub->GetFreeWeapon();
    EXPECT_EQ(Save().SaveGunDataDic->At(3).GunCardNum, 1);
    EXPECT_EQ(Save().PlayerData->MainWeapon, 3);
    EXPECT_EQ(mainWeapon.count, 1);

    // Made after the first grant, so it counts the new gun alone.
    const Heard power(EventTypeEnum::FreshPlayerPower);
    hub->WeaponStoreSelectGunData = Gun(7);
    hub->GetFreeWeapon();
    EXPECT_EQ(Save().SaveGunDataDic->At(7).GunCardNum, 0) << "a new gun";
    EXPECT_EQ(power.count, 1);
}

TEST_F(HubAds, TheThirdSignInEndsTheCycle) {
    const Heard hide(EventTypeEnum::HideSignInBtn);
    hub->WeaponStoreSelectGunData = Gun(7);
    hub->signNum = 2;
    // The second sign-in leaves the cycle open; the hide event, heard across both calls, comes
    // from the third.
    hub->GetSignInReward();
    EXPECT_FALSE(Save().IsSignInAllDone);
    hub->signNum = 3;
    hub->GetSignInReward();
    EXPECT_EQ(Save().SignNum, 3);
    EXPECT_TRUE(Save().IsSignInAllDone);
    EXPECT_EQ(hide.count, 1);
    EXPECT_NEAR(DateTime::Now().SecondsSince(Save().SignDate), 0, 5);
}

TEST_F(HubAds, TheStoreGunOfAVideoHidesItsCell) {
    Object& cell = Make("{}");
    hub->FreeWeaponItem = cell;
    hub->WeaponStoreSelectGunData = Gun(2);
    hub->GetFreeWeaponStoreWeapon();
    EXPECT_FALSE(Save().IsUnRevievedFreeWeapon);
    EXPECT_FALSE(cell.IsActiveSelf());
}

}  // namespace
}  // namespace qm::test
