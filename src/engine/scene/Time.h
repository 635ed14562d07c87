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

/// While above 0, every frame lasts exactly 1 / rate seconds of unscaled time, however long it really took, so that a
/// recording gets one picture per even step of game time. 0, the default, lets frames last as long as they take.
int CaptureFrameRate();
/// Takes effect with the next frame. Below 0 counts as 0.
void SetCaptureFrameRate(int framesPerSecond);

}  // namespace qm::Time
