// What random play must never come to: a number of the save below zero, or a screen with no way on. The monkey
// checks both as it plays; crashes and exceptions from hooks fail every run already.
#pragma once

#include <set>
#include <string>

namespace qm::drive {

/// Fails, naming the path, when a number of the save is below zero where none may be.
void CheckBalances();

/// Whether the player can do something now, or else something goes on by itself.
enum class Progress {
    /// Something can be pressed, or the player is in control; or the game waits for the focus or the network.
    WayOn,
    /// A scene loads, or a battle runs without the player: it goes on by itself, but not for ever.
    Waiting,
    Standstill,
};
Progress ProgressNow();

/// Counts the frames in a row that have no way on, and fails when they last too long. It also keeps what the play
/// saw, for a line of summary.
class DeadEndWatch {
public:
    /// After every frame.
    void Frame();
    /// The seconds played and in control, the longest without a way on, and the scenes and panels seen.
    std::string Summary() const;

private:
    static constexpr float kLongestStandstill = 10;  // seconds; the longest wait between screens is under a third
    static constexpr float kLongestWait = 120;       // seconds, as for `until`
    int frames = 0;
    int framesInControl = 0;
    int framesStill = 0;
    int framesWaiting = 0;
    int mostFramesStill = 0;
    int mostFramesWaiting = 0;
    std::set<std::string> scenes;
    std::set<std::string> panels;
};

}  // namespace qm::drive
