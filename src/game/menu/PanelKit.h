// The small calls that the panels of the menus share: short names for what they read, the sounds of their buttons,
// the opening of a dialog, a child, text or button that a template may leave out, and listeners that a panel adds
// and removes from one list.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/framework/EventCenter.h"

namespace qm {

class GameManager;
class MediumManager;
class PlayerData;
class SaveData;
class Text;
enum class AudioType;

/// The data hub, the save, the player's profile in it (present once the save is up to date) and the state of the run.
MediumManager& Hub();
SaveData& Save();
PlayerData& Player();
GameManager& State();

/// Plays one of the game's sounds.
void Play(AudioType sound);
/// The sound of a pressed button.
void Click();

/// Grows a dialog's body from no height to its own in a tenth of a second, as the menus' dialogs open.
void GrowBody(const Ref<Object>& body);

/// Shows or hides the child of that name, when the parent and the child are there.
void ShowChild(const Ref<Object>& parent, std::string_view name, bool shown);

/// Sets a text that the template may lack.
void SetText(const Ref<Text>& text, std::string value);

/// Runs `action` whenever the button is pressed, for as long as `owner` lives; nothing for a button the template lacks.
void OnClick(const Ref<Object>& button, Component& owner, std::function<void()> action);

/// Adds the listener, or removes it, so that a panel names each of its listeners once.
template <class... Args>
void Listen(bool on, EventTypeEnum event, CallBack<Args...> callBack) {
    if (on) {
        EventCenter::AddListener(event, callBack);
    } else {
        EventCenter::RemoveListener(event, callBack);
    }
}

}  // namespace qm
