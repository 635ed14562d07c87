/*
 * Raises stairs and shields in front of a builder and sinks them again when their time is up. A
 * skill event starts a routine that waits one frame and calls BuildInFront, which finds the
 * ground, starts the rise and hands the skill's duration to the built object's BuildAutoDestroy.
 * While a building flag is set, BuildBehaviour instead moves a preview along the camera's view and
 * places a copy of it on a press of the fire button. BuildColliderCheck colours an object by what
 * enters and leaves its trigger.
 */
#include "game/combat/Building.h"

#include "engine/controls/Controls.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "game/combat/SkillBar.h"
#include "game/combat/ThrownItems.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(BuildBehaviour);
QM_COMPONENT(BuildAutoDestroy);
QM_COMPONENT(BuildColliderCheck);

namespace {

constexpr std::string_view kStair = "Prefabs/Build/Stair";
constexpr std::string_view kShield = "Prefabs/Build/Shield";
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseDepth = 2;  // metres below its place that it rises from

/// Built objects stand across the builder's view.
Vec3 BuildAngles(const Object& builder) { return {-90, 0, builder.Angles().y - 90}; }

}  // namespace

// The ray starts 1 above and 2 ahead of the builder and points down, so with a reach of 5 it finds
// ground up to 4 below the builder's position. Returns null, with no sound and nothing built, if
// there is no ground or no template.
Ref<Object> BuildInFront(Object& builder, const Asset<Template>& build, SkillTypeEnum kind, float reach) {
    const Vec3 origin = builder.Position() + builder.Up() + 2.f * builder.Forward();
    const std::optional<RayHit> ground = Physics::Raycast(Ray{origin, -kUp}, reach);
    if (!ground || !build) return nullptr;
    AudioManager::Instance().PlaySound(AudioType::Build, builder.Position(), 1);
    // Created below the ground and moved up to the point that was hit, so callers get an object
    // that is still rising.
    Object& built = Instantiate(build, {.position = ground->point - Vec3(0, kRiseDepth, 0)});
    TweenPosition(&built, ground->point, kRiseSeconds);
    built.SetAngles(BuildAngles(builder));
    // The duration must be in place before Live reads it, which happens once, when its routine
    // starts. An object without the component stands until something else removes it.
    if (const Ref<BuildAutoDestroy> life = built.Get<BuildAutoDestroy>())
        life->_durationTime = KindSkillValues(kind).duration;
    return &built;
}

void BuildBehaviour::Describe(Fields<BuildBehaviour>& fields) {
    fields.Add("buildMask", &BuildBehaviour::buildMask);
    fields.Add("blockMask", &BuildBehaviour::blockMask);
}

void BuildBehaviour::Awake() {
    EventCenter::AddListener(EventTypeEnum::UseSkill, CallBack<SkillTypeEnum>::Of<&BuildBehaviour::UseSkill>(*this));
    EventCenter::AddListener(EventTypeEnum::CancelSkill, CallBack<bool>::Of<&BuildBehaviour::CancelSkill>(*this));
}

// Takes off the same two pairs that Awake added; one left behind would still point at this object
// after its end. A new listener needs a line in both methods.
void BuildBehaviour::OnDestroy() {
    EventCenter::RemoveListener(EventTypeEnum::UseSkill, CallBack<SkillTypeEnum>::Of<&BuildBehaviour::UseSkill>(*this));
    EventCenter::RemoveListener(EventTypeEnum::CancelSkill, CallBack<bool>::Of<&BuildBehaviour::CancelSkill>(*this));
}

// The event carries every kind of skill, and the ones that are not built are ignored here.
void BuildBehaviour::UseSkill(SkillTypeEnum skillType) {
    if (skillType == SkillTypeEnum::Shield || skillType == SkillTypeEnum::Platform) StartRoutine(Build(skillType));
}

// Cancels whatever the argument says. Clearing the flags stops Update from moving or placing the
// preview, and the reference is emptied along with the object.
void BuildBehaviour::CancelSkill(bool /*cancel*/) {
    if (SkillManager::Instance) SkillManager::Instance->CancelSkill();
    isBuilding1 = isBuilding2 = false;
    if (tempBuild) tempBuild->Destroy();
    tempBuild = nullptr;
}

// The builder's place and facing are read after the wait, so the object stands where the builder
// is on the next frame and not where the event found it.
Routine BuildBehaviour::Build(SkillTypeEnum kind) {
    co_await NextFrame();
    const bool stair = kind == SkillTypeEnum::Platform;
    BuildInFront(Owner(), Resources::Require<Template>(stair ? kStair : kShield), kind,
                 stair ? kStairReach : kShieldReach);
}

void BuildBehaviour::Update() {
    // Without a flag set nothing follows the view, and the fire button is left alone.
    if (!isBuilding1 && !isBuilding2) return;
    MovePreview();
    if (Controls::Button("Fire1").WasPressed()) PlacePreview();
}

// The crosshair sits in the middle of the view, so the preview follows the camera's forward ray.
void BuildBehaviour::MovePreview() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !tempBuild) return;
    const Ray aim{camera->Owner().Position(), camera->Owner().Forward()};
    // A blocking hit anywhere within the reach leaves the preview at its last place and angle, and
    // so does a view that meets nothing to build on.
    if (Physics::Raycast(aim, kPreviewReach, blockMask)) return;
    if (const std::optional<RayHit> hit = Physics::Raycast(aim, kPreviewReach, buildMask)) {
        tempBuild->SetPosition(hit->point);
        tempBuild->SetAngles(BuildAngles(Owner()));
    }
}

// The copy takes over the preview's pose before the preview is destroyed. It does not pass through
// BuildInFront, so it appears in place without rising and keeps the duration of its template.
void BuildBehaviour::PlacePreview() {
    if (!tempBuild) return;
    Instantiate(Resources::Require<Template>(isBuilding1 ? kStair : kShield),
                {.position = tempBuild->Position(), .rotation = tempBuild->Rotation()});
    isBuilding1 = isBuilding2 = false;
    tempBuild->Destroy();
    tempBuild = nullptr;
}

void BuildAutoDestroy::Describe(Fields<BuildAutoDestroy>& fields) {
    fields.Add("_durationTime", &BuildAutoDestroy::_durationTime);
}

void BuildAutoDestroy::Start() { StartRoutine(Live()); }

// The object is destroyed only when the sinking has finished, so it stands for its duration and
// then exists for kSinkSeconds more.
Routine BuildAutoDestroy::Live() {
    co_await Seconds(_durationTime);
    TweenY(&Owner(), kSunkHeight, kSinkSeconds).OnComplete(this, [this] { Owner().Destroy(); });
}

void BuildColliderCheck::Describe(Fields<BuildColliderCheck>& fields) {
    fields.Add("yesColor", &BuildColliderCheck::yesColor);
    fields.Add("noColor", &BuildColliderCheck::noColor);
}

// Without a MeshRenderer the material stays null and SetColor does nothing.
void BuildColliderCheck::Start() {
    if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>()) material = renderer->OwnMaterial();
    SetColor(yesColor);
}

void BuildColliderCheck::SetColor(Color color) {
    if (!material) return;
    material->SetColor("_Color", color);
    material->SetColor("_EmissionColor", color);
}

// The floor is left out because a built object touches it wherever it stands, which would
// otherwise give the refusing colour on open ground.
void BuildColliderCheck::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Floor")) SetColor(noColor);
}

void BuildColliderCheck::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Floor")) SetColor(yesColor);
}

}  // namespace qm
