/*
 * Short calls over the game's singletons and over objects that may be null. The calls that take a
 * body, parent, text or button do nothing when it is null, so a panel can pass on whatever its
 * template holds.
 */
#include "game/menu/PanelKit.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIBase.h"
#include "game/framework/UIEventListener.h"

namespace qm {
namespace {

constexpr float kBodySeconds = 0.1f;

}  // namespace

MediumManager& Hub() { return MediumManager::Instance(); }

SaveData& Save() { return SaveData::Instance(); }

// The profile must be present before this is called, as value() has nothing to hand out otherwise.
PlayerData& Player() { return SaveData::Instance().PlayerData.value(); }

GameManager& State() { return GameManager::Instance(); }

void Play(AudioType sound) { AudioManager::Instance().PlaySound(sound); }

void Click() { Play(AudioType::click); }

void GrowBody(const Ref<Object>& body) {
    if (!body) return;
    // Flattened first, so the growth starts from no height even when the body stands at full size.
    body->SetLocalScale(UIBase::YZero);
    TweenScale(body, 1, kBodySeconds);
}

void ShowChild(const Ref<Object>& parent, std::string_view name, bool shown) {
    if (parent) Show(parent->Find(name), shown);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void OnClick(const Ref<Object>& button, Component& owner, std::function<void()> action) {
    if (button) UIEventListener::GET(*button).OnClick.Add(&owner, [action = std::move(action)](Object&) { action(); });
}

}  // namespace qm
