/*
 * Finds colliders by box or by ray in a Bullet tree that is brought up to date only on demand. A
 * pose change puts a proxy in `noted`; the next search whose filter accepts it refreshes and
 * places it before walking the tree. Results do not depend on the tree's layout, because Near
 * sorts by serial and Raycast breaks ties by it. Searches share one stack of branches, so a visit
 * must not start another search.
 */
#include "engine/physics/detail/Space.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"

namespace qm::physics {
namespace {

/// Room around a moving collider, within which it needs no new place in the tree.
constexpr float kSlack = 0.4f;
constexpr float kLongestRay = 10'000;

btDbvtVolume VolumeOf(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

// The ray crosses if it enters the last axis range before it leaves the first. Along x from 0, a
// box from 2 to 4 that surrounds the ray in y and z is entered at 2 and left at 4: crossed with a
// reach of 10, missed with 1.5.
bool Crosses(const btDbvtVolume& volume, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 a = (FromBullet(volume.Mins()) - origin) * inverseDirection;
    const Vec3 b = (FromBullet(volume.Maxs()) - origin) * inverseDirection;
    const Vec3 in = glm::min(a, b);
    const Vec3 out = glm::max(a, b);
    return std::max({in.x, in.y, in.z, 0.f}) <= std::min({out.x, out.y, out.z, reach});
}

}  // namespace

Proxy& Proxy::Refreshed() {
    const Object& object = collider.Owner();
    if (std::exchange(poseVersion, object.PoseVersion()) == object.PoseVersion() && shapeScale) return *this;
    // Compares with the scale the shape was made at, so small changes add up until they count. At
    // scale 1, 1, 1 the tolerance is about 0.00017.
    if (!shapeScale || distance(*shapeScale, object.Scale()) > 1e-4f * length(*shapeScale)) {
        shapeScale = object.Scale();
        shape = collider.MakeShape(*shapeScale);
    }
    pose = {object.ToWorld(collider.Center()), object.Rotation()};
    bounds = shape ? shape->BoundsAt(pose) : Bounds();
    return *this;
}

void Proxy::DropShape() {
    shapeScale.reset();
    if (space) OnPoseStale();
}

void Proxy::OnPoseStale() {
    // Moves in the frame of enabling do not count, so an object may be put in its place then and
    // still pass as scenery.
    if (!hasMoved) hasMoved = Time::Frame() != enabledInFrame;
    if (!std::exchange(isNoted, true)) space->noted.push_back(this);
}

std::optional<RayHit> Proxy::Raycast(const Ray& ray, float reach) const {
    // A pose has no scale, so the distance is the same in both spaces and only the normal needs
    // turning back.
    const auto hit = shape->Raycast({pose.ToLocal(ray.origin), glm::conjugate(pose.rotation) * ray.direction}, reach);
    if (!hit) return std::nullopt;
    return RayHit{collider, ray.At(hit->distance), pose.rotation * hit->normal, hit->distance};
}

std::vector<Triangle> Proxy::Triangles() const {
    std::vector<Triangle> triangles = shape ? shape->Triangles() : std::vector<Triangle>();
    for (Triangle& face : triangles) face = {pose.ToWorld(face.a), pose.ToWorld(face.b), pose.ToWorld(face.c)};
    return triangles;
}

void Space::Add(Proxy& proxy) {
    proxy.space = this;
    proxy.serial = ++lastSerial;
    proxy.hasMoved = false;
    proxy.enabledInFrame = Time::Frame();
    proxy.collider.Owner().Watch(proxy);
    proxy.OnPoseStale();
    // Serials only grow, so appending keeps the list sorted, as the binary search in Remove
    // requires.
    all.push_back(&proxy);
}

void Space::Remove(Proxy& proxy) {
    if (!std::exchange(proxy.space, nullptr)) return;
    Unplace(proxy);
    proxy.collider.Owner().Unwatch(proxy);
    if (std::exchange(proxy.isNoted, false)) std::erase(noted, &proxy);
    all.erase(std::ranges::lower_bound(all, proxy.serial, {}, &Proxy::serial));
}

void Space::CatchUp(const Filter& filter) {
    std::erase_if(noted, [&](Proxy* proxy) {
        // A refused proxy stays noted, and its old place in the tree does no harm, since Walk
        // applies the same filter.
        if (!filter.Accepts(proxy->collider)) return false;
        Place(proxy->Refreshed());
        proxy->isNoted = false;
        return true;
    });
    // A map's pieces arrive row by row, which grows a lopsided tree.
    if (tree.m_leaves > 2 * leavesWhenBalanced + 32) {
        tree.optimizeTopDown(4);
        leavesWhenBalanced = tree.m_leaves;
    }
    leavesWhenBalanced = std::min(leavesWhenBalanced, tree.m_leaves);
}

void Space::Place(Proxy& proxy) {
    // One collider that is nowhere would spoil every branch above it.
    if (!std::isfinite(LengthSquared(proxy.bounds.Size()))) return Unplace(proxy);
    btDbvtVolume volume = VolumeOf(Grown(proxy.bounds, 1e-3f));
    if (proxy.leaf) {
        // Does nothing while the leaf still holds the volume; otherwise the leaf grows by the
        // slack. Leaves can thus be larger than the bounds, which is why Near tests the bounds
        // again.
        tree.update(proxy.leaf, volume, kSlack);
    } else {
        proxy.leaf = tree.insert(volume, &proxy);
    }
}

void Space::Unplace(Proxy& proxy) {
    if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
}

void Space::Walk(const Filter& filter, const auto& enters, const auto& visit) {
    CatchUp(filter);
    if (tree.m_root) branches.assign(1, tree.m_root);
    while (!branches.empty()) {
        const btDbvtNode* node = branches.back();
        branches.pop_back();
        // Tested when popped, not when pushed, so a hit found meanwhile can rule out branches
        // already waiting.
        if (!enters(node->volume)) continue;
        if (node->isinternal()) {
            branches.push_back(node->childs[0]);
            branches.push_back(node->childs[1]);
        } else if (auto& proxy = *static_cast<Proxy*>(node->data); filter.Accepts(proxy.collider)) {
            visit(proxy);
        }
    }
}

std::vector<Proxy*> Space::Near(const Bounds& bounds, const Filter& filter) {
    const btDbvtVolume sought = VolumeOf(bounds);
    const auto meets = [&](const btDbvtVolume& volume) { return Intersect(volume, sought); };
    std::vector<Proxy*> found;
    Walk(filter, meets, [&](Proxy& proxy) {
        if (meets(VolumeOf(proxy.bounds))) found.push_back(&proxy);
    });
    std::ranges::sort(found, {}, &Proxy::serial);
    return found;
}

std::optional<RayHit> Space::Raycast(const Ray& ray, float reach, const Filter& filter, const Collider* caster) {
    reach = std::min(reach, kLongestRay);
    Vec3 inverse;
    // Infinity would give NaN for an origin level with a box's face, as zero times infinity; 1e30
    // gives 0 there.
    for (int axis = 0; axis < 3; ++axis) inverse[axis] = ray.direction[axis] == 0 ? 1e30f : 1 / ray.direction[axis];
    std::optional<RayHit> nearest;
    const auto crosses = [&](const btDbvtVolume& volume) {
        return Crosses(volume, ray.origin, inverse, nearest ? nearest->distance : reach);
    };
    // At equal distance the lower serial wins. Crosses lets equality through, so a box exactly as
    // far as the nearest hit is still tried.
    const auto rank = [](const RayHit& hit) { return std::pair(hit.distance, Proxy::Of(*hit.collider).serial); };
    const auto skips = [&](const Collider& other) {
        return caster && (!caster->CanCollideWith(other) || (caster->Body() && caster->Body() == other.Body()));
    };
    Walk(filter, crosses, [&](const Proxy& proxy) {
        if (skips(proxy.collider)) return;
        const std::optional<RayHit> hit = proxy.Raycast(ray, reach);
        if (hit && (!nearest || rank(*hit) < rank(*nearest))) nearest = hit;
    });
    return nearest;
}

}  // namespace qm::physics
