// A career from a new save, played through the menu's own panels as a player would: the missions in order with rank
// matches between, and after each battle what it earned spent on guns, parts and equipment. The commands are in
// CareerCommands.cpp and the spending in CareerSpend.cpp; these are the pieces that both use.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qm::drive {

class Driver;

namespace career {

/// Whether some match of NAME can be pressed now.
bool CanPress(std::string_view name);
/// Waits, for 30 s at most, until NAME can be pressed, and presses it.
void Press(Driver& driver, std::string_view name);
/// Presses NAME until `done` holds, three times at most: a prompt that comes up just as it is pressed takes the
/// press. Fails with `what` when it never holds.
void PressUntil(Driver& driver, std::string_view name, const std::function<bool()>& done, std::string_view what);
/// Presses NAME, first dragging the list that holds it until it comes into view: by default as a finger does to see
/// what lies further down, with `way` -1 to see what lies above.
void PressInList(Driver& driver, std::string_view name, std::string_view list, float way = 1);
/// Waits until PANEL is the top panel, or, with no name, until the menu's home tab is.
void AwaitPanel(Driver& driver, std::string_view panel);
/// Back to the home tab from wherever the menu stands.
void GoHome(Driver& driver);

int Money();
int Gold();
int Power();

/// What the career spends on: everything, all but the store's guns, or nothing.
enum class Spending { on, upgrades, off };

/// Spends money and gold on the strongest affordable things, from the home tab and back to it; what was done, as
/// a short text ("" for nothing).
std::string Spend(Driver& driver, Spending spending);

}  // namespace career
}  // namespace qm::drive
