// Finds on the screen what a script names: an object's name, or names joined by "/", each somewhere below the last.
#pragma once

#include "engine/scene/Object.h"

namespace qm::drive {

class Driver;

/// Every match, active or not, in the order of the hierarchy.
std::vector<Ref<Object>> FindNamed(std::string_view name);
std::vector<Ref<Object>> FindVisible(std::string_view name);
/// Where to press the first match that can be pressed. Fails, saying why, when none can.
Vec2 PressPointOf(std::string_view name);
/// What takes clicks and is neither hidden nor covered.
std::vector<Ref<Object>> FindButtons();

/// A press and release at a point, or a drag from one point to another, by whatever points at the time.
void ClickAt(Driver& driver, Vec2 point);
void DragBetween(Driver& driver, Vec2 from, Vec2 to);

/// The names of the open panels, from the bottom up.
std::vector<std::string> OpenPanels();

}  // namespace qm::drive
