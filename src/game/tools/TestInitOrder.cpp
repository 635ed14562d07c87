/*
 * Logs when the start-up calls reach a component and a copy it makes, prints a mesh's bones on a
 * key press, and steers a navigation agent with the mouse. `TestInitOrder` makes its copy in its
 * own Start, calls Init on it by hand and then activates it, so the order of the log lines shows
 * how the child's calls follow the parent's. `testNav` turns a click into a floor point by a ray
 * and then passes the agent's pace to an animator in the same update.
 */
#include "game/tools/TestInitOrder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace qm {
namespace {

constexpr float kReach = 100;  // metres

void LogNow(std::string_view what) { Log::Info("{:.3f} {}", Time::Now(), what); }

}  // namespace

void Clone::Init() { LogNow("ChildInit"); }
void Clone::Awake() { LogNow("ChildAwake"); }
void Clone::Start() { LogNow("ChildStart"); }

void TestInitOrder::Describe(Fields<TestInitOrder>& fields) { fields.Add("go", &TestInitOrder::go); }

void TestInitOrder::Awake() { LogNow("ParentAwake"); }

void TestInitOrder::Start() {
    LogNow("ParentStart");
    if (!go) return;
    Object& copy = Instantiate(go);
    // Init goes before SetActive, so a copy that starts inactive logs ChildInit ahead of
    // ChildAwake.
    if (const Ref<Clone> clone = copy.Get<Clone>()) clone->Init();
    copy.SetActive(true);
}

void BoneLogTest::Update() {
    if (Input::WasPressed(Key::Space)) LogBones();
}

void BoneLogTest::LogBones() const {
    const Ref<SkinnedMeshRenderer> skin = Owner().GetBelow<SkinnedMeshRenderer>();
    if (!skin) return;
    Log::Info("{} bones", skin->bones.size());
    for (const Ref<Object>& bone : skin->bones) Log::Info("{}", bone ? bone->Name() : std::string("(missing)"));
}

void testNav::Describe(Fields<testNav>& fields) { fields.Add("nav", &testNav::nav); }

std::optional<Vec3> testNav::FloorPoint(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const std::optional<RayHit> hit =
        Physics::Raycast(camera->ScreenPointToRay(screenPoint), kReach, LayerMask::Of({"Floor"}));
    return hit ? std::optional(hit->point) : std::nullopt;
}

void testNav::Update() {
    if (nav && Input::WasPressed(Key::MouseLeft)) {
        if (const std::optional<Vec3> point = FloorPoint(Input::MousePosition())) nav->SetDestination(*point);
    }
    Pace();
}

void testNav::Pace() const {
    const Ref<Animator> animator = Owner().GetBelow<Animator>();
    if (!nav || !animator || !animator->Controller() || !animator->Controller()->FindParameter("MoveSpeed")) return;
    // The pace is a share of the agent's top speed: 1.5 m/s with a speed of 3 gives 0.5. A speed
    // of 0 gives 0 instead of a division by zero.
    animator->SetFloat("MoveSpeed", nav->speed > 0 ? glm::length(nav->Velocity()) / nav->speed : 0);
}

QM_COMPONENT(Clone);
QM_COMPONENT(TestInitOrder);
QM_COMPONENT(BoneLogTest);
QM_COMPONENT(testNav);

}  // namespace qm
