/*
 * Two views share the panel: the question and the reward. Yes opens the store page and swaps the
 * views; the reward button marks the save, pays 3000 and pops the panel.
 */
#include "game/menu/UIRatePanel.h"

#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/UIEventListener.h"
#include "game/framework/UIManager.h"
#include "game/menu/PanelKit.h"
#include "game/services/StorePage.h"

namespace qm {

QM_COMPONENT(UIRatePanel);

void UIRatePanel::Describe(Fields<UIRatePanel>& fields) {
    // Awake and the click handlers dereference these without a null check, so all five must be
    // bound before they run.
    fields.Require("btn_Yes", &UIRatePanel::btn_Yes);
    fields.Require("btn_No", &UIRatePanel::btn_No);
    fields.Require("btn_Get", &UIRatePanel::btn_Get);
    fields.Require("RateObj", &UIRatePanel::RateObj);
    fields.Require("Rewards", &UIRatePanel::Rewards);
}

void UIRatePanel::Awake() {
    UIEventListener::GET(*btn_Yes).OnClick.Add(this, [this](Object&) { btn_YesClick(); });
    UIEventListener::GET(*btn_No).OnClick.Add(this, [this](Object&) { btn_NoClick(); });
    UIEventListener::GET(*btn_Get).OnClick.Add(this, [this](Object&) { ben_GetClick(); });
}

void UIRatePanel::btn_YesClick() {
    Click();
    OpenStorePage();
    RateObj->SetActive(false);
    Rewards->SetActive(true);
}

void UIRatePanel::ben_GetClick() {
    GameManager& state = GameManager::Instance();
    // Only this path sets the mark and pays. Answering no leaves both the save and the money as
    // they were.
    state.save->IsShowRate = 1;
    Click();
    state.ChangePlayerMoney(kReward, 2);
    UIManager::Instance().PopPanel(Owner().Name());
}

void UIRatePanel::btn_NoClick() {
    UIManager::Instance().PopPanel(Owner().Name());
    Click();
}

// Cleared on exit rather than in the buttons, so both ways of closing reset it.
void UIRatePanel::OnExit() { MediumManager::Instance().isShowRatePanel = false; }

}  // namespace qm
