// A point of view that is drawn each frame, to the screen or into a texture.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace qm {

/// It looks along its object's forward axis. Screen points are pixels from the bottom left corner of the window, or of
/// the target if there is one.
class Camera : public Component {
public:
    /// `Depth` draws over what earlier cameras drew, as a gun is drawn over the world.
    enum class Clear { Sky, Color, Depth, Nothing };

    static void Describe(Fields<Camera>& fields);
    /// The first live one tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();

    IVec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    Mat4 Projection() const;
    View GetView() const;

    /// From the near plane outward.
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// The same with x and y from 0 to 1.
    Ray ViewportPointToRay(Vec2 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    float nearClip = 0.1f;
    float farClip = 500;
    /// A higher one is drawn later.
    int order = 0;
    Clear clear = Clear::Sky;
    /// For `Clear::Color`. In a target it may be transparent.
    Color background = kBlack;
    LayerMask layers = kAllLayers;
    Asset<RenderTexture> target;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at this distance.
    Vec2 HalfExtent(float depth) const;
};

}  // namespace qm
