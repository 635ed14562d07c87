/*
 * Answers questions about the world through its PhysicsSystem's space, and reads gravity and the
 * layer table from a settings asset that falls back to defaults. Rays are normalised here and then
 * handed to the space. Sphere queries take the proxies near the sphere's bounds first and then
 * test each one exactly. Linecast and CheckSphere only rephrase their input for Raycast and
 * OverlapSphere.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/Gap.h"
#include "engine/physics/detail/PhysicsSystem.h"

namespace qm {

using namespace physics;

namespace {

struct Settings {
    Vec3 gravity{0, -9.81f, 0};
    std::array<LayerMask, 32> ignored{};
};

std::shared_ptr<Settings> LoadSettings(const ResourceFile& file) {
    const Data data = file.ReadYaml();
    data.AllowOnly({"gravity", "ignore"});
    auto settings = std::make_shared<Settings>();
    settings->gravity = data.Get("gravity", settings->gravity);
    if (const Data* ignore = data.Find("ignore")) {
        // The keys are layer names; wrapping each as text lets it convert to a Layer, and it
        // borrows the mask's location.
        for (const auto& [name, mask] : ignore->Entries())
            settings->ignored[Data(Data::Kind::Text, name, mask.location).As<Layer>().index] = mask.As<LayerMask>();
    }
    return settings;
}

const ResourceFormat kSettings = ResourceFormat::Of<Settings>(".physics.yaml", LoadSettings);

struct SettingsHolder : System {
    Asset<Settings> settings =
        Resources::Exists<Settings>("Game") ? Resources::Require<Settings>("Game") : MakeAsset<Settings>();
};

Filter QueryFilter(LayerMask mask, Triggers triggers) {
    return {.mask = mask, .triggers = triggers == Triggers::Include, .hitBoxes = true};
}

}  // namespace

Vec3 Physics::Gravity() { return SystemOf<SettingsHolder>().settings->gravity; }

bool Physics::LayersCollide(Layer a, Layer b) {
    const auto& ignored = SystemOf<SettingsHolder>().settings->ignored;
    // One entry parts a pair in both directions: if layer 3 ignores 5 and 5 lists nothing, both
    // argument orders give false.
    return !ignored[a.index].Has(b) && !ignored[b.index].Has(a);
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    const Vec3 direction = Normalized(ray.direction);
    // Without a heading there is nothing to hit; a Linecast between two equal points ends here as
    // well.
    if (direction == kZero) return std::nullopt;
    return SystemOf<PhysicsSystem>().space.Raycast({ray.origin, direction}, maxDistance, QueryFilter(mask, triggers));
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    // Raycast scales the direction to length 1, so the length of the line has to go in separately
    // as the reach.
    return Raycast({from, to - from}, distance(from, to), mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    // A negative radius counts as 0.
    const btSphereShape sphere(std::max(radius, 0.f));
    const Bounds bounds = Grown({center, center}, sphere.getRadius());
    std::vector<Ref<Collider>> found;
    for (const Proxy* proxy : SystemOf<PhysicsSystem>().space.Near(bounds, QueryFilter(mask, triggers))) {
        if (Overlaps(sphere, {center}, bounds, *proxy)) found.emplace_back(proxy->collider);
    }
    return found;
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

}  // namespace qm
