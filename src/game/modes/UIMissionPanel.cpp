/*
 * Shows the mission tab and sets up its level cards. The first entry collects the cards and starts
 * the delayed prompts, and every entry initialises the cards again, so they follow the present
 * progress.
 */
#include "game/modes/UIMissionPanel.h"

#include "engine/scene/Tween.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/UIMainPanel.h"
#include "game/modes/Level.h"

namespace qm {

QM_COMPONENT(UIMissionPanel);

namespace {

constexpr float kPromptDelay = 0.1f;  // seconds

}  // namespace

void UIMissionPanel::Describe(Fields<UIMissionPanel>& fields) {
    fields.Add("_levelChalange", &UIMissionPanel::_levelChalange);
    fields.Add("_backBtn", &UIMissionPanel::_backBtn);
}

void UIMissionPanel::OnEnter() {
    ShowInPlace();
    SetBgEffect(&Owner(), 1, 0, true);
    // The empty pointer also marks the first entry: without this test each visit would add the
    // same cards to _levelList again.
    if (!save) {
        save = &SaveData::Instance();
        if (_levelChalange)
            for (const Ref<Object>& child : _levelChalange->Children())
                if (const Ref<Level> level = child->Get<Level>()) _levelList.push_back(level);
        StartRoutine(ShowDialog());
    }
    for (std::size_t i = 0; i < _levelList.size(); ++i)
        if (_levelList[i]) _levelList[i]->Init(static_cast<int>(i));
}

void UIMissionPanel::OnExit() {
    // Hiding waits for the tween's completion.
    TweenScaleY(&Owner(), 0, 0).OnComplete(this, [this] { HideAway(); });
}

void UIMissionPanel::Start() {
    if (_backBtn) UIEventListener::GET(*_backBtn).OnClick.Add(this, [this](Object&) { UIMainPanel::BackHome(*this); });
}

Routine UIMissionPanel::ShowDialog() {
    co_await Seconds(kPromptDelay);
    EventCenter::Broadcast(EventTypeEnum::ShowRatePanel);
    EventCenter::Broadcast(EventTypeEnum::ShowFreeWeaponPanel);
}

}  // namespace qm
