// A developer's tool that a scene can hold: single screenshots and numbered picture sequences of a camera, at a fixed
// size, into two folders on disk. F1 starts and stops a recording, F2 takes a screenshot. The game never makes one.
#pragma once

#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"

namespace qm {

class CaptureTool : public Component {
public:
    enum class SelectResolution { _720P, _1080P, _4K, _8K, Custom };

    static void Describe(Fields<CaptureTool>& fields);
    /// `custom` serves for `Custom`.
    static IVec2 SizeOf(SelectResolution choice, IVec2 custom);
    /// The frame count with at least four digits, then " shot.png".
    static std::string SequenceFileName(int frame);

    /// One picture into the screenshot folder, numbered one after the last ever taken. One that cannot be written is
    /// reported in the log.
    void TakeScreenShot();

    /// Relative folders lie in the data folder.
    std::string sequencePath = "Capture/Video";
    /// Frames per second of game time while recording.
    int frameRate = 60;
    bool onStart = false;
    Key videoCaptureKey = Key::F1;
    SelectResolution videoResolution = SelectResolution::_720P;
    int videoWidth = 1280;
    int videoHeight = 720;
    std::string screenshotPath = "Capture/ScreenShot";
    Key screenshotCaptureKey = Key::F2;
    SelectResolution screenShotResolution = SelectResolution::_720P;
    int resWidth = 1920;
    int resHeight = 1080;
    /// The main camera when empty.
    Ref<Camera> customCamera;
    /// A recording is running.
    bool captureNow = false;
    /// The engine's capture frame rate when the tool came up, given back when a recording stops.
    int captureTemp = 0;

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void StartRecording();
    void StopRecording();
    Routine RecordVideo();
    /// Throws when the picture cannot be made or written. The time scale is given back either way.
    void Capture(IVec2 size, const std::string& file);
    std::string FolderPath(const std::string& folder) const;

    RoutineHandle recording;
};

}  // namespace qm
