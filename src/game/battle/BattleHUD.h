// The heads-up display of a battle: the mode's top bar, the player's health bar, the overlays, the zombie-stage
// mission title, the scoreboard toggle and the kill feed with its taunts. It listens to the battle model and ends a
// battle when a kill count or the match clock reaches the mode's threshold.
#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataModel.h"

namespace qm {

class BattleDataModel;
class KillItem;
class UIBase;

class BattleHUD : public Component {
public:
    static void Describe(Fields<BattleHUD>& fields);

    /// The model's change handler, by property name.
    void Display(const std::string& propertyName);
    void InitDisPlay();
    /// Opens the scoreboard, or closes the one it opened.
    void MutiltopClick();
    void ShowOrHideFreezeEffect(bool show);
    void ReflashZombieUnlessLevelInfo(int level);
    void FreshDeathModeMoneyShow();
    /// Shows `bar` and hides the five others.
    void ShowTopBar(GameEnum mode);

    // The kill feed. The first child of `_killSettleParent` is the row template.
    void InitKillItem();
    void AddKillItem(const std::string& killerName, const std::string& deadName, bool headShot, bool ownSide);
    /// The player's taunt, by its picture's name.
    void PlayerPhiz(const std::string& phiz);
    /// A rival who has just killed the player taunts him.
    void KillPlayerEnemyShowPhiz(int uid);
    void RefreshKillList();
    /// The scoreboard toggle is shown and has its key in these modes.
    static bool HasScoreboard(GameEnum mode);

    /// Guns and building skills aim through its screen point.
    Ref<Object> tr_CrossHair;
    /// Driven by the player's health.
    Ref<Image> image_DamageEffect;
    Ref<Image> image_FreezeEffect;
    Ref<Object> _killSettleParent;
    int isMocking = 0;
    BattleDataModel* battleData = nullptr;
    GameEnum _gameEnum = GameEnum::SINGLE_MODE;
    /// Name, avatar number and taunt of the last taunt row on each side of the feed.
    std::string _playerName, _playerHead, _playerPhiz, _enemyName, _enemyHead, _enemyPhiz;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnKillCount();
    void OnHealth();
    void OnSideScore(bool blue);
    void End(bool victory);
    Routine MutilTimerDown();
    Routine ShowZombieMissionTitle();
    Text* ClockText() const;
    void OnToggle();
    void ListenToFeed(bool listen);
    /// A row from the feed's pool, placed last in the feed, left of its place.
    KillItem* PlaceRow();
    Routine EnemyPhiz(bool ownSide);
    Routine StartGamePhiz();
    Routine KillPlayerEnemyPhiz(int uid);

    Ref<Object> _singleTop, _zombieTop, _mutilTop, _deathTop, _zombieTopUnless, _zombieTopDefense;
    Ref<Button> _mutil;
    Ref<Text> single_EnemyCount, zombie_EnemyCount, zombie_LevelCount;
    Ref<Image> Image_EnemyProgress, Image_EnemyUnlessProgress;
    Ref<Text> mutil_BlueCount, mutil_RedCount, mutil_TotalCount, mutil_Timer;
    Ref<Object> _redProgressBg, _buleProgressBg;
    Ref<Text> _death_Timer, _streakKillCount, _deathModeMoneyText, _deathModeGoldText;
    Ref<Text> _defenseMoney, _defenseCard, _defenseKillCount, _defenseEnemyLevel;
    Ref<Text> _missionTitle;
    Ref<Image> image_Blood, image_Follow;
    Ref<Text> _hPText;
    int listenerId = 0;
    Ref<Object> killRowTemplate;
    Ref<Object> killPool;
};

}  // namespace qm
