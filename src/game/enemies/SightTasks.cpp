// How the bots' trees find what to walk and whom to fight: the waypoints of the map, and the nearest foe in sight.
// Sides go by layer: a bot on "Team" fights what stands on "Enemy"; any other bot fights the player and the "Team".
#include "engine/ai/Task.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/HealthManager.h"

namespace qm {
namespace {

/// Sets its variable to every active object with the tag, when there is one.
class FindAllTagged : public Task {
public:
    static void Describe(Fields<FindAllTagged>& fields) {
        fields.Require("tag", &FindAllTagged::tag);
        fields.Require("into", &FindAllTagged::into);
    }

private:
    Status OnUpdate() override {
        std::vector<Ref<Object>> found = Scene::FindAllTagged(tag.Get());
        if (found.empty()) return Status::Failure;
        into.Set(std::move(found));
        return Status::Success;
    }

    Var<std::string> tag;
    Var<std::vector<Ref<Object>>> into;
};
QM_TASK(FindAllTagged);

bool Alive(const Object& one) {
    if (!one.IsActive()) return false;
    const Ref<HealthManager> health = const_cast<Object&>(one).Get<HealthManager>();
    return !health || !health->dead;
}

/// Holds while a living foe is in sight within `range`, the nearest of them in `into`. A foe that leaves sight stays
/// in `into` for `memory` seconds, so that the tree can go after it; so does a foe that hit the bot from out of sight
/// (`hitOrigin`).
class SpotFoe : public Condition {
public:
    static void Describe(Fields<SpotFoe>& fields) {
        fields.Add("range", &SpotFoe::range);
        fields.Require("into", &SpotFoe::into);
        fields.Add("hitOrigin", &SpotFoe::hitOrigin);
        fields.Add("memory", &SpotFoe::memory);
    }

private:
    bool Holds() override {
        const float now = Time::Now();
        if (now >= nextLook) {
            nextLook = now + kLookInterval;
            seen = Look();
        } else if (seen && (!IsFoe(*seen) || !InSight(*seen, Reach()))) {
            seen = nullptr;
        }
        if (seen) {
            lastSeen = now;
            into.Set(seen);
            return true;
        }
        if (const Ref<Object> shooter = Shooter()) {
            lastSeen = now;
            into.Set(shooter);
            hitOrigin.Set(nullptr);
        }
        const Ref<Object> held = into.Get();
        if (held && (now - lastSeen > memory || !IsFoe(*held))) into.Set(nullptr);
        return false;
    }

    float Reach() const { return std::max(range.Get(), kLeastReach); }

    /// The top-level object that hit the bot, when it is a living foe.
    Ref<Object> Shooter() const {
        const Ref<Object> origin = hitOrigin.Get();
        if (!origin) return nullptr;
        const Ref<Object> top = &origin->Root();
        return IsFoe(*top) ? top : nullptr;
    }

    bool IsFoe(const Object& one) const {
        if (!Alive(one) || &one == &Owner()) return false;
        const Layer layer = one.GetLayer();
        if (Owner().GetLayer() == Layer::Named("Team")) return layer == Layer::Named("Enemy");
        return layer == Layer::Named("Player") || layer == Layer::Named("Team");
    }

    /// The eyes see the chest, over walls of the floor and cover layers only.
    bool InSight(const Object& foe, float reach) const {
        const Vec3 eye = Owner().Position() + kEyes;
        const Vec3 line = foe.Position() + kChest - eye;
        const float distance = length(line);
        if (distance > reach) return false;
        if (distance < 1e-3f) return true;
        return !Physics::Raycast({eye, line / distance}, distance, LayerMask::Of({"Floor", "Cover"}));
    }

    Ref<Object> Look() const {
        const float reach = Reach();
        Ref<Object> best;
        float nearest = std::numeric_limits<float>::max();
        const auto consider = [&](const Ref<Object>& one) {
            if (!one || !IsFoe(*one)) return;
            const float distance = glm::distance(one->Position(), Owner().Position());
            if (distance < nearest && InSight(*one, reach)) {
                best = one;
                nearest = distance;
            }
        };
        for (const Ref<Object>& top : World::Current().Top().Children()) consider(top);
        // The player may stand below the battle's own object.
        if (const Ref<InitGameManager> battle = InitGameManager::instance) consider(battle->FPSController);
        return best;
    }

    static constexpr float kLookInterval = 0.25f;  // seconds between two looks round
    static constexpr float kLeastReach = 50;       // metres that every bot sees
    static constexpr Vec3 kEyes{0, 1.6f, 0};
    static constexpr Vec3 kChest{0, 1.2f, 0};

    Var<float> range = 40;
    Var<Ref<Object>> into;
    Var<Ref<Object>> hitOrigin;
    Var<float> memory = 6;
    Ref<Object> seen;
    float nextLook = 0;
    float lastSeen = -1000;
};
QM_TASK(SpotFoe);

}  // namespace
}  // namespace qm
