/*
 * Draws the battle HUD's markers for other fighters: radar blips, arrows towards whoever hurt the
 * player, and the bars and emoticons over heads. MiniMapManager creates a blip per AddCell call
 * and hands it a target and the player; from then on the blip's MiniMapTracker moves, hides and
 * destroys it by itself. HurtHUD needs Setup first, then keeps one fading arrow per key in
 * `hurtUIdata`. HealthBillboardManager turns to the battle's camera every frame and times its own
 * emoticon.
 */
#include "game/battle/MiniMap.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/HudRules.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/HealthManager.h"
#include "game/data/MediumManager.h"

namespace qm {

QM_COMPONENT(MiniMapManager);
QM_COMPONENT(MiniMapTracker);
QM_COMPONENT(HurtHUD);
QM_COMPONENT(HealthBillboardManager);

namespace {

// Channels run from 0 to 1, written as 8-bit values over 255, so 138 is about 0.54.
constexpr Color kBlueSide{1 / 255.f, 138 / 255.f, 1, 1};
constexpr Color kRedSide{254 / 255.f, 62 / 255.f, 62 / 255.f, 1};

}  // namespace

void MiniMapManager::Describe(Fields<MiniMapManager>& fields) {
    fields.Add("cellObj", &MiniMapManager::cellObj);
    fields.Add("teamObj", &MiniMapManager::teamObj);
}

void MiniMapManager::Awake() { instance = this; }

void MiniMapManager::OnDestroy() {
    // Only the current holder clears the pointer, so a manager destroyed late cannot wipe out its
    // successor's.
    if (instance.Get() == this) instance = nullptr;
}

void MiniMapManager::Start() { player = Scene::FindTagged("Player"); }

void MiniMapManager::Update() {
    // The player may not exist yet at Start, so the search repeats each frame until it is found.
    if (!player) player = Scene::FindTagged("Player");
    // The player's heading about the vertical axis becomes a turn in the screen plane: a yaw of 90
    // gives a z angle of 90.
    if (player) Owner().SetLocalAngles({0, 0, player->LocalAngles().y});
}

void MiniMapManager::AddCell(Ref<Object> target, bool teamMate) {
    const Asset<Template>& source = teamMate ? teamObj : cellObj;
    if (!source || !target) return;
    // With a parent present the blip becomes the manager's sibling and does not inherit its
    // turning; the tracker works out the heading itself.
    Object& cell = Instantiate(source, {.parent = Owner().Parent() ? Owner().Parent() : Ref<Object>(&Owner())});
    if (const Ref<MiniMapTracker> tracker = cell.Get<MiniMapTracker>()) {
        tracker->target = target;
        tracker->player = player;
    }
}

void MiniMapTracker::Describe(Fields<MiniMapTracker>& fields) { fields.Add("image", &MiniMapTracker::image); }

void MiniMapTracker::Update() {
    // The health may sit on the target or above it; a target without any keeps its blip until the
    // target itself is gone.
    const Ref<HealthManager> health = target ? target->GetAbove<HealthManager>() : nullptr;
    if (!target || (health && health->dead)) {
        Owner().Destroy();
        return;
    }
    if (!player) return;
    miniMapPos = hud::RadarPosition(target->Position() - player->Position(), player->Right(), player->Forward());
    Owner().SetLocalPosition(miniMapPos);
    // Out of reach the blip is only hidden, not destroyed, so it shows again when the target comes
    // back.
    if (image) image->SetEnabled(glm::length(miniMapPos) < hud::kRadarReach);
}

void HurtHUD::Setup(Ref<Object> hudCanvas, Asset<Template> arrowTemplate, float decay, Ref<Object> playerObject) {
    canvas = hudCanvas;
    arrow = std::move(arrowTemplate);
    decayFactor = decay;
    player = playerObject;
    hurtUIdata.clear();
    const Ref<Camera> main = Camera::Main();
    cam = main ? Ref<Object>(&main->Owner()) : nullptr;
}

void HurtHUD::DrawHurtUI(Ref<Object> attacker, int key) {
    // A repeated hit under the same key brings the existing arrow back to full alpha instead of
    // stacking a second one.
    if (const auto known = hurtUIdata.find(key); known != hurtUIdata.end()) {
        if (known->second.hurtImg) known->second.hurtImg->SetAlpha(1);
        return;
    }
    if (!arrow || !canvas || !attacker || !player) return;
    Object& copy = Instantiate(arrow, {.parent = canvas});
    // Inactive children are searched too, so an image that is switched off in the template is
    // still found.
    const Ref<Image> image = copy.GetBelow<Image>(Search::IncludeInactive);
    if (!image) {
        copy.Destroy();
        return;
    }
    image->SetAlpha(1);
    SetRotation(*image, attacker->Position() - player->Position());
    hurtUIdata[key] = {attacker, image};
}

void HurtHUD::SetRotation(Image& image, Vec3 toAttacker) const {
    // Without a camera the angle is measured from the player's forward, and without either from
    // the fixed world forward.
    const Vec3 forward = cam ? cam->Forward() : (player ? player->Forward() : kForward);
    Object& arrowObject = image.Owner();
    const Vec3 angles = arrowObject.LocalAngles();
    arrowObject.SetLocalAngles({angles.x, angles.y, hud::HurtAngle(forward, toAttacker)});
}

void HurtHUD::Update() {
    toRemoveKeys.clear();
    for (auto& [key, data] : hurtUIdata) {
        if (!data.hurtImg) {
            toRemoveKeys.push_back(key);
            continue;
        }
        // Once the attacker is gone the arrow keeps its last angle and just fades out.
        if (data.shotOrigin && player) SetRotation(*data.hurtImg, data.shotOrigin->Position() - player->Position());
        data.hurtImg->SetAlpha(hud::FadedAlpha(data.hurtImg->Alpha(), decayFactor, Time::Delta()));
        if (data.hurtImg->Alpha() <= 0) toRemoveKeys.push_back(key);
    }
    // Removal waits until the loop is over, because erasing an entry while iterating would
    // invalidate the loop's iterator.
    for (const int key : toRemoveKeys) DestroyHurtUI(key);
}

void HurtHUD::DestroyHurtUI(int key) {
    const auto found = hurtUIdata.find(key);
    if (found == hurtUIdata.end()) return;
    if (found->second.hurtImg) found->second.hurtImg->Owner().Destroy();
    hurtUIdata.erase(found);
}

void HurtHUD::HideAllHurtUI() {
    // The entries stay in the map, so Update still fades the hidden arrows and destroys them.
    for (auto& [key, data] : hurtUIdata)
        if (data.hurtImg) data.hurtImg->Owner().SetActive(false);
}

void HealthBillboardManager::Describe(Fields<HealthBillboardManager>& fields) {
    fields.Add("decayTimer", &HealthBillboardManager::decayTimer);
}

void HealthBillboardManager::Awake() {
    const Ref<Object> emoticon = Owner().Find("Emoticon");
    if (const Ref<Object> img = Owner().Find("Emoticon/Img")) emoticonImg = img->Get<Image>();
    mvpObj = Owner().Find("MVP");
    if (const Ref<Object> frame = Owner().Find("HUD")) hud = frame->Get<Image>();
    if (const Ref<Object> fill = Owner().Find("Bar")) bar = fill->Get<Image>();
    if (emoticon) emoticon->SetActive(false);
    if (mvpObj) mvpObj->SetActive(false);
    const Ref<Object> parent = Owner().Parent();
    // The side is read once, from the parent's layer: "Team" gives blue, any other layer or no
    // parent gives red.
    originalColor = parent && parent->GetLayer() == Layer::Named("Team") ? kBlueSide : kRedSide;
    noAlphaColor = originalColor;
    noAlphaColor.a = 0;
    for (const Ref<Image>& image : {hud, bar})
        if (image) image->SetColor(originalColor);
}

void HealthBillboardManager::LateUpdate() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    Ref<Object> camera = battle ? battle->PlayMainCamera : nullptr;
    if (!camera) {
        const Ref<Camera> main = Camera::Main();
        camera = main ? Ref<Object>(&main->Owner()) : nullptr;
    }
    // Looks along the camera's forward rather than at the camera, which keeps all bars parallel to
    // the screen: at (5, 2, 9) with a forward of (0, 0, 1) it looks at (5, 2, 10).
    if (camera) Owner().LookAt(Owner().Position() + camera->Forward(), camera->Up());
    if (!isShowingEmo) return;
    _timer += Time::Delta();
    if (_timer > kEmoticonSeconds) {
        isShowingEmo = false;
        if (const Ref<Object> emoticon = Owner().Find("Emoticon")) emoticon->SetActive(false);
    }
}

void HealthBillboardManager::SetVisible() {
    Owner().SetActive(true);
    decayTimer = 0;
    for (const Ref<Image>& image : {hud, bar})
        if (image) image->SetColor(originalColor);
}

void HealthBillboardManager::ShowEmoticon(int phiz) {
    if (!emoticonImg) return;
    emoticonImg->SetSprite(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::PhizAtlas, Format("sneer{}", phiz)));
    if (const Ref<Object> emoticon = emoticonImg->Owner().Parent()) emoticon->SetActive(true);
    isShowingEmo = true;
    // Restarting the timer gives a new emoticon its full time even if one was already showing.
    _timer = 0;
}

void HealthBillboardManager::ShowMvp(bool show) {
    if (mvpObj) mvpObj->SetActive(show);
}

}  // namespace qm
