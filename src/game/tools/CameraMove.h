// Turns the camera that it sits on into one that flies freely: the mouse turns and tilts it, W A S D move it, Q and E
// lift and lower it, Shift speeds it up and Control slows it down. A developer's tool; the game never makes one.
#pragma once

#include "engine/scene/Object.h"

namespace qm {

class CameraMove : public Component {
public:
    static void Describe(Fields<CameraMove>& fields);

    /// Degrees a second for one unit of mouse movement.
    float cameraSensitivity = 90;
    float climbSpeed = 4;        // metres a second
    float normalMoveSpeed = 10;  // metres a second
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 3;
    /// The turn and the tilt so far, in degrees; up is positive.
    float rotationX = 0;
    float rotationY = 0;
    /// A free, visible cursor; otherwise it is held in the window and hidden.
    bool showCursor = true;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Turn(float dt);
    void Fly(float dt);
};

}  // namespace qm
