/*
 * Builds the reports for the event server and posts them as routines, so callers never wait for an
 * answer. Start fills in the device's identity and begins listening for links. The Log calls put a
 * name, a stage or a value into the shared public fields, and TakeEvent or TakeStage turns these
 * into a record and clears the one-shot numbers. Values must therefore be set just before the
 * report that should carry them. The ad count and the country live in SaveData, where
 * synchronousIp and its lookup routine update them.
 */
#include "game/services/LogServerManager.h"

#include <regex>

#include "engine/platform/Ports.h"
#include "engine/platform/Settings.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/services/AnalyticsManager.h"

namespace qm {
namespace {

bool IsWebAddressOrNone(const std::string& address) {
    return address.empty() || address.starts_with("https://") || address.starts_with("http://");
}

bool IsServerOrNone(const std::string& address) {
    static const std::regex kServer(R"(https?://[^/:?#\s]+(:[0-9]{1,5})?)");
    return address.empty() || std::regex_match(address, kServer);
}

// LookUpCountry appends "country/" directly to this address, so its closing slash matters.
const Setting<std::string> kEventServer("event_server", "",
                                        {.check = IsWebAddressOrNone,
                                         .expects = "empty, or an http or https address ending in /event/"});
const Setting<std::string> kDeepLinkServer("deep_link_server", "",
                                           {.check = IsServerOrNone,
                                            .expects = "empty, or a scheme, host and port: http://host:3636"});

}  // namespace

QM_COMPONENT(LogServerManager);

// These strings name the fields of the report that SendUrlMessage posts; changing one changes what
// the server receives.
void LogServerManager::NeedSend::Describe(Fields<NeedSend>& fields) {
    fields.Add("name", &NeedSend::name);
    fields.Add("uid", &NeedSend::uid);
    fields.Add("uid_field", &NeedSend::uid_field);
    fields.Add("app_name", &NeedSend::app_name);
    fields.Add("phone_platform", &NeedSend::phone_platform);
    fields.Add("value", &NeedSend::value);
    fields.Add("income", &NeedSend::income);
    fields.Add("version", &NeedSend::version);
    fields.Add("created", &NeedSend::created);
    fields.Add("adid", &NeedSend::adid);
    fields.Add("idfa", &NeedSend::idfa);
    fields.Add("imei", &NeedSend::imei);
    fields.Add("ad_platform", &NeedSend::ad_platform);
    fields.Add("android_id", &NeedSend::android_id);
    fields.Add("type", &NeedSend::type);
}

void LogServerManager::Stage::Describe(Fields<Stage>& fields) {
    fields.Add("sid", &Stage::sid);
    fields.Add("uid", &Stage::uid);
    fields.Add("app_name", &Stage::app_name);
    fields.Add("uid_field", &Stage::uid_field);
    fields.Add("created", &Stage::created);
    fields.Add("phone_platform", &Stage::phone_platform);
    fields.Add("stage_version", &Stage::stage_version);
    fields.Add("time", &Stage::time);
    fields.Add("result", &Stage::result);
    fields.Add("custom", &Stage::custom);
}

void LogServerManager::IpAndCountry::Describe(Fields<IpAndCountry>& fields) {
    fields.Add("ip", &IpAndCountry::ip);
    fields.Add("country", &IpAndCountry::country);
}

void LogServerManager::Start() {
    url = kEventServer.Get();
    Device& device = *Ports::Current().device;
    PhoneUid = device.UniqueId();
    GetAdID();
    Version = device.AppVersion();
    AnalyticsManager::Instance().SendEvent("set_player_id", {{"player_id", adid}});
    // Listening comes after PhoneUid is set, so a link's report carries the device's id and not
    // the initial "null". The callback holds a Ref and tests it, since a link may arrive after
    // this object has gone.
    Ports::Current().deepLinks->Listen([self = Ref<LogServerManager>(this)](const std::string& link) {
        if (self) self->ReceiveURI(link);
    });
}

void LogServerManager::GetAdID() {
    Ports::Current().device->RequestAdvertisingId(
        [self = Ref<LogServerManager>(this)](const std::string& id, bool isTrackingLimited, const std::string& error) {
            Log::Info("advertisingId {} {} {}", id, isTrackingLimited, error);
            if (self) self->adid = id;
        });
}

void LogServerManager::ReceiveURI(const std::string& link) {
    SaveData& save = SaveData::Instance();
    // An empty link returns before the flag is set, so it does not use up the install's one
    // report.
    if (link.empty() || save.HaveSendDeep) return;
    SendDeepLink(link);
    save.HaveSendDeep = true;  // at once: a report that fails is not made again
}

void LogServerManager::SendDeepLink(const std::string& link) { StartRoutine(PostDeepLink(link)); }

// The link is taken by value because the routine lives on after its caller has returned. The
// analytics event goes out whether or not a server is set; only the post depends on the address.
Routine LogServerManager::PostDeepLink(std::string link) {
    const std::string server = kDeepLinkServer.Get();
    std::shared_ptr<const HttpExchange> exchange;
    if (!server.empty()) {
        exchange = Ports::Current().http->Send({.method = HttpRequest::Method::Post,
                                                .url = server + kDeepLinkPath,
                                                .form = {{"app_name", App_name},
                                                         {"uid", PhoneUid},
                                                         {"uid_field", PhoneUid_Field},
                                                         {"phone_platform", Phone_Platform},
                                                         {"ad", link}}});
    }
    // Sent before the wait, so a slow or failing server does not hold the analytics event back.
    AnalyticsManager::Instance().SendEvent("deeplink", {{"link", link}});
    if (!exchange) co_return;
    co_await Until([exchange] { return exchange->done; });
    if (exchange->answer.IsSuccess()) {
        Log::Info("Form upload complete!");
    } else {
        Log::Info("{}", exchange->answer.error);
    }
}

void LogServerManager::Report(std::string eventName) {
    EventName = std::move(eventName);
    SendUrlMessage();
}

// The interstitial's mark is tested first, so a name with both marks gives "screen". "广告_视频复活"
// gives "video" and "进入关卡" gives "normal".
std::string LogServerManager::TypeOf(const std::string& eventName) {
    if (eventName.find("插屏") != std::string::npos) return "screen";
    if (eventName.find("广告") != std::string::npos) return "video";
    return "normal";
}

int64_t LogServerManager::SecondsSinceEpoch(DateTime time) {
    // Truncated, as whole ticks divided by a second's worth would be.
    return static_cast<int64_t>(time.SecondsSince(DateTime(WallClock::TimePoint())));
}

int LogServerManager::SecondsSince(DateTime start) {
    if (start == DateTime()) return 0;
    return static_cast<int>(DateTime::Now().SecondsSince(start));
}

// With EventValue at 3, the first record carries 3 and the next carries 0 unless the value is set
// again. EventName is not cleared, so a direct SendUrlMessage repeats the last name.
LogServerManager::NeedSend LogServerManager::TakeEvent() {
    NeedSend event{.name = EventName,
                   .uid = PhoneUid,
                   .uid_field = PhoneUid_Field,
                   .app_name = App_name,
                   .phone_platform = Phone_Platform,
                   .value = EventValue,
                   .income = EventIncome,
                   .version = Version,
                   .created = SecondsSinceEpoch(DateTime::Now()),
                   .type = TypeOf(EventName)};
    // Left unset, not set to an empty text, while no advertising id is known.
    if (!adid.empty()) event.adid = adid;
    EventValue = 0;
    EventIncome = 0;
    return event;
}

// The result comes from EventValue: LogMissionPassEvent("7", 1) gives sid "7" and result 1.
// EventIncome is cleared too, so an income meant for an event report does not outlast a stage
// report.
LogServerManager::Stage LogServerManager::TakeStage() {
    levelTime = SecondsSince(MediumManager::Instance().LastEnterTime);
    Stage stage{.sid = StageLevel,
                .uid = PhoneUid,
                .app_name = App_name,
                .uid_field = PhoneUid_Field,
                .created = SecondsSinceEpoch(DateTime::Now()),
                .phone_platform = Phone_Platform,
                .stage_version = Version,
                .time = levelTime,
                .result = EventValue};
    EventValue = 0;
    EventIncome = 0;
    levelTime = 0;
    return stage;
}

void LogServerManager::SendUrlMessage() {
    Data body;
    // The record is taken before PostJson looks at the address, so the one-shot values are cleared
    // even when no server is set.
    body.Set("event", Data::From(TakeEvent()));
    StartRoutine(PostJson(url, body.ToJson(), true));
}

void LogServerManager::SendUrlLevelMessage() {
    Data body;
    body.Set("stage", Data::From(TakeStage()));
    StartRoutine(PostJson(url, body.ToJson(), false));
}

void LogServerManager::LogMissionPassEvent(const std::string& stage, int value) {
    StageLevel = stage;
    EventValue = value;
    SendUrlLevelMessage();
}

void LogServerManager::Init() {
    EventValue = 0;
    EventIncome = 0;
}

// Address and body are copies, since the routine outlives the call. Each report is tried once; an
// error status is at most logged.
Routine LogServerManager::PostJson(std::string address, std::string body, bool logStatus) {
    if (address.empty()) co_return;
    const auto exchange = Ports::Current().http->Send({.method = HttpRequest::Method::Post,
                                                       .url = address,
                                                       .headers = {{"Content-Type", "application/json"}},
                                                       .body = std::move(body)});
    co_await Until([exchange] { return exchange->done; });
    if (logStatus) Log::Info("Status Code: {}", exchange->answer.code);
}

void LogServerManager::synchronousIp() {
    SaveData& save = SaveData::Instance();
    ++save.ShowAdTimes;
    Log::Info("{}   观看广告次数", save.ShowAdTimes);
    // Needs an unknown country, no lookup under way and a server address. The lookup answers
    // later, so the country logged below may still be empty.
    if (save.nowCountry.empty() && !isRequest && !url.empty()) StartRoutine(LookUpCountry());
    Log::Info("当前国家：{}", save.nowCountry);
    for (const int times : ShowTimes) {
        // Equality, not "at least": the 20th ad logs a purchase and the 21st does not. A number
        // listed twice in ShowTimes would log twice.
        if (times != save.ShowAdTimes) continue;
        Ports::Current().social->LogPurchase(1, "USD", {{"mygame_packagename", "com.custom.purchasead"}});
    }
}

// {"country":"DE"} gives "DE". Malformed JSON throws and is caught here; an array, a missing key
// or a country that is not text falls through to the empty result.
std::string LogServerManager::CountryOf(const std::string& answer) {
    try {
        const Data data = Data::FromJson(answer, "the country lookup's answer");
        const Data* country = data.IsMap() ? data.Find("country") : nullptr;
        if (country && country->GetKind() == Data::Kind::Text) return country->Text();
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
    return "";
}

// It asks again every ten seconds until the server answers 200.
Routine LogServerManager::LookUpCountry() {
    // Stays true through all the retries, so synchronousIp starts no second lookup meanwhile.
    isRequest = true;
    for (;;) {
        const auto exchange = Ports::Current().http->Send({.url = url + "country/"});
        co_await Until([exchange] { return exchange->done; });
        if (exchange->answer.code == 200) {
            isRequest = false;
            const std::string country = CountryOf(exchange->answer.text);
            // A 200 without a usable country ends this lookup and leaves nowCountry as it was, so
            // the next ad counted starts a new one.
            if (country.empty()) co_return;
            SaveData::Instance().nowCountry = country;
            Log::Info("当前国家：{}", country);
            co_return;
        }
        // Unscaled, so the retry also comes due while a video holds the time scale at 0.
        co_await UnscaledSeconds(kLookUpRetrySeconds);
    }
}

}  // namespace qm
