// The HUD's kill feed: kill lines, the player's taunts, the bots' answering taunts and the rows' layout.
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/battle/BattleHUD.h"
#include "game/battle/EnemyDemo.h"
#include "game/battle/HudRules.h"
#include "game/battle/KillItem.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/EventCenter.h"

namespace qm {

namespace {

constexpr float kFeedMoveSeconds = 0.2f;
// Compared with Random.Value(): a draw of 0.3 or more gives no answer, so about three kills in ten
// get one.
constexpr float kAnswerChance = 0.3f;
constexpr int kPercentChance = 30;  // of 0 to 99, both included
constexpr float kAnswerDelay = 1;   // seconds
constexpr float kRivalDelay = 0.5f;
constexpr int kMostOpeningTaunts = 5;
constexpr int kPhizCount = 6;

// The draw is 0 to 99 and 30 itself passes, so 31 of 100 values succeed.
bool PercentDraw() { return Random.Range(0, 100) <= kPercentChance; }
// The upper bound is left out of the draw, hence the + 1: the result is 1 to 6.
int Phiz() { return Random.Range(1, kPhizCount + 1); }
std::string PhizName(int number) { return Format("sneer{}", number); }

// Gives null for an index past the end, so a short or empty roster needs no check by the caller.
std::shared_ptr<SportPlayerInfo> Entry(const std::vector<std::shared_ptr<SportPlayerInfo>>& roster, size_t index) {
    return index < roster.size() ? roster[index] : nullptr;
}

void ShowTaunt(const std::shared_ptr<SportPlayerInfo>& who, int phiz) {
    if (who && EnemyDemo::instance) EnemyDemo::instance->ShowAIEmociton(who->UID, phiz);
}

CallBack<std::string, std::string, bool, bool> KillListener(BattleHUD& hud) {
    return CallBack<std::string, std::string, bool, bool>::Of<&BattleHUD::AddKillItem>(hud);
}
CallBack<std::string> PhizListener(BattleHUD& hud) { return CallBack<std::string>::Of<&BattleHUD::PlayerPhiz>(hud); }
CallBack<> RefreshListener(BattleHUD& hud) { return CallBack<>::Of<&BattleHUD::RefreshKillList>(hud); }
CallBack<int> RivalListener(BattleHUD& hud) { return CallBack<int>::Of<&BattleHUD::KillPlayerEnemyShowPhiz>(hud); }

}  // namespace

// Called by OnEnable and OnDisable. The two branches must list the same events, or a listener
// would outlive the HUD's enabled time.
void BattleHUD::ListenToFeed(bool listen) {
    if (listen) {
        EventCenter::AddListener(EventTypeEnum::AddKillSettlement, KillListener(*this));
        EventCenter::AddListener(EventTypeEnum::AddPhizSettlement, PhizListener(*this));
        EventCenter::AddListener(EventTypeEnum::RefreshKillSettleList, RefreshListener(*this));
        EventCenter::AddListener(EventTypeEnum::KillPlayerEnemyPhiz, RivalListener(*this));
    } else {
        EventCenter::RemoveListener(EventTypeEnum::AddKillSettlement, KillListener(*this));
        EventCenter::RemoveListener(EventTypeEnum::AddPhizSettlement, PhizListener(*this));
        EventCenter::RemoveListener(EventTypeEnum::RefreshKillSettleList, RefreshListener(*this));
        EventCenter::RemoveListener(EventTypeEnum::KillPlayerEnemyPhiz, RivalListener(*this));
    }
}

void BattleHUD::InitKillItem() {
    // Without a first child there is no template; PlaceRow then returns null and the feed stays
    // empty.
    if (!_killSettleParent || _killSettleParent->ChildCount() == 0) return;
    killRowTemplate = &_killSettleParent->Child(0);
    killRowTemplate->SetActive(false);
    killPool = &Object::Create("KillPool", &Owner());
    killPool->SetActive(false);
}

KillItem* BattleHUD::PlaceRow() {
    if (!killRowTemplate || !_killSettleParent) return nullptr;
    // Takes a waiting row from the pool first and copies the template only when none is left.
    // Giving the row a new parent also takes it out of the pool.
    Ref<Object> row = killPool && killPool->ChildCount() > 0 ? &killPool->Child(0) : nullptr;
    if (!row) row = &Duplicate(*killRowTemplate, {.parent = killPool, .active = false});
    row->SetParent(_killSettleParent, Keep::Local);
    row->BringToFront();
    row->SetActive(true);
    // The hidden template is child 0 and counts as a place. With the template and two rows already
    // there, the new row is child 3 and gets FeedRowY(3), the same index that RefreshKillList
    // uses.
    row->SetLocalPosition({-hud::kFeedSlideIn, hud::FeedRowY(_killSettleParent->ChildCount() - 1), 0});
    KillItem* item = row->Get<KillItem>().Get();
    if (item) item->pool = killPool;
    return item;
}

void BattleHUD::RefreshKillList() {
    if (!_killSettleParent) return;
    for (int i = 0; i < _killSettleParent->ChildCount(); ++i) {
        // Slides each child to x = 0 at the height of its index. This brings a new row in from the
        // left and closes gaps when rows have gone, so it must run after PlaceRow.
        TweenLocalPosition(_killSettleParent->Child(i), {0, hud::FeedRowY(i), 0}, kFeedMoveSeconds);
    }
}

void BattleHUD::AddKillItem(const std::string& killerName, const std::string& deadName, bool /*headShot*/,
                            bool ownSide) {
    if (KillItem* row = PlaceRow()) {
        row->Init(killerName, deadName, ownSide);
        RefreshKillList();
    }
    // The mode is tested first, so modes without answers use up no random number.
    if (!hud::AnswersKills(_gameEnum) || Random.Value() >= kAnswerChance) return;
    const std::optional<PlayerData>& player = SaveData::Instance().PlayerData;
    // The player's own kill gets no taunt from his side. The test follows the draw, so the random
    // number is spent either way.
    if (ownSide && player && killerName == player->PlayerName) return;
    StartRoutine(EnemyPhiz(ownSide));
}

void BattleHUD::PlayerPhiz(const std::string& phiz) {
    const std::optional<PlayerData>& player = SaveData::Instance().PlayerData;
    _playerName = player ? player->PlayerName : std::string();
    // Without player data the row has an empty name and avatar number 1.
    _playerHead = std::to_string(player ? player->PlayerAvatar : 1);
    _playerPhiz = phiz;
    if (KillItem* row = PlaceRow()) {
        row->InitPlayer(_playerName, _playerHead, _playerPhiz);
        RefreshKillList();
    }
    if (PercentDraw()) StartRoutine(EnemyPhiz(false));
}

void BattleHUD::KillPlayerEnemyShowPhiz(int uid) { StartRoutine(KillPlayerEnemyPhiz(uid)); }

Routine BattleHUD::EnemyPhiz(bool ownSide) {
    co_await Seconds(kAnswerDelay);
    // Checked after the delay, so it is the scene at that moment that counts.
    if (Scene::Name() == "ZombieDebug") co_return;
    KillItem* row = PlaceRow();
    const GameManager& state = GameManager::Instance();
    const bool teams = _gameEnum == GameEnum::MULTIPLAY_MODE || _gameEnum == GameEnum::DEATH_MODE;
    if (ownSide) {
        // Both numbers are drawn before the roster is looked at, so the count of draws does not
        // depend on finding a mate. Mates come from indexes 1 to 4, rivals below from 0 to 4.
        const int a = Random.Range(1, 5), n = Phiz();
        if (const auto mate = teams ? Entry(state.OneSportPlayerList, a) : nullptr) {
            _playerName = mate->Name;
            _playerHead = std::to_string(mate->Avatar);
            ShowTaunt(mate, n);
        }
        // Without a mate only the taunt is new; name and avatar stay those of the last taunt on
        // this side.
        _playerPhiz = PhizName(n);
        if (row) row->InitPlayer(_playerName, _playerHead, _playerPhiz);
    } else {
        const int a = Random.Range(0, 5), n = Phiz();
        std::shared_ptr<SportPlayerInfo> rival;
        if (teams) rival = Entry(state.TwoSportPlayerList, a);
        if (_gameEnum == GameEnum::MATCH_MODE) rival = state.FightPlayerInfo;
        if (rival) {
            _enemyName = rival->Name;
            _enemyHead = std::to_string(rival->Avatar);
            ShowTaunt(rival, n);
        }
        // The two row types take different forms: for n = 3 InitPlayer gets "sneer3", but
        // InitEnemy gets just "3".
        _enemyPhiz = std::to_string(n);
        if (row) row->InitEnemy(_enemyName, _enemyHead, _enemyPhiz);
    }
    RefreshKillList();
}

// Only the modes that open with taunts draw, so that the others keep their run of random numbers.
Routine BattleHUD::StartGamePhiz() {
    const bool teams = _gameEnum == GameEnum::MULTIPLAY_MODE || _gameEnum == GameEnum::DEATH_MODE;
    if (!teams && _gameEnum != GameEnum::MATCH_MODE) co_return;
    const bool draw = PercentDraw();
    // Drawn even if the first draw failed, so a team mode uses two random numbers here whatever
    // the outcome; MATCH_MODE uses one.
    const int count = teams ? Random.Range(1, kMostOpeningTaunts + 1) : 1;
    if (!draw) co_return;
    for (int i = 0; i < count; ++i) {
        // EnemyPhiz adds a delay of its own: with a count of 3, the routines start after 1, 2 and
        // 3 seconds and their rows appear after 2, 3 and 4.
        co_await Seconds(kAnswerDelay);
        StartRoutine(EnemyPhiz(false));
    }
}

Routine BattleHUD::KillPlayerEnemyPhiz(int uid) {
    co_await Seconds(kRivalDelay);
    const std::vector<std::shared_ptr<SportPlayerInfo>>& rivals = GameManager::Instance().TwoSportPlayerList;
    // Looked up after the wait, so the roster is current. Null entries are passed over, and an
    // unknown uid ends the routine without the second taunt.
    const auto found = std::ranges::find_if(rivals, [uid](const auto& info) { return info && info->UID == uid; });
    if (found == rivals.end()) co_return;
    if (KillItem* row = PlaceRow()) {
        row->InitPlayer((*found)->Name, std::to_string((*found)->Avatar), PhizName(Phiz()));
        RefreshKillList();
    }
    // A randomly chosen rival adds a taunt one second later, about 1.5 s after the kill was
    // reported.
    StartRoutine(EnemyPhiz(false));
}

}  // namespace qm
