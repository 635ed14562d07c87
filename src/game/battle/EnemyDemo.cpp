/*
 * Brings the bots and zombies of each battle mode into play and keeps lists of them for the rest
 * of the battle. Awake draws the player's side and point; Start picks the mode's data and starts
 * its routine, which waits, chooses a place and then sets up one enemy at a time. Ready bodies
 * come from the loader's queue, or are made from templates. The side drawn in Awake decides the
 * places of both teams, so it must stay fixed for the battle. The lists hold references that may
 * go empty, so their users test each entry.
 */
#include "game/battle/EnemyDemo.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/InitGameManager.h"
#include "game/battle/MiniMap.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"
#include "game/enemies/InGameObjLoadManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"
#include "game/framework/EventCenter.h"

namespace qm {
namespace {

/// The plain-mode row of that id; a row of zeros where there is none.
SingleModeData SingleModeRow(int id) {
    const auto& rows = MediumManager::Instance().SingleModeDatas();
    const auto found = std::ranges::find(rows, id, &SingleModeData::Id);
    if (found != rows.end()) return *found;
    Log::Error("没有单人模式数据 {}", id);
    return {};
}

}  // namespace

QM_COMPONENT(EnemyDemo);

void EnemyDemo::Describe(Fields<EnemyDemo>& fields) { fields.Add("EnemyCount", &EnemyDemo::EnemyCount); }

// The draws are made here so that GetPlayerInitPos can answer before Start has run.
void EnemyDemo::Awake() {
    instance = this;
    // The upper end is not drawn, so the index is 0 to 4.
    _playerPosIndex = Random.Range(0, 5);
    // Below 0.5 the player starts on the Team side, otherwise on the Enemy side.
    _initPosRange = Random.Value();
    const SaveData* save = GameManager::Instance().save;
    // Zero fixes the player to the Team side in this mode.
    if (save && static_cast<GameEnum>(save->GameEnum) == GameEnum::SPDEFENCE_MODE) _initPosRange = 0;
}

void EnemyDemo::OnDestroy() {
    // Cleared only if it still points here, so a newer instance is not lost.
    if (instance.Get() == this) instance = nullptr;
    EventCenter::RemoveListener(EventTypeEnum::StopAllFighting, CallBack<>::Of<&EnemyDemo::StopAllFighting>(*this));
    EventCenter::RemoveListener(EventTypeEnum::SetEnemyNightVision,
                                CallBack<Asset<Shader>>::Of<&EnemyDemo::OpenOrCloseNightVision>(*this));
}

void EnemyDemo::Start() {
    listEnemy.clear();
    // Also on the training course, whose targets still freeze and show in night vision.
    EventCenter::AddListener(EventTypeEnum::StopAllFighting, CallBack<>::Of<&EnemyDemo::StopAllFighting>(*this));
    EventCenter::AddListener(EventTypeEnum::SetEnemyNightVision,
                             CallBack<Asset<Shader>>::Of<&EnemyDemo::OpenOrCloseNightVision>(*this));
    GameManager& state = GameManager::Instance();
    if (state.IsTeachLevel) return;
    // These points serve the zombie, endless and collect-and-survive spawns; the other modes use
    // points under this object.
    _zombieInitPosList = Scene::FindAllTagged("WayPoint");
    // Without a save the battle runs as the plain mode.
    const GameEnum mode = state.save ? static_cast<GameEnum>(state.save->GameEnum) : GameEnum::SINGLE_MODE;
    MediumManager& hub = MediumManager::Instance();
    if (mode == GameEnum::SINGLE_MODE) {
        singleModeData = SingleModeRow(state.SelectSingleModeID);
        EnemyCount = singleModeData.Number;
        StartRoutine(SingleRoutine());
    } else if (mode == GameEnum::MULTIPLAY_MODE || mode == GameEnum::DEATH_MODE) {
        singleModeData = SingleModeRow(state.save ? state.save->SingleStage : 0);
        // The count is per side. Outside the death match, index 0 gives 3 and index 2 gives 5.
        EnemyCount =
            mode == GameEnum::DEATH_MODE ? kDeathMatchSide : (state.save ? state.save->MatchPlayerCountIndex : 0) + 3;
        StartRoutine(RosterRoutine());
    } else if (mode == GameEnum::MATCH_MODE) {
        EnemyCount = 1;
        singleModeData = SingleModeRow(state.save ? state.save->SingleStage : 0);
        StartRoutine(CreateMatchEnemy());
    } else if (mode == GameEnum::CHICKEN_MODE) {
        // Each call brings one bot, so two come in, the second after its own longer delay.
        StartRoutine(ChickenEnemyCreateControl(1));
        StartRoutine(ChickenEnemyCreateControl(kSecondChickenDelay));
    } else if (mode == GameEnum::ZOMBIE_MODE) {
        zombieModeData = hub.GetZombieModeDataByID(state.SelectZombieModeID);
        // In this scene the row is loaded but no zombie is sent.
        if (Scene::Name() != "ZombieDebug") {
            EnemyCount = static_cast<int>(std::floor(zombieModeData.Number));
            StartRoutine(ZombieRoutine());
        }
    } else if (mode == GameEnum::SURVIVAL_MODE || mode == GameEnum::SPDEFENCE_MODE) {
        EnemyCount = kEndlessCount;
        StartRoutine(EndlessRoutine());
    }
}

// Two scene layouts are served: the points lie under "Spawns", or else are searched for anywhere
// below. The result can be null, so callers test it.
Ref<Object> EnemyDemo::Side(bool team) {
    return Owner().Find(team ? "Spawns/MultiMode/Team" : "Spawns/MultiMode/Enemy")
               ? Owner().Find(team ? "Spawns/MultiMode/Team" : "Spawns/MultiMode/Enemy")
               : Owner().FindBelow(team ? "MultiMode/Team" : "MultiMode/Enemy");
}

// Uses the index drawn in Awake, so repeated calls give the same point while the scene stays as it
// is. A side with too few points gives this object's own position: index 3 needs at least four
// children.
Vec3 EnemyDemo::GetPlayerInitPos() {
    const Ref<Object> side = Side(_initPosRange < 0.5f);
    if (!side || side->ChildCount() <= _playerPosIndex) return Owner().Position();
    return side->Child(_playerPosIndex).Position();
}

// Looks from the player's point to the point of the same index on the other side. The height is
// dropped so the view stays level. The result is not of unit length.
Vec3 EnemyDemo::GetPlayerDirect() {
    const Ref<Object> other = Side(_initPosRange >= 0.5f);
    if (!other || other->ChildCount() <= _playerPosIndex) return Vec3(0, 0, 1);
    Vec3 facing = other->Child(_playerPosIndex).Position() - GetPlayerInitPos();
    facing.y = 0;
    return facing;
}

// Prefers a point away from the player, but always gives one if the list has any left. A random
// point is drawn first; if it is too near, the first far one in list order is taken, and if none
// is far the drawn one is used after all.
Ref<Object> EnemyDemo::ZombieSpawnPoint(Vec3 player) {
    // Points destroyed since Start must go before the draw, or the draw could land on an empty
    // one.
    DropEmpty(_zombieInitPosList);
    if (_zombieInitPosList.empty()) return nullptr;
    const Ref<Object> drawn = _zombieInitPosList[Random.Range(0, static_cast<int>(_zombieInitPosList.size()))];
    const auto far = [&](const Ref<Object>& point) {
        const Vec3 offset = point->Position() - player;
        // Squared lengths are compared, which saves the root; the bound itself counts as near.
        return glm::dot(offset, offset) > kFarFromPlayer * kFarFromPlayer;
    };
    if (far(drawn)) return drawn;
    for (const Ref<Object>& point : _zombieInitPosList) {
        if (far(point)) return point;
    }
    return drawn;
}

// Sends the zombies waiting in the loader's queue, one every InitSpan seconds, once the battle has
// started.
Routine EnemyDemo::ZombieRoutine() {
    co_await NextFrame();
    while (!GameManager::Instance().IsStart) co_await NextFrame();
    std::deque<Ref<Object>>& queue = InGameObjLoadManager::Instance().enemyObjQueue;
    for (int i = 0; i < EnemyCount; ++i) {
        while (!queue.empty() && !queue.front()) queue.pop_front();
        // The queue can run dry early. With 10 wanted and 7 sent, the log says 3 are missing, and
        // the routine ends.
        if (queue.empty()) {
            Log::Error("僵尸队列为空，还差{}个僵尸", EnemyCount - i);
            co_return;
        }
        const Ref<Object> zombie = queue.front();
        queue.pop_front();
        SpawnZombie(*zombie);
        co_await Seconds(zombieModeData.InitSpan);
    }
}

// One zombie every five seconds, each of the next level, for as long as the endless battle lasts.
Routine EnemyDemo::EndlessRoutine() {
    while (!GameManager::Instance().IsStart) co_await NextFrame();
    MediumManager& hub = MediumManager::Instance();
    zombieUnlessLevel = 1;
    zombieModeData = hub.GetZombieModeDataByID(zombieUnlessLevel);
    SpawnEndlessZombie();
    while (true) {
        // The first zombie is of level 1, so the first one inside this loop is of level 2.
        ++zombieUnlessLevel;
        // Read before the pause: if the flag is cleared during the pause, one more zombie still
        // comes.
        if (!GameManager::Instance().IsUnlessZombie) co_return;
        co_await Seconds(kEndlessPause);
        zombieModeData = hub.GetZombieModeDataByID(zombieUnlessLevel);
        SpawnEndlessZombie();
        // Sent after the spawn, and only from level 2 on, as the first zombie comes before the
        // loop.
        EventCenter::Broadcast(EventTypeEnum::ReflashZombieUnlessLevelInfo, zombieUnlessLevel);
    }
}

// Picks a zombie in two draws: a level from the row's Type, then a name among those of that level.
// A Type of "1&3" gives both levels the same chance, while "1&1&3" gives level 1 two chances in
// three.
void EnemyDemo::SpawnEndlessZombie() {
    std::vector<int> levels;
    std::string line = "生成的僵尸类型";
    for (const std::string_view part : Split(zombieModeData.Type, '&')) {
        line += " " + std::string(part);
        // Text that is no number becomes 0, which the range test below turns away.
        levels.push_back(std::atoi(std::string(part).c_str()));
    }
    Log::Info("{}", line);
    const auto& names = MediumManager::Instance().zombieTypeList;
    if (levels.empty()) return;
    const int level = levels[Random.Range(0, static_cast<int>(levels.size()))];
    // Levels count from 1 and the list from 0, so level 3 reads names[2]. A level without names is
    // refused too, since there would be nothing to draw from.
    if (level < 1 || level > std::ssize(names) || names[level - 1].empty()) {
        Log::Error("没有等级 {} 的僵尸", level);
        return;
    }
    const auto& ofLevel = names[level - 1];
    const std::string& name = ofLevel[Random.Range(0, static_cast<int>(ofLevel.size()))];
    const Asset<Template>* prefab =
        InGameObjLoadManager::FindPrefab(InGameObjLoadManager::Instance()._zombiePrefabs, name);
    if (!prefab) {
        Log::Error("没有敌人模板 {}", name);
        return;
    }
    // With no way point left the zombie appears at this object's position.
    const Ref<Object> point = ZombieSpawnPoint(PlayerPosition());
    Object& zombie = Instantiate(
        *prefab, {.position = point ? point->Position() : Owner().Position(), .rotation = Quat(1, 0, 0, 0)});
    if (const Ref<MonsterAgent> agent = zombie.Get<MonsterAgent>())
        agent->SetData(zombieModeData.HpRadio, zombieModeData.DmgRadio);
    if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(zombie, false);
    AddEnemySkins(zombie);
}

// Wakes a zombie that the loader made beforehand. Place and data are set first, so that it is
// already in position with its figures when it becomes active.
void EnemyDemo::SpawnZombie(Object& zombie) {
    zombie.SetParent(Owner());
    const Ref<Object> point = ZombieSpawnPoint(PlayerPosition());
    zombie.SetPosition(point ? point->Position() : Owner().Position());
    zombie.SetRotation(Quat(1, 0, 0, 0));
    if (const Ref<MonsterAgent> agent = zombie.Get<MonsterAgent>())
        agent->SetData(zombieModeData.HpRadio, zombieModeData.DmgRadio);
    zombie.SetActive(true);
    // Let go from this object afterwards, so it no longer moves or sleeps with it.
    zombie.SetParent(nullptr);
    if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(zombie, false);
    AddEnemySkins(zombie);
}

// Inactive parts are searched too, so a skin that is switched on later is already listed. An enemy
// that arrives during night vision gets the look at once and need not wait for the next switch.
void EnemyDemo::AddEnemySkins(Object& enemy) {
    enemy.ForEach(Search::IncludeInactive, [this](Object& part) {
        if (const Ref<SkinnedMeshRenderer> skin = part.Get<SkinnedMeshRenderer>()) {
            _enemysSkins.push_back(skin);
            if (_isNightVision) XRayLook(*skin);
        }
    });
}

void EnemyDemo::XRayLook(SkinnedMeshRenderer& skin) const {
    for (const Asset<Material>& material : skin.OwnMaterials()) {
        // Read before the shader changes, then handed on under the name that the new shader uses
        // for it.
        const Asset<Texture> texture = material->GetTexture();
        material->SetShader(_xRayShader);
        material->SetTexture("_TextureSample0", texture);
        material->SetColor("_XRayColor", Color{0.48235294f, 1, 0, 0});
        material->SetFloat("_XRayBias", 2.96f);
        material->SetFloat("_ASOutlineWidth", 0.03f);
    }
}

// One event serves both directions: a shader with "XRay" in its name turns the look on, and
// another one is put back as the normal shader. A null shader changes nothing.
void EnemyDemo::OpenOrCloseNightVision(Asset<Shader> shader) {
    if (!shader) return;
    _isNightVision = shader->name.find("XRay") != std::string::npos;
    // Kept for enemies that arrive later, which AddEnemySkins dresses with it.
    if (_isNightVision) _xRayShader = shader;
    // Skins of enemies that are gone are dropped before the loop, which uses each entry without a
    // test.
    std::erase_if(_enemysSkins, [](const Ref<SkinnedMeshRenderer>& skin) { return !skin; });
    for (const Ref<SkinnedMeshRenderer>& skin : _enemysSkins) {
        if (_isNightVision) {
            XRayLook(*skin);
        } else {
            for (const Asset<Material>& material : skin->OwnMaterials()) material->SetShader(shader);
        }
    }
}

// Uses EnemyCount and singleModeData as they stand, so both must be set before the call.
void EnemyDemo::MultiModeInit() { StartRoutine(RosterRoutine()); }

void EnemyDemo::SurviveModeInit() {
    EnemyCount = kEndlessCount;
    StartRoutine(EndlessRoutine());
}

// The side that names the template and the list it is searched in are separate choices, because a
// collect-and-survive opponent has an opponent's name but is looked up in the team list. Returns
// null, after logging, when there is none.
const Asset<Template>* EnemyDemo::BotTemplate(const SportPlayerInfo& info, bool teamMate, bool fromTeamList) const {
    const InGameObjLoadManager& loader = InGameObjLoadManager::Instance();
    const std::string_view name = InGameObjLoadManager::BotPrefabName(info, teamMate);
    const Asset<Template>* prefab =
        InGameObjLoadManager::FindPrefab(fromTeamList ? loader._teamPrefabs : loader._enemyPrefabs, name);
    if (!prefab) Log::Error("没有敌人模板 {}", name);
    return prefab;
}

// The last step for a roster or match bot: it places, wakes and equips the bot, then enters it on
// the map and in the list of its side. `info` may be null, in which case the bot keeps its name.
void EnemyDemo::BringIn(Object& bot, Vec3 at, Vec3 facing, const std::shared_ptr<SportPlayerInfo>& info, bool teamMate,
                        float damage) {
    bot.SetParent(Owner());
    bot.SetPosition(at);
    // Two points at the same spot give no direction to normalise, so the bot then keeps the
    // rotation it has.
    if (glm::dot(facing, facing) > 1e-8f) bot.SetRotation(LookRotation(Normalized(facing)));
    bot.SetParent(nullptr);
    bot.SetActive(true);
    const Ref<MonsterAgent> agent = bot.Get<MonsterAgent>();
    if (agent) {
        agent->SetData(damage, info);
        agent->teamMate = teamMate;
    }
    if (info) bot.SetName(info->Name);
    if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(bot, teamMate);
    (teamMate ? listTeam : listEnemy).push_back(Ref(&bot));
    // Only opponents are listed for the night vision look; teammates keep their normal materials.
    if (!teamMate) AddEnemySkins(bot);
}

Routine EnemyDemo::SingleRoutine() {
    co_await NextFrame();
    // Copied before the waits, so the pace and the number stay fixed even if the row is replaced
    // meanwhile.
    const float span = singleModeData.InitSpan;
    const int number = singleModeData.Number;
    while (!GameManager::Instance().IsStart) co_await NextFrame();
    for (int i = 0; i < number; ++i) {
        SpawnPlainBot();
        co_await Seconds(span);
    }
}

// A plain bot: an opponent of a drawn kind, with no participant, at a drawn point of the plain mode.
void EnemyDemo::SpawnPlainBot() {
    const std::string name = enemyName[Random.Range(0, static_cast<int>(enemyName.size()))] + "EnemyNew";
    // These opponents are looked up in the team list, under a kind's name with "EnemyNew" after
    // it.
    const Asset<Template>* prefab =
        InGameObjLoadManager::FindPrefab(InGameObjLoadManager::Instance()._teamPrefabs, name);
    if (!prefab) {
        Log::Error("没有敌人模板 {}", name);
        return;
    }
    const Ref<Object> points = Owner().FindBelow("ZombieMode");
    // This object's position stands in when the scene has no such points.
    Vec3 at = Owner().Position();
    if (points && points->ChildCount() > 0) at = points->Child(Random.Range(0, points->ChildCount())).Position();
    Object& bot = Instantiate(*prefab, {.position = at, .rotation = Quat(1, 0, 0, 0)});
    if (const Ref<MonsterAgent> agent = bot.Get<MonsterAgent>()) agent->SetData(singleModeData.Damage, nullptr);
    // With no participant to give it health, a plain bot has the row's, or it could never die.
    if (const Ref<ZombieHealth> health = bot.Get<ZombieHealth>()) {
        health->SetMaxHealth(singleModeData.Hp);
        health->SetHealth(singleModeData.Hp);
    }
    bot.SetActive(true);
    if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(bot, false);
    listEnemy.push_back(Ref(&bot));
}

// Brings in the teammates first and then the opponents, with EnemyCount turns for each side.
Routine EnemyDemo::RosterRoutine() {
    co_await NextFrame();
    const GameManager& state = GameManager::Instance();
    Log::Error("{}  {}", state.OneSportPlayerList.size(), state.TwoSportPlayerList.size());
    for (const bool teamMate : {true, false}) {
        for (int i = 0; i < EnemyCount; ++i) {
            // Fetched again on each turn, because the roster may have changed during the pause.
            const auto& roster = teamMate ? state.OneSportPlayerList : state.TwoSportPlayerList;
            if (i < std::ssize(roster)) CreateMultiPlayer(i, roster[i], teamMate);
            // The pause also follows a turn that brings nobody in, such as the player's own entry,
            // so the timing does not depend on the roster.
            co_await Seconds(kRosterPause);
        }
    }
}

// A bot brought back after its death finds the queue spent: it is made anew, asleep until it is placed.
Ref<Object> EnemyDemo::NextBot(const std::shared_ptr<SportPlayerInfo>& info, bool teamMate) {
    std::deque<Ref<Object>>& queue = InGameObjLoadManager::Instance().enemyObjQueue;
    while (!queue.empty() && !queue.front()) queue.pop_front();
    // The front bot is taken whatever `info` says, so the order of the queue decides which body a
    // participant gets.
    if (!queue.empty()) {
        const Ref<Object> bot = queue.front();
        queue.pop_front();
        return bot;
    }
    // Teammates come from the team list and opponents from the enemy list. Without a participant
    // no template can be named, and the result is null.
    const Asset<Template>* prefab = info ? BotTemplate(*info, teamMate, teamMate) : nullptr;
    if (!prefab) return nullptr;
    Object& bot = Instantiate(*prefab, {});
    bot.SetActive(false);
    return &bot;
}

Ref<Object> EnemyDemo::CreateMultiPlayer(int i, std::shared_ptr<SportPlayerInfo> info, bool teamMate) {
    // The player has an entry in the roster but gets no bot.
    if (!info || info->IsPlayer) return nullptr;
    const Ref<Object> bot = NextBot(info, teamMate);
    if (!bot) return nullptr;
    const bool playerSide = _initPosRange < 0.5f;
    // Teammates share the player's side and opponents take the other. With a draw of 0.7 the
    // player is on the Enemy side, so an opponent gets `true`, the Team side.
    const bool ownSide = teamMate ? playerSide : !playerSide;
    const int k = teamMate ? TeamPointIndex(i) : i;
    const Ref<Object> side = Side(ownSide);
    const Ref<Object> other = Side(!ownSide);
    Vec3 at = Owner().Position();
    Vec3 facing = kForward;
    // Both ends of k are tested. Without a point of that number the bot stands at this object's
    // position and faces forward.
    if (side && k >= 0 && k < side->ChildCount()) {
        at = side->Child(k).Position();
        // Faces the point of the same number across the field, on the level.
        if (other && k < other->ChildCount()) facing = Flat(other->Child(k).Position() - at);
    }
    BringIn(*bot, at, facing, info, teamMate, singleModeData.Damage);
    return bot;
}

// Brings in the single opponent of a match. Its point is drawn freely from its side, not taken by
// number as for a roster.
Routine EnemyDemo::CreateMatchEnemy() {
    co_await NextFrame();
    const std::shared_ptr<SportPlayerInfo> info = GameManager::Instance().FightPlayerInfo;
    // The comparison is the reverse of the player's, which puts the opponent on the opposite side.
    const Ref<Object> side = Side(_initPosRange >= 0.5f);
    const Ref<Object> other = Side(_initPosRange < 0.5f);
    // Tested before NextBot, so a bot is not taken from the queue with nowhere to stand.
    if (!side || side->ChildCount() == 0) co_return;
    const Ref<Object> bot = NextBot(info, false);
    if (!bot) co_return;
    const Vec3 at = side->Child(Random.Range(0, side->ChildCount())).Position();
    Vec3 facing = kForward;
    if (other && other->ChildCount() > 0)
        facing = Flat(other->Child(Random.Range(0, other->ChildCount())).Position() - at);
    BringIn(*bot, at, facing, info, false, singleModeData.Damage);
}

// Looks for a point inside the circle by random draws, at most kChickenDraws of them. If they all
// fall outside, it takes the point nearest the middle, so a bot still gets a place when the circle
// has shrunk past the points.
Ref<Object> EnemyDemo::ChickenSpawnPoint() {
    DropEmpty(_zombieInitPosList);
    if (_zombieInitPosList.empty()) return nullptr;
    const Ref<InitGameManager> battle = InitGameManager::instance;
    // Without a battle there is no circle to test, so one plain draw is enough.
    if (!battle) return _zombieInitPosList[Random.Range(0, static_cast<int>(_zombieInitPosList.size()))];
    for (int draw = 0; draw < kChickenDraws; ++draw) {
        const Ref<Object> point = _zombieInitPosList[Random.Range(0, static_cast<int>(_zombieInitPosList.size()))];
        if (!battle->CheckIsOutOfCircle(point->Position())) return point;
        Log::Info("CheckInitPos....");
    }
    const Vec3 middle = battle->ChickenCircle ? battle->ChickenCircle->Position() : Owner().Position();
    const auto nearer = [&](const Ref<Object>& a, const Ref<Object>& b) {
        // Measured on the level, so a high point is not counted as farther away.
        return glm::distance(Flat(a->Position()), Flat(middle)) < glm::distance(Flat(b->Position()), Flat(middle));
    };
    return *std::ranges::min_element(_zombieInitPosList, nearer);
}

Routine EnemyDemo::ChickenEnemyCreateControl(float delay) {
    co_await Seconds(delay);
    // Read after the pause, since the battle may have changed or ended during it.
    const Ref<InitGameManager> battle = InitGameManager::instance;
    // Timed kills may have reached the total while this one waited.
    if (battle && battle->battleData && battle->battleData->TotalCount() > 0) {
        DropEmpty(listEnemy);
        const BattleDataModel& model = *battle->battleData;
        // Bots in play count as kills to come: with a total of 30, 28 kills and 2 bots listed, no
        // more are needed. Empty entries were dropped just above, or they would count as well. A
        // total of zero sets no limit.
        if (model.KillCount() + std::ssize(listEnemy) >= model.TotalCount()) co_return;
    }
    Log::Info("创建吃鸡模式玩家");
    const Ref<Object> point = ChickenSpawnPoint();
    const std::shared_ptr<SportPlayerInfo> info = GameManager::Instance().GetASportPlayerInfo(kChickenUid);
    info->IsBadGuy = true;
    // Named as an opponent, but searched for in the team list.
    const Asset<Template>* prefab = BotTemplate(*info, false, true);
    if (!prefab) co_return;
    Object& bot = Instantiate(
        *prefab, {.position = point ? point->Position() : Owner().Position(), .rotation = Quat(1, 0, 0, 0)});
    // The data is set before the bot is made active, as for a queued zombie.
    if (const Ref<MonsterAgent> agent = bot.Get<MonsterAgent>()) {
        agent->SetData(0, info);
        agent->teamMate = false;
    }
    bot.SetName(info->Name);
    bot.SetActive(true);
    if (MiniMapManager* radar = MiniMapManager::Instance()) radar->AddCell(bot, false);
    listEnemy.push_back(Ref(&bot));
    AddEnemySkins(bot);
    Log::Info("创建玩家完成");
}

// Until the controller exists, the player's start point stands in, so early spawns still keep
// their distance.
Vec3 EnemyDemo::PlayerPosition() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    return battle && battle->FPSController ? battle->FPSController->Position() : GetPlayerInitPos();
}

// A later bar for the same uid replaces the earlier one.
void EnemyDemo::SetAIHealthMng(int uid, Ref<HealthBillboardManager> bar) { AIHealthMngDic[uid] = bar; }

void EnemyDemo::ShowAIEmociton(int uid, int emoID) {
    // Looked up with find, since the index operator would add an empty entry for an unknown uid.
    const auto found = AIHealthMngDic.find(uid);
    if (found == AIHealthMngDic.end() || !found->second) return;
    found->second->ShowEmoticon(emoID);
}

// Gives a copy, opponents first and then teammates, so a loop over it is not upset if a bot joins
// or leaves the lists meanwhile. Entries can be empty.
std::vector<Ref<Object>> EnemyDemo::BotsInPlay() const {
    std::vector<Ref<Object>> bots = listEnemy;
    bots.insert(bots.end(), listTeam.begin(), listTeam.end());
    return bots;
}

void EnemyDemo::StopAllFighting() {
    for (const Ref<Object>& bot : BotsInPlay()) {
        if (const Ref<MonsterAgent> agent = bot ? bot->Get<MonsterAgent>() : nullptr) agent->StopAIBehavior();
    }
}

void EnemyDemo::CheckAIKillCount() {
    for (const Ref<Object>& bot : BotsInPlay()) {
        if (const Ref<MonsterAgent> agent = bot ? bot->Get<MonsterAgent>() : nullptr) agent->CheckMasterMode();
    }
}

// Finds the bot with the best score and marks its bar alone. With the player level with that score
// or ahead, it returns before touching the bars.
void EnemyDemo::FreshAIMvpShow() {
    const GameManager& state = GameManager::Instance();
    int best = 0;
    int bestId = 0;
    const auto consider = [&](const std::shared_ptr<SportPlayerInfo>& info) {
        // On a tie the later entry wins: of 4, 6 and 6 the last is chosen, and as the own team is
        // weighed second, it wins a tie between teams. A score below zero is never chosen.
        if (info && info->Score >= best) {
            best = info->Score;
            bestId = info->UID;
        }
    };
    for (const auto& info : state.TwoSportPlayerList) consider(info);
    // Entry 0 of this list is passed over; the player's count is compared on its own below.
    for (size_t i = 1; i < state.OneSportPlayerList.size(); ++i) consider(state.OneSportPlayerList[i]);
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (battle && battle->battleData && battle->battleData->PlayerKIllCount >= best) return;
    for (const auto& [uid, bar] : AIHealthMngDic) {
        if (bar) bar->ShowMvp(uid == bestId);  // a bar whose bot is gone is passed over
    }
}

// Finds the opponent whose participant has the battle's QPlayerUid. Only listEnemy is searched, so
// a teammate is never returned, and bots without a participant are skipped. Null means there is no
// match, or the uid is below kPlayerUid.
Ref<Object> EnemyDemo::GetKillPlayerEnemy() const {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (!battle || battle->QPlayerUid < kPlayerUid) return nullptr;
    for (const Ref<Object>& enemy : listEnemy) {
        const Ref<MonsterAgent> agent = enemy ? enemy->Get<MonsterAgent>() : nullptr;
        if (agent && agent->playerInfo && agent->playerInfo->UID == battle->QPlayerUid) return enemy;
    }
    return nullptr;
}

}  // namespace qm
