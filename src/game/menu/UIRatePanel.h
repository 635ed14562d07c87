// Asks the player to rate the game in the store, and pays for it once. The reward view follows the question and
// stays until its button is pressed; the store's answer is never waited for.
#pragma once

#include "game/framework/UIBase.h"

namespace qm {

class UIRatePanel : public UIBase {
public:
    static void Describe(Fields<UIRatePanel>& fields);
    static constexpr int kReward = 3000;

    void OnExit() override;
    void btn_YesClick();
    void btn_NoClick();
    void ben_GetClick();

private:
    void Awake() override;

    Ref<Object> btn_Yes;
    Ref<Object> btn_No;
    Ref<Object> btn_Get;
    Ref<Object> RateObj;
    Ref<Object> Rewards;
};

}  // namespace qm
