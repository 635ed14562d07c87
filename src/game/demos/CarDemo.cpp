/*
 * Each frame turns key and button presses into calls on the car, its sound and its input
 * component, then writes speed and gear to the dashboard. The engine switch goes through the sound
 * component: off takes `canControl` away at once, on starts the audio and leaves that flag alone.
 * The camera places itself in LateUpdate and holds two angles, one that swings in behind the car
 * and one for the player's look, so that each settles at its own pace.
 */
#include "game/demos/CarDemo.h"

#include "engine/controls/Controls.h"
#include "engine/scene/App.h"

namespace qm {

QM_COMPONENT(ChaseCamera);
QM_COMPONENT(CarDemo);

namespace {

/// Degrees of turn for each unit of look, as for the player's own view.
constexpr float kDegreesPerLook = 2;
/// As the game runs, so that the car moves as often as it is drawn.
constexpr int kFrameRate = 50;
constexpr int kBonnetView = 1;
constexpr int kHighView = 2;

}  // namespace

void ChaseCamera::Describe(Fields<ChaseCamera>& fields) {
    fields.Add("car", &ChaseCamera::car);
    fields.Add("follow", &ChaseCamera::follow);
    fields.Add("orbitHold", &ChaseCamera::orbitHold);
    fields.Add("bonnet", &ChaseCamera::bonnet);
}

void ChaseCamera::LateUpdate() {
    if (!car) return;
    const Object& body = car->Owner();
    if (view == kBonnetView) return RideOnBonnet(body);
    const Vec3 ahead = Flat(body.Forward());
    // A car standing on its nose or tail has almost no level heading, so the camera keeps the yaw
    // it had.
    const float heading = length(ahead) > 0.1f ? Degrees(std::atan2(ahead.x, ahead.z)) : yaw;
    // Closes a share of the remaining angle: with `follow` at 3 and a frame of 0.02 s that is 6%,
    // or 5.4 degrees of 90. The clamp keeps a long frame from swinging past the heading.
    yaw = placed ? yaw + DeltaAngle(yaw, heading) * Clamp01(follow * Time::Delta()) : heading;
    placed = true;
    Orbit();
    const Vec3 target = body.Position() + kUp * car->offset;
    Owner().SetPosition(body.Position() + Euler(0, yaw + orbit, 0) * Offset());
    Owner().SetRotation(LookRotation(target - Owner().Position()));
}

Vec3 ChaseCamera::Offset() const {
    // With the car's defaults of 3 up and 5 behind, the high view sits 7.5 up and about 7.9
    // behind, so it looks down more steeply.
    const float far = view == kHighView ? 2.5f : 1;
    return {0, car->height * far, -car->distance * std::sqrt(far)};
}

// Looking where the car goes, a little down, and never rolling with it.
void ChaseCamera::RideOnBonnet(const Object& body) {
    const Vec3 ahead = Flat(body.Forward());
    Owner().SetPosition(body.ToWorld(bonnet));
    // Scaling the drop by the length of `ahead` keeps the same slope when a pitching car shortens
    // it.
    Owner().SetRotation(LookRotation(ahead - kUp * 0.06f * length(ahead)));
    // Makes the next chase view start straight behind the car instead of swinging in from an old
    // yaw.
    placed = false;
}

void ChaseCamera::Orbit() {
    const float look = Controls::Axis("Mouse X");
    sinceLook = look != 0 ? 0 : sinceLook + Time::Delta();
    // Wrapped to between -180 and 180, so that the way back to 0 is the shorter one: 190 becomes
    // -170.
    orbit = Repeat(orbit + look * kDegreesPerLook + 180, 360) - 180;
    if (sinceLook > orbitHold) orbit = MoveTowards(orbit, 0, 180 * Time::Delta());
}

void CarDemo::Describe(Fields<CarDemo>& fields) {
    fields.Require("car", &CarDemo::car);
    fields.Require("sound", &CarDemo::sound);
    fields.Require("input", &CarDemo::input);
    fields.Require("chase", &CarDemo::chase);
    fields.Add("speedText", &CarDemo::speedText);
    fields.Add("gearText", &CarDemo::gearText);
}

void CarDemo::Start() {
    App::Current().targetFrameRate = kFrameRate;
    car->ToggleFrontLight(lightsOn);
    sound->EnableAudio();
}

void CarDemo::Update() {
    input->inputType = Input::LastDevice() == InputDevice::Gamepad ? ControllerType::Gamepad : ControllerType::Keyboard;
    sound->StartHorn(Held(Key::H, Key::PadY));
    if (Pressed(Key::L, Key::PadX)) car->ToggleFrontLight(lightsOn = !lightsOn);
    if (Pressed(Key::E, Key::PadA)) ToggleEngine();
    if (Pressed(Key::C, Key::PadBack)) chase->NextView();
    // Disabling the input also releases the throttle, steering and handbrake, through its
    // OnDisable.
    if (Input::WasPressed(Key::Escape)) input->SetEnabled(!input->IsEnabled());
    if (!engineOn) car->StopCar();
    ShowDashboard();
}

// Off, the car stands on its brakes; on, it answers again once the engine has started.
void CarDemo::ToggleEngine() {
    engineOn = !engineOn;
    if (engineOn) return sound->EnableAudio();
    sound->DisableAudio();
    car->canControl = false;
}

void CarDemo::ShowDashboard() {
    const int speed = RoundToInt(car->currentSpeed);
    // The exchange stores the new value and yields the old one, so the text is set just when the
    // number changes. The starting -1 makes the first frame write.
    if (speedText && std::exchange(shownSpeed, speed) != speed) speedText->SetText(Format("{}", speed));
    // -1 stands for reverse, which is why `shownGear` starts at -2. Gears count from 0 but show
    // from 1.
    const int gear = car->isReversing && car->currentSpeed > 1 ? -1 : car->currentGear;
    if (gearText && std::exchange(shownGear, gear) != gear) gearText->SetText(gear < 0 ? "R" : Format("{}", gear + 1));
}

}  // namespace qm
