/*
 * Turns a camera's settings and its owner's place into a projection, and converts points between
 * the world, the viewport and the screen. Nearly all of it rests on `HalfExtent`, the half size of
 * the view at a depth, so drawing and picking agree. Cameras enter the stage's list when enabled
 * and leave it when disabled, and `Main` searches that list.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Stage.h"

namespace qm {

QM_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("nearClip", &Camera::nearClip);
    fields.Add("farClip", &Camera::farClip);
    fields.Add("order", &Camera::order);
    fields.Add("clear", &Camera::clear);
    fields.Add("background", &Camera::background);
    fields.Add("layers", &Camera::layers);
    fields.Add("target", &Camera::target);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : SystemOf<Stage>().cameras.All()) {
        if (camera->HasTag("MainCamera")) return camera;
    }
    return nullptr;
}

IVec2 Camera::PixelSize() const { return target ? target->Size() : glm::max(App::Current().screenSize, 1); }

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent(float depth) const {
    // An orthographic view has one size at any depth. In perspective 60 degrees gives about 0.577
    // at depth 1, and a negative depth a negative size. The clamp keeps the tangent finite and
    // above zero.
    const float height =
        orthographic ? orthographicSize : depth * std::tan(Radians(Clamp(fieldOfView, 0.1f, 179.f)) / 2);
    return {height * Aspect(), height};
}

Mat4 Camera::Projection() const {
    // The frustum is given by its size at the near plane, so that is the depth to measure at.
    const Vec2 half = HalfExtent(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

View Camera::GetView() const { return {Owner().Position(), Owner().Rotation(), Projection(), layers}; }

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / Vec2(PixelSize())); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Vec2 side = point * 2.f - 1.f;
    const Quat rotation = Owner().Rotation();
    // At depth 1 the half extent is the slope of the view's edge, so `side` times it points
    // through the chosen spot.
    const Vec3 direction = orthographic ? kForward : Normalized(Vec3(side * HalfExtent(1), 1));
    return {Owner().Position() + rotation * Vec3(side * HalfExtent(nearClip), nearClip), rotation * direction};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    // For a unit rotation the conjugate is the inverse, so this takes the point into the camera's
    // space.
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 half = HalfExtent(local.z);
    // At depth 0 a perspective view has no size, and the middle stands in for a division by zero.
    // Behind the camera the negative size mirrors x and y, so callers must look at the sign of z.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

// The 1 leaves the distance as it is.
Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 side = Vec2(point) / Vec2(PixelSize()) * 2.f - 1.f;
    return Owner().Position() + Owner().Rotation() * Vec3(side * HalfExtent(point.z), point.z);
}

void Camera::OnEnable() { SystemOf<Stage>().cameras.Add(*this); }

void Camera::OnDisable() { SystemOf<Stage>().cameras.Remove(*this); }

}  // namespace qm
