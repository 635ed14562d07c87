/*
 * Renders a camera into a texture of a chosen size and writes it as a PNG, once for a screenshot
 * or once a frame while a recording runs. Both ways go through Capture, which throws on failure;
 * TakeScreenShot logs the error and carries on, while RecordVideo logs it and ends the recording.
 * StartRecording and StopRecording keep captureNow, the routine and the engine's capture frame
 * rate in step, so a recording should be started and ended only through them.
 */
#include "game/tools/CaptureTool.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/App.h"
#include "engine/scene/Time.h"

namespace qm {
namespace {

constexpr std::string_view kNumberKey = "ScreenShotNumber";

/// Gives the time scale back however the capture ends.
class FrozenTime {
public:
    // The old scale is stored in the initialiser, before the body sets it to 0.
    FrozenTime() : scale(Time::Scale()) { Time::SetScale(0); }
    ~FrozenTime() { Time::SetScale(scale); }
    FrozenTime(const FrozenTime&) = delete;
    FrozenTime& operator=(const FrozenTime&) = delete;

private:
    float scale;
};

/// Points the camera at a target for one drawing, and back at what it drew to before.
class BorrowedCamera {
public:
    // The exchange puts the new target in and yields the old one in a single step, so `before`
    // holds what the destructor must restore.
    BorrowedCamera(Camera& camera, Asset<RenderTexture> target)
        : camera(camera), before(std::exchange(camera.target, std::move(target))) {}
    ~BorrowedCamera() { camera.target = before; }
    BorrowedCamera(const BorrowedCamera&) = delete;
    BorrowedCamera& operator=(const BorrowedCamera&) = delete;

private:
    Camera& camera;
    Asset<RenderTexture> before;
};

}  // namespace

void CaptureTool::Describe(Fields<CaptureTool>& fields) {
    fields.Add("sequencePath", &CaptureTool::sequencePath);
    fields.Add("frameRate", &CaptureTool::frameRate);
    fields.Add("onStart", &CaptureTool::onStart);
    fields.Add("videoCaptureKey", &CaptureTool::videoCaptureKey);
    fields.Add("videoResolution", &CaptureTool::videoResolution);
    fields.Add("videoWidth", &CaptureTool::videoWidth);
    fields.Add("videoHeight", &CaptureTool::videoHeight);
    fields.Add("screenshotPath", &CaptureTool::screenshotPath);
    fields.Add("screenshotCaptureKey", &CaptureTool::screenshotCaptureKey);
    fields.Add("screenShotResolution", &CaptureTool::screenShotResolution);
    fields.Add("resWidth", &CaptureTool::resWidth);
    fields.Add("resHeight", &CaptureTool::resHeight);
    fields.Add("customCamera", &CaptureTool::customCamera);
}

// The custom size counts only for Custom. With the default fields a screenshot is 1280 x 720,
// although resWidth and resHeight say 1920 x 1080.
IVec2 CaptureTool::SizeOf(SelectResolution choice, IVec2 custom) {
    switch (choice) {
        case SelectResolution::_720P:
            return {1280, 720};
        case SelectResolution::_1080P:
            return {1920, 1080};
        case SelectResolution::_4K:
            return {3840, 2160};
        case SelectResolution::_8K:
            return {7680, 4320};
        case SelectResolution::Custom:
            break;
    }
    return custom;
}

// Frame 7 gives "0007 shot.png" and frame 12345 gives "12345 shot.png", so names sort in frame
// order up to 9999.
std::string CaptureTool::SequenceFileName(int frame) { return Format("{:04} shot.png", frame); }

void CaptureTool::Start() {
    // Must be read before StartRecording, whose routine replaces the engine's rate.
    captureTemp = Time::CaptureFrameRate();
    for (const std::string& folder : {sequencePath, screenshotPath}) Files::MakeFolder(FolderPath(folder));
    captureNow = onStart;
    if (captureNow) StartRecording();
}

void CaptureTool::Update() {
    if (!Input::WasPressed(videoCaptureKey)) return;
    captureNow ? StopRecording() : StartRecording();
}

void CaptureTool::LateUpdate() {
    if (Input::WasPressed(screenshotCaptureKey)) TakeScreenShot();
}

// A recording must not outlive its tool, or the game would go on at the recording's pace.
void CaptureTool::OnDisable() {
    // Without the check, disabling an idle tool would write captureTemp over whatever rate is in
    // force.
    if (captureNow) StopRecording();
}

void CaptureTool::StartRecording() {
    captureNow = true;
    recording = StartRoutine(RecordVideo());
}

void CaptureTool::StopRecording() {
    captureNow = false;
    recording.Stop();
    Time::SetCaptureFrameRate(captureTemp);
}

void CaptureTool::TakeScreenShot() {
    const int number = StoredSettings::GetInt(kNumberKey) + 1;
    const std::string file = Format("{}/ScreenShot{}.png", FolderPath(screenshotPath), number);
    try {
        // The number is stored before the picture is made, so a failed capture uses it up: after
        // 4, a failed shot 5 is followed by 6.
        StoredSettings::SetInt(kNumberKey, number);
        Capture(SizeOf(screenShotResolution, {resWidth, resHeight}), file);
        Log::Info("screenshot {}", file);
    } catch (const std::exception& error) {
        Log::Error("the screenshot {} was not taken: {}", file, error.what());
    }
}

Routine CaptureTool::RecordVideo() {
    // Set once for each recording, so a changed frameRate waits for the next one, whereas the
    // video size is read again for every picture.
    Time::SetCaptureFrameRate(frameRate);
    while (true) {
        co_await EndOfFrame();
        // Numbered by the engine's frame count and not from the start of the recording, so a
        // sequence can begin at any number.
        const std::string file = FolderPath(sequencePath) + "/" + SequenceFileName(Time::Frame());
        try {
            Capture(SizeOf(videoResolution, {videoWidth, videoHeight}), file);
        } catch (const std::exception& error) {
            Log::Error("the recording stops, for the frame {} was not written: {}", file, error.what());
            // This stops the very routine that is running, so only co_return may follow.
            StopRecording();
            co_return;
        }
    }
}

void CaptureTool::Capture(IVec2 size, const std::string& file) {
    // Declared first and so destroyed last: time stands still until the file is written, and the
    // checks below can throw without leaving it frozen.
    const FrozenTime frozen;
    const Ref<Camera> camera = customCamera ? customCamera : Camera::Main();
    if (!camera) throw std::runtime_error("there is no camera to capture");
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error(Format("a picture cannot be {} x {}", size.x, size.y));
    const Asset<RenderTexture> target = MakeAsset<RenderTexture>(size);
    Bitmap picture;
    {
        // The inner block gives the camera its former target back before the file is written.
        const BorrowedCamera borrowed(*camera, target);
        SystemOf<Renderer>().Render(*camera);
        picture = target->Read();
    }
    Files::Write(file, picture.ToRgbPng());
}

std::string CaptureTool::FolderPath(const std::string& folder) const {
    return std::filesystem::path(folder).is_absolute() ? folder : App::Current().dataFolder + "/" + folder;
}

QM_COMPONENT(CaptureTool);

}  // namespace qm
