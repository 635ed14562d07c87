// Where the running world's sound goes. Until one of the two is opened, it goes nowhere and costs nothing.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace qm::Audio {

/// No more sources than this are heard at once; the faintest give way.
inline constexpr int kVoiceLimit = 32;
inline constexpr int kLoopbackRate = 44100;

/// Plays through the system's speakers. False when it has none, and then the game runs silently.
bool OpenDevice();
/// Holds all sound while the app is paused.
void SetSuspended(bool suspended);

/// Mixes into memory instead, and only as far as `ReadLoopback` asks.
bool OpenLoopback();
/// The next stretch of the mix, x left and y right.
std::vector<Vec2> ReadLoopback(float seconds);

}  // namespace qm::Audio
