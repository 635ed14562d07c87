#include "game/menu/PanelKit.h"

#include "engine/ui/Text.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIEventListener.h"

namespace qm {

void Click() { AudioManager::Instance().PlaySound(AudioType::click); }

void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void OnClick(const Ref<Object>& button, Component& owner, std::function<void()> action) {
    if (button) UIEventListener::GET(*button).OnClick.Add(&owner, [action = std::move(action)](Object&) { action(); });
}

}  // namespace qm
