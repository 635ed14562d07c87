#include "engine/physics/detail/Vehicle.h"

#include <algorithm>
#include <limits>

namespace qm::physics {
namespace {

/// Metres a second. Below it a sideways drift counts as if the wheel rolled this fast, so that a car at rest does not
/// lose its grip to a nudge.
constexpr float kSlowestForSlip = 1;
constexpr float kSmallestRadius = 0.01f;
constexpr float kTurn = 2 * kPi;

}  // namespace

Vehicle::Vehicle(Space& space, const Body& body, std::vector<Ref<WheelCollider>> wheels)
    : chassis(body.Bullet()), component(body.Component()), wheels(std::move(wheels)), raycaster(space, *this) {
    const btRaycastVehicle::btVehicleTuning tuning;  // every value is set again before each step
    action = std::make_unique<Action>(tuning, &chassis, &raycaster);
    action->setCoordinateSystem(0, 1, 2);
    const size_t count = this->wheels.size();
    for (size_t i = 0; i < count; ++i) {
        // Bullet's wheel turns on (-axle, up, up x axle), which this axle makes the body's own axes.
        action->addWheel({0, 0, 0}, {0, -1, 0}, {-1, 0, 0}, 0, 1, tuning, false);
    }
    action->curves.resize(count);
    action->slips.resize(count);
    raycaster.ground.resize(count);
    turnedBefore.resize(count);
}

Vehicle::~Vehicle() = default;

bool Vehicle::Serves(const Body& body, const std::vector<Ref<WheelCollider>>& others) const {
    return &body.Bullet() == &chassis && body.Component() == component && others == wheels;
}

void Vehicle::Load(float substep) {
    for (int i = 0; i < std::ssize(wheels); ++i) LoadWheel(i, substep);
}

void Vehicle::Store() {
    for (int i = 0; i < std::ssize(wheels); ++i) {
        if (wheels[i]) StoreWheel(i);
    }
}

void Vehicle::LoadWheel(int index, float substep) {
    const WheelCollider& wheel = *wheels[index];
    btWheelInfo& info = action->m_wheelInfo[index];
    const Pose body = Pose::Of(chassis.getCenterOfMassTransform());
    // Bullet's springs and dampers push with so much for each kilogram of the body.
    const float mass = 1 / chassis.getInvMass();
    const float radius = std::max(wheel.radius, kSmallestRadius);
    const float travel = std::max(wheel.suspensionDistance, 0.f);
    info.m_chassisConnectionPointCS = ToBullet(body.ToLocal(wheel.Owner().ToWorld(wheel.Center())));
    info.m_suspensionRestLength1 = travel;
    info.m_maxSuspensionTravelCm = travel * 100;
    info.m_wheelsRadius = radius;
    info.m_suspensionStiffness = std::max(wheel.spring, 0.f) / mass;
    info.m_wheelsDampingCompression = info.m_wheelsDampingRelaxation = std::max(wheel.damper, 0.f) / mass;
    info.m_maxSuspensionForce = std::numeric_limits<float>::max();
    info.m_steering = Radians(wheel.steerAngle);
    const bool brakes = wheel.brakeTorque > 0;
    info.m_engineForce = brakes ? 0 : wheel.motorTorque / radius;
    info.m_brake = brakes ? wheel.brakeTorque / radius * substep : 0;  // Bullet takes the most impulse of a substep
    action->curves[index] = wheel.sidewaysFriction;
    turnedBefore[index] = info.m_rotation;
}

void Vehicle::StoreWheel(int index) {
    WheelCollider& wheel = *wheels[index];
    btWheelInfo& info = action->m_wheelInfo[index];
    const btWheelInfo::RaycastInfo& contact = info.m_raycastInfo;
    wheel.hit.reset();
    if (contact.m_isInContact && raycaster.ground[index]) {
        wheel.hit = WheelHit{raycaster.ground[index], FromBullet(contact.m_contactPointWS),
                             FromBullet(contact.m_contactNormalWS), info.m_wheelsSuspensionForce, action->slips[index]};
    }
    wheel.rpm = (info.m_rotation - turnedBefore[index]) / Time::kFixedStep / kTurn * 60;
    info.m_rotation = std::fmod(info.m_rotation, kTurn);  // keeps its precision however far it goes
    // This forgets the contact, which is why that was taken first.
    action->updateWheelTransform(index, false);
    const Pose pose = Pose::Of(info.m_worldTransform);
    wheel.simulatedPose = WheelCollider::Pose{pose.position, pose.rotation};
}

void* Vehicle::Raycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    // Bullet does not say which wheel asks, but each ray starts at its wheel's point of attachment.
    const auto& infos = vehicle.action->m_wheelInfo;
    int index = 0;
    while (index < infos.size() && infos[index].m_raycastInfo.m_hardPointWS != from) ++index;
    if (index == infos.size() || !vehicle.wheels[index]) return nullptr;

    const Vec3 start = FromBullet(from);
    const float length = distance(start, FromBullet(to));
    const Ray ray{start, length > 0 ? (FromBullet(to) - start) / length : -kUp};
    const std::optional<RayHit> hit = space.Raycast(ray, length, {}, vehicle.wheels[index].Get());
    ground[index] = hit ? hit->collider : nullptr;
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    result.m_distFraction = length > 0 ? hit->distance / length : 0;
    return ground[index].Get();  // Bullet only asks whether there is one
}

void Vehicle::Action::updateFriction(btScalar timeStep) {
    const btRigidBody& body = *getRigidBody();
    for (int i = 0; i < getNumWheels(); ++i) {
        btWheelInfo& info = m_wheelInfo[i];
        slips[i] = 0;
        if (info.m_raycastInfo.m_isInContact) {
            const btVector3& point = info.m_raycastInfo.m_contactPointWS;
            const btVector3 velocity = body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition());
            const btVector3 side = info.m_worldTransform.getBasis().getColumn(0);
            const btVector3 along = side.cross(-info.m_raycastInfo.m_wheelDirectionWS);
            slips[i] = std::abs(side.dot(velocity)) / std::max(std::abs(along.dot(velocity)), kSlowestForSlip);
        }
        info.m_frictionSlip = curves[i].Evaluate(slips[i]);
    }
    btRaycastVehicle::updateFriction(timeStep);
}

}  // namespace qm::physics
