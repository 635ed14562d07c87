// The client of the maker's event server, and the receiver of the links that open the game. It reports the install's
// first link once, and offers event and stage reports, the count of ads watched and a lookup of the player's country.
// Nothing is sent while the server's address, a setting, is empty.
#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/platform/Http.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

class LogServerManager : public MonoSingleton<LogServerManager> {
public:
    /// The body of an event report.
    struct NeedSend {
        static void Describe(Fields<NeedSend>& fields);
        std::string name, uid, uid_field, app_name, phone_platform;
        int value = 0;
        int income = 0;
        std::string version;
        int64_t created = 0;  // seconds since 1970 in UTC
        std::optional<std::string> adid, idfa, imei, ad_platform, android_id;
        std::string type;
    };
    /// A record without fields, which the stage report carries as an empty object.
    struct ZiDingYi {
        static void Describe(Fields<ZiDingYi>&) {}
    };
    /// The body of a stage report.
    struct Stage {
        static void Describe(Fields<Stage>& fields);
        std::string sid, uid, app_name, uid_field;
        int64_t created = 0;
        std::string phone_platform, stage_version;
        int time = 0;  // seconds
        int result = 0;
        ZiDingYi custom;
    };
    /// The country lookup's answer.
    struct IpAndCountry {
        static void Describe(Fields<IpAndCountry>& fields);
        std::string ip, country;
    };

    /// The links that opened the game; only the install's first one is reported.
    void ReceiveURI(const std::string& link);
    /// Reports `EventName` with the one-shot value and income, and clears them.
    void SendUrlMessage();
    /// Reports the stage `StageLevel`, with `EventValue` as its result and its time since the battle came up.
    void SendUrlLevelMessage();
    /// Without the once-an-install check.
    void SendDeepLink(const std::string& link);
    /// Counts an ad watched, looks the country up if it is not known yet, and logs a purchase at 20, 50 and 100 ads.
    void synchronousIp();
    void Init();

    void LogEnterFirst() { EventName = "启动"; }
    void LogReviveEvent() { EventName = "金条复活"; }
    void LogMissionPassEvent(const std::string& stage, int value);
    void LogLockGun(const std::string& gunName) { Report("解锁枪" + gunName); }
    void LogHelpSkill() { Report("帮助技能"); }
    void LogReviveVideo() { Report("广告_视频复活"); }
    void LogRewardVideo() { Report("广告_视频双倍"); }
    void LogEnterLevel() { Report("进入关卡"); }
    void LogChioceSkill(const std::string& skill) { Report("技能名:" + skill); }
    void LogMissionEvent(const std::string& stage) { Report(stage); }
    void AB(const std::string& adName) { Report(adName); }
    void LogStringEvent(const std::string& name) { Report(name); }
    void LogEnterFirstLevel() { Report("进入第一关"); }

    /// The record that the next event report carries; it clears the one-shot values.
    NeedSend TakeEvent();
    Stage TakeStage();
    /// "video" for an ad's event, "screen" for an interstitial's, which wins; else "normal".
    static std::string TypeOf(const std::string& eventName);
    /// Whole seconds since 1970-01-01 in UTC, whatever the local time zone.
    static int64_t SecondsSinceEpoch(DateTime time);
    /// Whole seconds from a battle's start to now; 0 when no battle has started.
    static int SecondsSince(DateTime start);
    /// The country of a lookup's answer; empty for an answer that is not the JSON object expected.
    static std::string CountryOf(const std::string& answer);

    /// The event server's base address, ending in "/event/".
    std::string url;
    std::string EventName;
    int EventValue = 0;
    std::string PhoneUid = "null";
    std::string PhoneUid_Field = "adid";
    std::string App_name = "quellmarch";
    std::string Phone_Platform = "android";
    int EventIncome = 0;
    std::string Version;
    std::string StageLevel;
    int levelTime = 0;  // seconds
    std::string adid;
    std::vector<int> ShowTimes{20, 50, 100};
    /// A country lookup is on its way.
    bool isRequest = false;

protected:
    void Start() override;

private:
    void Report(std::string eventName);
    void GetAdID();
    Routine PostJson(std::string address, std::string body, bool logStatus);
    Routine PostDeepLink(std::string link);
    Routine LookUpCountry();

    static constexpr float kLookUpRetrySeconds = 10;
    static constexpr const char* kDeepLinkPath = "/event/adtracker/social/deeplink/";
};

}  // namespace qm
