// Small components that scenes and templates put on objects to animate them: a sweep light over an image, texture
// scrolls, a light that follows a curve, a blob shadow under a skeleton, a volume that swaps the camera's post
// profile, spinners, and the return of finished particle effects to the pool.
#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"

namespace qm {

/// A light that sweeps across an image, fading in and out, again and again while it is enabled.
class ScanLight : public Component {
public:
    static void Describe(Fields<ScanLight>& fields);

    Vec3 startPos{0};
    /// Only its x counts.
    Vec3 endPos{0};
    Color low = kWhite;
    /// Its alpha is the peak.
    Color high = kWhite;
    float _moveDuration = 1;  // seconds
    float _repeatTime = 2;    // seconds
    Ref<Image> myImage;
    Tween Fade1, Fade2, Move;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Effect();
    void KillTweens();
};

/// Sweeps the main texture of its particle system's material across once, each time it is enabled: a glint.
class ScanLightByMat : public Component {
public:
    static void Describe(Fields<ScanLightByMat>&) {}

    Asset<Material> _thisMat;

protected:
    void OnEnable() override;

private:
    static constexpr Vec2 kSweepEnd{-0.7f, 0};
    static constexpr float kSweepSeconds = 0.5f;
};

/// Scrolls a material's main texture from one offset to another.
class UVOffsetTween : public Component {
public:
    static void Describe(Fields<UVOffsetTween>& fields);

    Asset<Material> _mat;
    Vec2 _startOffset{0};
    Vec2 _endOffset{0};
    float _duration = 0;  // seconds
    bool _isLoop = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween scroll;
};

/// A light whose intensity follows a curve, one cycle every `GraphScaleX` seconds. A scale of 0 leaves the light as it
/// is, since it would divide by nothing.
class LightBehaviorAuto : public Component {
public:
    static void Describe(Fields<LightBehaviorAuto>& fields);

    Curve LightCurve;
    float GraphScaleX = 1;  // seconds
    float GraphScaleY = 1;
    float startTime = 0;  // seconds
    Ref<Light> lightSource;

protected:
    void Awake() override { lightSource = Owner().Get<Light>(); }
    void OnEnable() override;
    void Update() override;
};

/// A blob shadow kept on the ground under a skeleton's hips. It hides itself when the ground is out of reach.
class ShadowFollow : public Component {
public:
    static void Describe(Fields<ShadowFollow>& fields);

    Ref<Object> hipsTr;
    LayerMask groundLayer = kAllLayers;

protected:
    void Update() override;

private:
    static constexpr float kReach = 10;    // metres below the hips
    static constexpr float kLift = 0.01f;  // metres, against fighting with the ground
};

/// A volume that gives the main camera another post profile a moment after it enters, and its own back as it leaves.
class PostVolumeTrigger : public Component {
public:
    static void Describe(Fields<PostVolumeTrigger>& fields);

    float flashDelay = 0.73f;  // seconds
    /// False while a switch waits out its delay.
    bool fadingState = true;
    Asset<PostProfile> profile;
    Asset<PostProfile> profileRef;

    void fadeIn() { fadingState = false; }
    void fadeOut() { fadingState = true; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine Switch(bool entering);
    static Ref<PostEffects> CameraEffects();
};

/// Turns 100 degrees a second about the world's up axis, from its world angles when it came up.
class Rotate : public Component {
public:
    static void Describe(Fields<Rotate>&) {}
    Vec3 angle{0};

protected:
    void Awake() override { angle = Owner().Angles(); }
    void Update() override;
};

/// Turns 15 degrees a second about the world's up axis.
class RotateObject : public Component {
public:
    static void Describe(Fields<RotateObject>&) {}

protected:
    void Update() override;
};

/// Turns about its own axes, each weighted, at 90 degrees a second whatever `speed` was set to.
class Rote : public Component {
public:
    static void Describe(Fields<Rote>& fields);
    float z = 0, x = 0, y = 0;
    float speed = 90;  // degrees a second

protected:
    void Update() override;
};

/// Hands a particle effect back to the pool as soon as it has stopped.
class ParticleRecyle : public Component {
public:
    static void Describe(Fields<ParticleRecyle>&) {}

protected:
    void Start() override;
};

}  // namespace qm
