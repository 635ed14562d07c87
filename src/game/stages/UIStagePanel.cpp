#include "game/stages/UIStagePanel.h"

#include "engine/core/Random.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIManager.h"
#include "game/services/AnalyticsManager.h"

namespace qm {

QM_COMPONENT(UIStagePanel);

namespace {
// The build indices of the three zombie maps.
constexpr int kFirstBattleScene = 3;
constexpr int kPastLastBattleScene = 6;
}  // namespace

void UIStagePanel::StartBtnClick() {
    GameManager& state = GameManager::Instance();
    state.IsStageMode = true;
    state.IsChickenMode = state.IsTaskMode = state.IsRankMatching = false;
    if (state.IsMatching) {
        if (!state.MatchRewardList.empty()) {
            state.IsFinished = true;
        } else {
            state.IsMatching = false;
        }
    }
    AudioManager::Instance().PlaySound(AudioType::start);
    AudioManager::Instance().StopBgm();
    UIManager::Instance().LoadScene(Random.Range(kFirstBattleScene, kPastLastBattleScene));
    MediumManager& hub = MediumManager::Instance();
    hub.Warm();
    const int ordinal = hub.SelectStageID * 10 + hub.SelectMissionID - 10;
    AnalyticsManager::Instance().SendEvent("stage_start", {{"id", std::to_string(ordinal)}});
}

}  // namespace qm
