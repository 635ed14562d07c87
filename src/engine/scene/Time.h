// The frame's clock. All values are seconds.
#pragma once

namespace qm::Time {

inline constexpr float kFixedStep = 0.02f;

/// The length of this frame, scaled; during a fixed step, that step's.
float Delta();
float UnscaledDelta();
/// Since the world began, at the start of this frame.
float Now();
float UnscaledNow();
int Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

}  // namespace qm::Time
