// The career commands: battles started, played and settled through the menu as a player would, each one a row of a
// table (CSV) from which the difficulty curve can be read.
#include <array>
#include <map>

#include "drive/Autoplayer.h"
#include "drive/Career.h"
#include "drive/Command.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/stages/MissionRewardItem.h"
#include "game/stages/StageRules.h"

namespace qm::drive::career {
namespace {

constexpr float kPatience = 30;        // seconds for a button to become pressable
constexpr float kBattleSeconds = 900;  // of play, after which a battle counts as unfinished and is left
constexpr int kListDrags = 24;
constexpr int kGiveUp = 4;  // losses of one mission in a row, after which the career stops there

/// The prompts that the menu may put up after a battle, and the button that a player going on with the career
/// presses: gifts are taken, offers and wheels closed.
const std::map<std::string, std::string, std::less<>> kPrompts{
    {"UILevelRewardPanel", "btn_Receive"},
    {"UIRankPanel", "Frame/btn_Close"},
    {"UIRotatePanel", "Frame/btn_Close"},
    {"UIRotateMiniPanel", "Frame/btn_Close"},
    {"UIRatePanel", "RateObj/Buttons/btn_No"},
    {"UIWeaponRewardPanel", "btn_Close"},
    {"UISignInPanel", "btn_Close"},
};

std::string TopPanel() {
    const std::vector<std::string> panels = OpenPanels();
    return panels.empty() ? std::string() : panels.back();
}

std::optional<Vec2> PressPoint(std::string_view name) {
    for (const Ref<Object>& object : FindVisible(name)) {
        if (std::optional<Vec2> point = Ui::FindPressPoint(*object)) return point;
    }
    return std::nullopt;
}

/// Presses the button of a prompt on top, if one is there and ready, unless what is wanted lies in the prompt.
void AnswerPrompt(Driver& driver, std::string_view wanted = {}) {
    const auto prompt = kPrompts.find(TopPanel());
    if (prompt == kPrompts.end() || wanted.starts_with(prompt->first)) return;
    if (const std::optional<Vec2> point = PressPoint(prompt->first + "/" + prompt->second)) ClickAt(driver, *point);
}

}  // namespace

bool CanPress(std::string_view name) { return PressPoint(name).has_value(); }

void Press(Driver& driver, std::string_view name) {
    for (int left = RoundToInt(kPatience / Time::kFixedStep); !CanPress(name); --left) {
        if (left == 0) PressPointOf(name);  // fails, saying what is in the way
        AnswerPrompt(driver, name);
        driver.Step();
    }
    ClickAt(driver, *PressPoint(name));
}

void PressUntil(Driver& driver, std::string_view name, const std::function<bool()>& done, std::string_view what) {
    for (int tries = 0; tries < 3; ++tries) {
        Press(driver, name);
        driver.Step();
        if (done()) return;
    }
    Fail("pressing {} three times: {}", name, what);
}

void PressInList(Driver& driver, std::string_view name, std::string_view list, float way) {
    const std::vector<Ref<Object>> windows = FindVisible(list);
    if (windows.empty()) Fail("there is no list '{}'", list);
    const Ref<ScrollView> scroll = windows.front()->GetAbove<ScrollView>();
    const Area area = Ui::VisibleArea(*windows.front());
    // At an end of the list it turns back, once.
    for (int drags = 0, turns = 0; !CanPress(name) && scroll && drags < kListDrags && turns < 2; ++drags) {
        const double before = scroll->Offset();
        const Vec2 centre = area.Center();
        DragBetween(driver, centre, centre + Vec2(0, way * area.Size().y * 0.3f));
        driver.Pass(0.5f);
        if (scroll->Offset() == before) {
            way = -way;
            ++turns;
        }
    }
    Press(driver, name);
}

void AwaitPanel(Driver& driver, std::string_view panel) {
    const std::string wanted(panel.empty() ? "UIMainContentPanel" : panel);
    driver.PassUntil(
        [&] {
            if (Scene::Name() != "界面") return false;
            AnswerPrompt(driver);
            return TopPanel() == wanted;
        },
        [&] { return Format("the top panel is '{}', not '{}'", TopPanel(), wanted); });
}

void GoHome(Driver& driver) {
    static const std::map<std::string, std::string, std::less<>> kWayBack{
        {"UIStagePanel", "UIStagePanel/Top/btn_Back"},
        {"UIMatchPanel", "UIMatchPanel/btn_Back"},
        {"UIWeaponStore", "UIWeaponStore/Header/btn_Back"},
        {"UIWeaponPanel", "Tabs/Row/btn_Stage"},
        {"UIEquipPanel", "Tabs/Row/btn_Stage"},
        {"UISkillPanel", "Tabs/Row/btn_Stage"},
    };
    driver.PassUntil(
        [&] {
            if (Scene::Name() != "界面") return false;
            AnswerPrompt(driver);
            const std::string top = TopPanel();
            const auto back = kWayBack.find(top);
            if (back != kWayBack.end() && CanPress(back->second)) ClickAt(driver, *PressPoint(back->second));
            return TopPanel() == "UIMainContentPanel";
        },
        [] { return Format("the menu stays at '{}'", TopPanel()); });
}

int Money() { return SaveData::Instance().PlayerData.value().PlayerMoney; }
int Gold() { return SaveData::Instance().PlayerData.value().PlayerGold; }
int Power() { return SaveData::Instance().PlayerData.value().PlayerPower; }

namespace {

/// One battle of the career.
struct Row {
    std::string mode;
    std::string mission;
    std::string result = "unfinished";
    float seconds = 0;
    /// Per cent of the maximum, at the end.
    int health = 0;
    int stars = 0;
    int kills = 0;
    int earned = 0;
    int earnedGold = 0;
    int powerBefore = 0;
    int powerAfter = 0;
    int money = 0;
    int gold = 0;
    std::string spent;
};

struct Career {
    std::string path;
    std::vector<Row> rows;
    Spending spending = Spending::on;

    void Write() const {
        if (path.empty()) return;
        std::string text =
            "battle,mode,mission,result,seconds,health,stars,kills,earned,gold,power,power_after,money,"
            "gold_left,spent\n";
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            text += Format("{},{},{},{},{:.0f},{},{},{},{},{},{},{},{},{},{}\n", i + 1, r.mode, r.mission, r.result,
                           r.seconds, r.health, r.stars, r.kills, r.earned, r.earnedGold, r.powerBefore, r.powerAfter,
                           r.money, r.gold, r.spent);
        }
        Files::Write(path, text);
    }
};

Career& State() {
    static Career career;
    return career;
}

void LeaveBattle(Driver& driver) {
    Command::Run(driver, "key Escape");
    driver.PassUntil([] { return TopPanel() == "UIQuitTipsPanel"; }, [] { return std::string("no quit panel"); });
    Press(driver, "UIQuitTipsPanel/btn_Yes");
}

/// Plays the battle that the last press started, and settles it on the result screen, until the menu is back.
void PlayBattle(Driver& driver, Row& row) {
    Autoplayer player(driver);
    bool ended = false;
    // Loading, the ready count and the revive offer take frames too, but not of play.
    for (int frames = RoundToInt(2 * kBattleSeconds / Time::kFixedStep); !ended && row.seconds < kBattleSeconds;) {
        if (--frames == 0) Fail("the battle never ended nor let the player play for {} s", kBattleSeconds);
        const Ref<InitGameManager> battle = InitGameManager::instance;
        const bool playing = battle && !battle->disableControl && !battle->IsGameFinished;
        ended = player.Play();
        if (playing) row.seconds += Time::kFixedStep;
    }
    player.Release();
    driver.Step();
    const Ref<InitGameManager> battle = InitGameManager::instance;
    const std::shared_ptr<BattleDataModel> data = battle ? battle->battleData : nullptr;
    row.health = data ? RoundToInt(100 * std::max(data->PlayerHp(), 0.f) / data->PlayerPropValue.health) : 0;
    if (!ended) {
        driver.Print(Format("career: {} {} left unfinished;{}", row.mode, row.mission, Autoplayer::WhoIsLeft()));
        return LeaveBattle(driver);
    }
    row.result = GameManager::Instance().IsWin ? "won" : "lost";
    row.kills = !data ? 0 : row.mode == "match" ? data->PlayerKIllCount : data->KillCount();
    driver.PassUntil([] { return TopPanel() == "UICompletePanel"; }, [] { return std::string("no result screen"); });
    Press(driver, "UICompletePanel/btn_Get");
    row.stars = data ? data->StarCount : 0;
}

/// Waits until PANEL is on top and the menu has done what follows a battle: the stars have flown into the level
/// bar and the gifts that they earned have been taken.
void Settle(Driver& driver, std::string_view panel) {
    AwaitPanel(driver, panel);
    const MediumManager& hub = MediumManager::Instance();
    driver.PassUntil(
        [&] {
            AnswerPrompt(driver);
            return TopPanel() == panel && GameManager::Instance().StarCount == 0 && !hub.IsStarFlying &&
                   !hub.isRewardShowOpen && !hub.isOpenLevelRewardPanel && !hub.isOpenRewardPanel;
        },
        [&] { return Format("the menu has not settled; the top panel is '{}'", TopPanel()); });
}

bool StarRewardTaken(int ordinal, int index) {
    const auto& lists = SaveData::Instance().MissionReceivedCountList;
    if (!lists || static_cast<int>(lists->size()) < ordinal) return false;
    const std::vector<bool>& flags = (*lists)[static_cast<size_t>(ordinal - 1)];
    return static_cast<int>(flags.size()) > index && flags[static_cast<size_t>(index)];
}

void SelectMission(Driver& driver, int stage, int mission) {
    const MediumManager& hub = MediumManager::Instance();
    if (hub.SelectStageID != stage) PressInList(driver, Format("Stage{}", stage), "UIStagePanel/Body/List/Window", -1);
    if (hub.SelectMissionID != mission) Press(driver, Format("Missions/M{}", mission));
    if (hub.SelectStageID != stage || hub.SelectMissionID != mission)
        Fail("mission {}-{} cannot be chosen", stage, mission);
}

/// The mission's star rewards that its stars have opened: money, gold and cards, pressed on the stage panel.
void ClaimStarRewards(Driver& driver, int stage, int mission) {
    constexpr std::array<const char*, 3> kCells{"Money", "Gold", "Cards"};
    const int ordinal = stages::MissionOrdinal(stage, mission);
    for (int index = 0; index < static_cast<int>(kCells.size()); ++index) {
        const std::string name = Format("Rewards/Cells/{}", kCells[static_cast<size_t>(index)]);
        // A prompt that comes up just as the cell is pressed takes the press, so it is pressed again.
        for (int tries = 0; !StarRewardTaken(ordinal, index); ++tries) {
            if (tries == 3) Fail("pressing {} of {}-{} gave nothing", name, stage, mission);
            Settle(driver, "UIStagePanel");
            SelectMission(driver, stage, mission);
            const std::vector<Ref<Object>> found = FindVisible(name);
            const Ref<MissionRewardItem> reward = found.empty() ? nullptr : found.front()->Get<MissionRewardItem>();
            if (!reward) Fail("the stage panel shows no star reward '{}'", name);
            if (!reward->IsReady()) break;
            Press(driver, name);
        }
    }
    Settle(driver, "UIStagePanel");
}

void Begin(Row& row) {
    row.powerBefore = Power();
    row.earned = -Money();
    row.earnedGold = -Gold();
}

void Finish(Driver& driver, Row& row) {
    row.earned += Money();
    row.earnedGold += Gold();
    Career& career = State();
    row.spent = Spend(driver, career.spending);
    GoHome(driver);
    row.powerAfter = Power();
    row.money = Money();
    row.gold = Gold();
    driver.Print(
        Format("career: {} {} {} after {:.0f} s, {}% health, {} stars; earned {} and {} gold; power {} to {}; {}",
               row.mode, row.mission, row.result, row.seconds, row.health, row.stars, row.earned, row.earnedGold,
               row.powerBefore, row.powerAfter, row.spent.empty() ? "nothing spent" : row.spent));
    career.rows.push_back(row);
    career.Write();
}

const Row& PlayMission(Driver& driver) {
    GoHome(driver);
    Press(driver, "StageCard/btn_Stage");
    AwaitPanel(driver, "UIStagePanel");
    const SaveData& save = SaveData::Instance();
    const int stage = save.CurrentStage;
    const int mission = save.StageMission;
    const MediumManager& hub = MediumManager::Instance();
    if (hub.SelectStageID != stage || hub.SelectMissionID != mission)
        Fail("the stage panel opened on {}-{}, not on {}-{}", hub.SelectStageID, hub.SelectMissionID, stage, mission);
    Row row{.mode = "mission", .mission = Format("{}-{}", stage, mission)};
    Begin(row);
    Press(driver, "UIStagePanel/btn_Start");
    PlayBattle(driver, row);
    Settle(driver, "UIStagePanel");
    if (row.result == "won") ClaimStarRewards(driver, stage, mission);
    Finish(driver, row);
    return State().rows.back();
}

const Row& PlayMatch(Driver& driver) {
    GoHome(driver);
    Press(driver, "Lobbies/btn_Match");
    AwaitPanel(driver, "UIMatchPanel");
    const SaveData& save = SaveData::Instance();
    Row row{.mode = "match", .mission = Format("rank {} at {}", save.RankLevel, save.RankPoint)};
    Begin(row);
    Press(driver, "UIMatchPanel/btn_Chalange");
    PlayBattle(driver, row);
    Settle(driver, "UIMatchPanel");
    Finish(driver, row);
    return State().rows.back();
}

int NextMission() {
    const SaveData& save = SaveData::Instance();
    return stages::MissionOrdinal(save.CurrentStage, save.StageMission);
}

const Command kTable("career table", "FILE", [](Driver&, Arguments& in) {
    State().path = in.Rest();
    State().Write();
});

const Command kSpending("career spending", "on|upgrades|off",
                        [](Driver&, Arguments& in) { State().spending = in.Choice<Spending>("setting"); });

const Command kMission("career mission", "", [](Driver& driver, Arguments&) { PlayMission(driver); });

const Command kMatch("career match", "", [](Driver& driver, Arguments&) { PlayMatch(driver); });

const Command kSpend("career spend", "", [](Driver& driver, Arguments&) {
    const std::string spent = Spend(driver, Spending::on);
    driver.Print("career: " + (spent.empty() ? std::string("nothing spent") : spent));
});

/// The missions in order up to STAGE-MISSION, with a rank match after every EVERY missions won (none for 0); a
/// mission lost so many times in a row ends the run there.
const Command kPlay("career play", "STAGE MISSION EVERY", [](Driver& driver, Arguments& in) {
    const int stage = in.Count();
    const int last = stages::MissionOrdinal(stage, in.Count());
    const int every = in.Count();
    int lossesInARow = 0;
    int winsSinceMatch = 0;
    while (NextMission() <= last) {
        const bool won = PlayMission(driver).result == "won";
        lossesInARow = won ? 0 : lossesInARow + 1;
        winsSinceMatch += won ? 1 : 0;
        if (lossesInARow == kGiveUp) {
            driver.Print(
                Format("career: stopped at {} after {} losses in a row", State().rows.back().mission, kGiveUp));
            return;
        }
        if (every > 0 && winsSinceMatch == every) {
            PlayMatch(driver);
            winsSinceMatch = 0;
        }
    }
});

}  // namespace
}  // namespace qm::drive::career
