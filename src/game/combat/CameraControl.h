// The player's body and view: walks with the move axes, turns the body and the arms with the look axes, jumps, and
// keeps the rest pose to which the gun's recoil recovery returns.
#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace qm {

class Camera;
class CharacterMover;

/// `VIEW` turns the body and arms; `CROSSHAIR` moves a screen crosshair and aims the gun camera at it.
enum class ControlType { VIEW, CROSSHAIR };

class CameraControl : public Component {
public:
    static void Describe(Fields<CameraControl>& fields);
    /// The one that came up last.
    static inline Ref<CameraControl> Instance;

    /// Takes the present body and arm rotations as the rest pose.
    void InitRotate();
    /// Eases the body and arms one frame toward the rest pose.
    void Recover();
    bool IsGrounded() const;
    /// Degrees.
    static float HFOV(const Camera& camera);

    // For the text fields of a tuning panel.
    void SetRecoverSpeed(const std::string& text);
    void SetMinXValue(const std::string& text);
    void SetMaxXValue(const std::string& text);
    void SetMinYValue(const std::string& text);
    void SetMaxYValue(const std::string& text);
    void SetMoveScale(const std::string& text);

    Ref<CharacterMover> cc;
    Ref<Object> arms;
    ControlType controlType = ControlType::VIEW;
    Ref<Object> crossHair;
    float currentXSpeed = 0;
    float currentYSpeed = 0;
    /// Degrees.
    float maxXValue = 180;
    float minXValue = -180;
    float maxYValue = 80;
    float minYValue = -80;
    /// How fast the look speeds follow the axes, per second.
    float recoverTime = 20;
    /// The gun gives 2 from the hip and 0.5 while aiming.
    float rotSpeedScalar = 2;
    /// Metres per second.
    float movementSpeed = 6;
    Ref<Camera> gunCamera;
    Quat lastX{1, 0, 0, 0};
    Quat lastY{1, 0, 0, 0};
    float x_Input = 0;
    float y_Input = 0;
    float temp_y = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    bool IsFrozen() const;
    void ReadLookSpeeds(float delta);
    void UpdateView(float delta);
    void TurnView(float delta);
    void AimCrossHair(float delta);
    /// False when the jump key went down in the air: then nothing moves this frame.
    bool Jump();
    void Walk(float delta);
    /// The saved sensitivity, 0.5 being normal.
    static float Sensitivity();
};

}  // namespace qm
