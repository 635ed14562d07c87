/*
 * Tests LogServerManager's reports and country lookup with real HTTP requests to a server on the
 * loopback address. Settings name that server, Client() starts the component, and the tests step
 * frames until the expected requests have been received, since sending and answering go on beside
 * the frames. Paths, forms and bodies are then compared with what the save and the client hold.
 * The later part covers the static helpers, a client without addresses, and the settings that are
 * refused.
 */
#include "engine/core/WallClock.h"
#include "engine/platform/Settings.h"
#include "engine/platform/desktop/DesktopPorts.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/services/LogServerManager.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using ::testing::EndsWith;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

// Reports itself as initialized from the start, so purchases can be logged at once, and keeps them
// as text such as "1 USD".
class Purchases final : public Social {
public:
    bool IsInitialized() const override { return true; }
    void Initialize(const std::function<void()>& done) override { done(); }
    void ActivateApp() override {}
    void LogPurchase(float amount, const std::string& currency, const EventParameters&) override {
        logged.push_back(Format("{} {}", amount, currency));
    }
    std::vector<std::string> logged;
};

class EventServer : public WorldTest {
protected:
    // Both addresses are empty by default, which is the case of a game that has no server to
    // report to.
    explicit EventServer(const std::string& eventServer = "", const std::string& deepLinkServer = "")
        : settings({{"event_server", eventServer}, {"deep_link_server", deepLinkServer}}) {
        files.Write("Datas/EventData.csv", "ToKen,EventName,Des\nt-id,set_player_id,\nt-link,deeplink,\n");
        SaveData::Reset(SaveData::GetDefaultSaveData());
        MediumManager::Instance();
    }

    /// Made and started, with its advertising id come.
    LogServerManager& Client() {
        LogServerManager& client = LogServerManager::Instance();
        Step(2);
        return client;
    }

    /// Steps frames until it holds, for ten seconds of real time at most.
    bool StepUntil(const std::function<bool()>& holds) {
        // Measured on the steady clock and not on WallClock, so the limit still runs out in a test
        // that has stopped WallClock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!holds() && std::chrono::steady_clock::now() < deadline) Step();
        return holds();
    }
    std::vector<LoopbackServer::Request> AwaitRequests(const LoopbackServer& server, size_t count) {
        // Waits for at least this many requests and may return more; a test that needs an exact
        // number checks the size itself.
        EXPECT_TRUE(StepUntil([&] { return server.Received().size() >= count; }));
        return server.Received();
    }

    Settings settings;
};

/// Comes up before the settings that name it.
struct ServerFirst {
    std::unique_ptr<LoopbackServer> server = std::make_unique<LoopbackServer>();
};

// The order of the bases matters: ServerFirst is built first, so its server already has an address
// when the EventServer constructor asks for it. On the way down the settings go before the server
// does.
class AnEventServer : public ServerFirst, public EventServer {
protected:
    AnEventServer() : EventServer(server->Address() + "/event/", server->Address()) {
        server->Answer("/event/", {});
        server->Answer("/event/adtracker/social/deeplink/", {});
        server->Answer("/event/country/", {.text = R"({"ip":"10.0.0.7","country":"BR"})"});
    }
};

TEST_F(AnEventServer, TheInstallsFirstLinkIsReportedOnceAsAForm) {
    // The link has to be in the port before Client() starts the component, which picks it up as
    // the link the game was opened with.
    Ports::Current().deepLinks = desktop::MakeDeepLinks("qm://gift?id=7");
    LogServerManager& client = Client();
    const auto requests = AwaitRequests(*server, 1);
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].path, "/event/adtracker/social/deeplink/");
    EXPECT_THAT(requests[0].form, UnorderedElementsAre(Pair("app_name", "quellmarch"), Pair("uid", client.PhoneUid),
                                                       Pair("uid_field", "adid"), Pair("phone_platform", "android"),
                                                       Pair("ad", "qm://gift?id=7")));
    EXPECT_TRUE(SaveData::Instance().HaveSendDeep);

    // A report sent after it shows that the link was not.
    client.ReceiveURI("qm://later");
    client.LogEnterLevel();
    EXPECT_EQ(AwaitRequests(*server, 2).at(1).path, "/event/");
}

TEST_F(AnEventServer, AnEmptyLinkIsIgnoredAndDoesNotUseUpTheReport) {
    LogServerManager& client = Client();
    client.ReceiveURI("");
    // An ordinary report serves as the marker: had the empty link been sent, its request would
    // have stood first, under the deep link path.
    client.LogEnterLevel();
    EXPECT_EQ(AwaitRequests(*server, 1).at(0).path, "/event/");
    EXPECT_FALSE(SaveData::Instance().HaveSendDeep);
}

TEST_F(AnEventServer, AnEventReportCarriesItsRecordInOrderAndClearsTheOneShotValues) {
    // Fixes "created" at 10 so that the whole body can be compared as one string. The clock is
    // released only after the request has arrived.
    WallClock::StopAt(WallClock::TimePoint(std::chrono::seconds(10)));
    LogServerManager& client = Client();
    client.EventValue = 5;
    client.EventIncome = 3;
    client.LogRewardVideo();
    // Both values are back to zero as soon as the call returns, while the body below still carries
    // 5 and 3: the report takes its values during the call.
    EXPECT_EQ(client.EventValue, 0);
    EXPECT_EQ(client.EventIncome, 0);
    const auto requests = AwaitRequests(*server, 1);
    WallClock::Release();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].body,
              Format(R"({{"event":{{"name":"广告_视频双倍","uid":"{}","uid_field":"adid","app_name":"quellmarch",)"
                     R"("phone_platform":"android","value":5,"income":3,"version":"{}","created":10,"adid":"{}",)"
                     R"("idfa":null,"imei":null,"ad_platform":null,"android_id":null,"type":"video"}}}})",
                     client.PhoneUid, client.Version, client.adid));
    EXPECT_FALSE(client.adid.empty());
}

TEST_F(AnEventServer, AStageReportTimesTheBattleAndANeverStartedOneTakesNoTime) {
    LogServerManager& client = Client();
    // No battle has been entered yet, so LastEnterTime is unset and the report must give a time of
    // 0, not the seconds since some zero date.
    client.LogMissionPassEvent("12", 1);
    AwaitRequests(*server, 1);  // two on their way at once may come in either order
    // The battle began 42.7 seconds ago and is reported as 42: the fraction is dropped, not
    // rounded.
    MediumManager::Instance().LastEnterTime = DateTime::Now().Plus(-42.7);
    client.LogMissionPassEvent("13", 0);
    const auto requests = AwaitRequests(*server, 2);
    ASSERT_THAT(requests, SizeIs(2));
    const std::string fields = Format(R"("uid":"{}","app_name":"quellmarch","uid_field":"adid")", client.PhoneUid);
    // The start and the end are compared separately because "created" between them follows the
    // running clock.
    EXPECT_THAT(requests[0].body, StartsWith(Format(R"({{"stage":{{"sid":"12",{},"created":)", fields)));
    EXPECT_THAT(requests[0].body,
                EndsWith(Format(R"("stage_version":"{}","time":0,"result":1,"custom":{{}}}}}})", client.Version)));
    EXPECT_THAT(requests[1].body, HasSubstr(R"("time":42,"result":0,)"));
    EXPECT_EQ(client.EventValue, 0);
}

TEST_F(AnEventServer, TheCountryIsLookedUpOnceAndAnAnswerThatIsNoCountryStoresNothing) {
    LogServerManager& client = Client();
    client.synchronousIp();
    // Sends no second request, yet it still counts: ShowAdTimes ends at 2 while the server
    // receives one lookup.
    client.synchronousIp();  // while the first lookup is on its way
    EXPECT_TRUE(StepUntil([&] { return !client.isRequest; }));
    EXPECT_EQ(SaveData::Instance().nowCountry, "BR");
    EXPECT_EQ(SaveData::Instance().ShowAdTimes, 2);
    EXPECT_THAT(server->Received(), SizeIs(1));

    // In turn: text that is not JSON, JSON that is not an object, a country that is not a string,
    // an object without a country, and an empty answer. Each must give an empty string and must
    // not throw.
    for (const std::string answer : {"<html>busy</html>", "[]", R"({"country":7})", R"({"ip":"1.2.3.4"})", ""}) {
        EXPECT_EQ(LogServerManager::CountryOf(answer), "") << answer;
    }
}

// The server answers only after a hundred frames, which it could never see if one of them waited for it.
TEST_F(AnEventServer, FramesGoOnWhileTheServerIsSlow) {
    server->Answer("/event/country/", {.text = R"({"country":"KR"})", .held = true});
    LogServerManager& client = Client();
    client.synchronousIp();
    AwaitRequests(*server, 1);
    Step(100);
    // The flag stays set for as long as the lookup is open, so after a hundred frames without an
    // answer it must still be true.
    EXPECT_TRUE(client.isRequest);
    server->Release();
    EXPECT_TRUE(StepUntil([&] { return !client.isRequest; }));
    EXPECT_FALSE(server->WasReleasedLate());
    EXPECT_EQ(SaveData::Instance().nowCountry, "KR");
}

TEST_F(AnEventServer, ALookupThatFailsIsMadeAgainEveryTenSeconds) {
    server->Answer("/event/country/", {.status = 503});
    LogServerManager& client = Client();
    client.synchronousIp();
    AwaitRequests(*server, 1);
    // Nine seconds are within the ten-second wait, so there is still one request. The three
    // seconds below bring it to twelve, and the retry goes out. In between, isRequest stays true,
    // which keeps the lookup marked as open.
    Pass(9);
    EXPECT_THAT(server->Received(), SizeIs(1));
    EXPECT_TRUE(client.isRequest);

    // This answer arrives without an error but names no country. It ends the lookup instead of
    // causing another retry, so eleven seconds later the count is still 2.
    server->Answer("/event/country/", {.text = "nonsense"});
    Pass(3);
    EXPECT_TRUE(StepUntil([&] { return !client.isRequest; }));
    EXPECT_EQ(SaveData::Instance().nowCountry, "");
    Pass(11);
    EXPECT_THAT(server->Received(), SizeIs(2));
}

TEST(EventTypes, AnInterstitialsNameWinsOverAnAdsAndEveryOtherIsNormal) {
    // This name carries both marks, the advert's prefix and the interstitial's word, and so
    // decides which one is looked at first.
    EXPECT_EQ(LogServerManager::TypeOf("广告_插屏"), "screen");
    EXPECT_EQ(LogServerManager::TypeOf("插屏"), "screen");
    EXPECT_EQ(LogServerManager::TypeOf("广告_视频复活"), "video");
    EXPECT_EQ(LogServerManager::TypeOf("进入关卡"), "normal");
}

TEST(EventTypes, TimesAreWholeSecondsSince1970InUtc) {
    // 10,900 milliseconds give 10, because the part below a second is dropped.
    const WallClock::TimePoint ten(std::chrono::milliseconds(10'900));
    EXPECT_EQ(LogServerManager::SecondsSinceEpoch(DateTime(ten)), 10);
    // A default DateTime stands for a moment that was never set and counts as no time passed.
    EXPECT_EQ(LogServerManager::SecondsSince(DateTime()), 0);
}

/// Counts what would leave the machine.
class CountingHttp final : public Http {
public:
    std::shared_ptr<const HttpExchange> Send(HttpRequest request) override {
        sent.push_back(request.url);
        // Gives back an untouched exchange, and Deliver does nothing, so no answer ever reaches a
        // sender.
        return std::make_shared<HttpExchange>();
    }
    void Deliver() override {}
    HttpAnswer Fetch(const HttpRequest& request, HttpSink&) override {
        sent.push_back(request.url);
        return {};
    }
    std::vector<std::string> sent;
};

class NoEventServer : public EventServer {};

TEST_F(NoEventServer, WithoutAddressesNothingIsSent) {
    auto http = std::make_unique<CountingHttp>();
    // Keeps a reference before the port takes ownership, so the counts can still be read
    // afterwards.
    const CountingHttp& counted = *http;
    Ports::Current().http = std::move(http);
    auto purchases = std::make_unique<Purchases>();
    const Purchases& logged = *purchases;
    Ports::Current().social = std::move(purchases);
    // The three lookups below raise the count to 19, 20 and 21. The purchase is logged on reaching
    // 20 and not again at 21, which leaves a single entry. Counting goes on even though there is
    // no server to ask.
    SaveData::Instance().ShowAdTimes = 18;

    LogServerManager& client = Client();
    client.ReceiveURI("qm://gift");
    client.LogEnterLevel();
    client.LogMissionPassEvent("1", 1);
    for (int i = 0; i < 3; ++i) client.synchronousIp();
    Step(5);
    EXPECT_THAT(counted.sent, IsEmpty());
    EXPECT_FALSE(client.isRequest);
    EXPECT_THAT(logged.logged, ElementsAre("1 USD"));  // at 20 exactly
}

TEST(ServerSettings, TheDeepLinkServerIsASchemeAHostAndAPort) {
    EXPECT_EQ(ErrorOf([] { const Settings s({{"deep_link_server", "http://links.example:3636"}}); }), "no error");
    // The path after the port makes this address invalid, although the event server's setting may
    // have one, as the fixture above uses it. The other two are refused for their schemes.
    EXPECT_NE(ErrorOf([] { const Settings s({{"deep_link_server", "http://links.example:3636/x"}}); }), "no error");
    EXPECT_NE(ErrorOf([] { const Settings s({{"event_server", "ftp://events.example/event/"}}); }), "no error");
    EXPECT_NE(ErrorOf([] { const Settings s({{"store_address", "file:///etc/passwd"}}); }), "no error");
}

}  // namespace
}  // namespace qm::test
