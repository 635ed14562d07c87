// The small calls that the panels of the menus share: the click that their buttons make, a text or a button that a
// template may leave out, and listeners that a panel adds and removes from one list.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/EventCenter.h"

namespace qm {

class Text;

/// The sound of a pressed button.
void Click();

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
