// What random play must never come to: a number of the save below zero, or a screen with no way on. The monkey
// checks both as it plays; crashes and exceptions from hooks fail every run already.
#pragma once

#include <set>
#include <string>

namespace qm::drive {

/// Fails, naming the path, when a number of the save is below zero where none may be.
void CheckBalances();

/// Why the player can do nothing now and nothing goes on by itself; empty when there is a way on.
std::string WhyNoWayOn();

/// Counts the frames in a row that have no way on, and fails when they last too long. It also keeps what the play
/// saw, for a line of summary.
class DeadEndWatch {
public:
    /// After every frame.
    void Frame();
    /// The seconds played and in control, the longest without a way on, and the scenes and panels seen.
    std::string Summary() const;

private:
    static constexpr float kLongestStandstill = 10;  // seconds; the longest wait between screens is under half this
    int frames = 0;
    int framesInControl = 0;
    int framesStuck = 0;
    int mostFramesStuck = 0;
    std::set<std::string> scenes;
    std::set<std::string> panels;
};

}  // namespace qm::drive
