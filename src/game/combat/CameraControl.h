// Turns the player's body and arms from the look input, and keeps the rest pose to which the recoil recovers.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class CameraControl : public Component {
public:
    static inline Ref<CameraControl> Instance;

    void InitRotate() {
        lastY = arms->Rotation();
        lastX = Owner().Rotation();
    }
    /// Turns arms and body a step back toward the rest pose.
    void Recover() {
        const float step = Time::Delta() * 5;
        arms->SetRotation(Lerp(arms->Rotation(), lastY, step));
        Owner().SetRotation(Lerp(Owner().Rotation(), lastX, step));
    }

    Ref<Object> arms;
    float currentXSpeed = 0;
    float currentYSpeed = 0;
    float rotSpeedScalar = 2;
    Quat lastX{1, 0, 0, 0};
    Quat lastY{1, 0, 0, 0};

protected:
    void Awake() override { Instance = this; }
};

}  // namespace qm
