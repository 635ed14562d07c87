/*
 * Drives the capture tool and the free camera through a stepped world, with pushed input events in
 * place of a player. Capture tests read the written PNG files back from the data folder and check
 * numbering, size, frame rate and time scale. Flight tests hold keys or push mouse motion for a
 * set time and then check where the camera is and where it looks. Input takes effect when the
 * world steps, so the helpers step after pushing.
 */
#include <filesystem>

#include "engine/core/Bitmap.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "game/tools/CameraMove.h"
#include "game/tools/CaptureTool.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Capture : public WorldTest {
protected:
    // The camera exists before a test makes its tool, so even a tool that records from its start
    // has one to take pictures with.
    Capture() { Make("{tag: MainCamera, Camera: {}}"); }

    // Doubled braces come out of Format as single ones, so the fields land inside one YAML map,
    // and no fields give an empty map with the tool's defaults. The step lets the tool start
    // before a test uses it.
    CaptureTool& MakeTool(std::string_view fields = "") {
        CaptureTool& tool = *Make(Format("CaptureTool: {{{}}}", fields)).Get<CaptureTool>();
        Step();
        return tool;
    }
    // Down and up fall into separate steps, so one press takes two frames; a recording started
    // this way is already running when the call returns.
    void Press(Key key) {
        Input::Push(KeyEvent{key, true});
        Step();
        Input::Push(KeyEvent{key, false});
        Step();
    }
    std::string InData(std::string_view path) const { return dataFolder.Path() + "/" + std::string(path); }
    IVec2 PictureSize(std::string_view path) const {
        const std::string file = InData(path);
        return Bitmap::FromPng(Files::Read(file), file).size;
    }
    int Frames() const { return static_cast<int>(Files::List(InData("Capture/Video")).size()); }
};

TEST_F(Capture, EachChoiceHasItsSizeAndFramesHaveAtLeastFourDigits) {
    using enum CaptureTool::SelectResolution;
    const std::pair<CaptureTool::SelectResolution, IVec2> sizes[] = {
        {_720P, {1280, 720}}, {_1080P, {1920, 1080}}, {_4K, {3840, 2160}}, {_8K, {7680, 4320}}, {Custom, {640, 90}}};
    for (const auto& [choice, size] : sizes) EXPECT_EQ(CaptureTool::SizeOf(choice, {640, 90}), size);
    EXPECT_EQ(CaptureTool::SequenceFileName(7), "0007 shot.png");
    // Four is the least number of digits, not a limit: 12345 keeps all five.
    EXPECT_EQ(CaptureTool::SequenceFileName(12345), "12345 shot.png");
}

TEST_F(Capture, ScreenshotsAreNumberedOnFromTheLastEverTakenAndLeaveAPausedGamePaused) {
    CaptureTool* tool = &MakeTool("screenShotResolution: Custom, resWidth: 64, resHeight: 48");
    EXPECT_TRUE(std::filesystem::is_directory(InData("Capture/Video")));
    EXPECT_TRUE(std::filesystem::is_directory(InData("Capture/ScreenShot")));
    Press(Key::F2);
    EXPECT_EQ(PictureSize("Capture/ScreenShot/ScreenShot1.png"), IVec2(64, 48));
    Time::SetScale(0);
    tool->TakeScreenShot();
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_TRUE(Files::Exists(InData("Capture/ScreenShot/ScreenShot2.png")));

    // The new world has neither the old tool nor the fixture's camera, so both are made again and
    // the pointer is set anew. Numbering still goes on at 3, and the tool without fields takes
    // 1280 by 720.
    RestartWorld();
    Make("{tag: MainCamera, Camera: {}}");
    tool = &MakeTool();
    tool->TakeScreenShot();
    EXPECT_EQ(PictureSize("Capture/ScreenShot/ScreenShot3.png"), IVec2(1280, 720));
}

TEST_F(Capture, ARecordingFixesTheFrameRateAndStoppingItGivesTheOldOneBack) {
    // An unusual rate set beforehand shows that stopping restores the earlier value and doesn't
    // just reset it to 0.
    Time::SetCaptureFrameRate(25);
    CaptureTool& tool =
        MakeTool("onStart: true, frameRate: 30, videoResolution: Custom, videoWidth: 32, videoHeight: 16");
    EXPECT_TRUE(tool.captureNow);
    EXPECT_EQ(tool.captureTemp, 25);
    EXPECT_EQ(Time::CaptureFrameRate(), 30);
    Step(3);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1 / 30.f);
    // A picture is named after the engine's frame number, not after its place in the recording.
    EXPECT_EQ(PictureSize("Capture/Video/" + CaptureTool::SequenceFileName(Time::Frame())), IVec2(32, 16));
    Press(Key::F1);
    EXPECT_FALSE(tool.captureNow);
    EXPECT_EQ(Time::CaptureFrameRate(), 25);
    // Counted only after the key press has run its two steps, so what the last recorded frame
    // wrote is included.
    const int frames = Frames();
    Step(3);
    EXPECT_EQ(Frames(), frames);
    Press(Key::F1);
    EXPECT_EQ(Time::CaptureFrameRate(), 30);
    tool.Owner().SetActive(false);
    EXPECT_EQ(Time::CaptureFrameRate(), 25) << "a recording ends with its tool";
}

TEST_F(Capture, AFailedWriteIsReportedGivesTheTimeScaleBackAndEndsTheRecording) {
    std::vector<std::string> errors;
    const Log::Listener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    CaptureTool& tool = MakeTool("videoResolution: Custom, videoWidth: 8, videoHeight: 8");
    // The tool made its folders when it started. Plain files now take their place, so each write
    // into them has to fail.
    std::filesystem::remove_all(InData("Capture"));
    dataFolder.Write("Capture/Video", "a file where the folder was");
    dataFolder.Write("Capture/ScreenShot", "a file where the folder was");
    // A scale other than 0 and 1 tells restoring the old value apart from simply resuming the
    // game.
    Time::SetScale(0.5f);
    tool.TakeScreenShot();
    EXPECT_EQ(Time::Scale(), 0.5f);
    Press(Key::F1);
    Step(2);
    EXPECT_FALSE(tool.captureNow);
    EXPECT_EQ(Time::CaptureFrameRate(), 0);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // One error comes from the screenshot and one from the recording. The extra steps would add
    // more if the recording tried again on each frame.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("ScreenShot1.png was not taken"));
    EXPECT_THAT(errors[1], HasSubstr("the recording stops"));
}

class FreeFlight : public WorldTest {
protected:
    CameraMove& MakeCamera() {
        CameraMove& move = *Make("CameraMove: {}").Get<CameraMove>();
        Step();
        return move;
    }
    // Holds the keys together for the given time; the step at the end lets the release arrive
    // before the caller goes on.
    void Hold(std::initializer_list<Key> keys, float seconds) {
        for (const Key key : keys) Input::Push(KeyEvent{key, true});
        Pass(seconds);
        for (const Key key : keys) Input::Push(KeyEvent{key, false});
        Step();
    }
};

TEST_F(FreeFlight, ShiftSpeedsUpControlSlowsDownAndShiftWins) {
    // Base speed is 10 metres a second; shift triples it, control quarters it, and both together
    // count as shift alone.
    const std::pair<std::vector<Key>, float> cases[] = {
        {{}, 10}, {{Key::Shift}, 30}, {{Key::Control}, 2.5f}, {{Key::Shift, Key::Control}, 30}};
    for (const auto& [held, metres] : cases) {
        CameraMove& move = MakeCamera();
        for (const Key key : held) Input::Push(KeyEvent{key, true});
        Hold({Key::W}, 1);
        for (const Key key : held) Input::Push(KeyEvent{key, false});
        EXPECT_NEAR(move.Owner().Position().z, metres, metres * 0.05f);
        move.Owner().Destroy();
        // The step takes in the key releases and the removal, so the next case starts with a new
        // camera and no key held.
        Step();
    }
}

TEST_F(FreeFlight, TheMouseTurnsAndTiltsNoFurtherThanStraightUpAndQAndEClimb) {
    CameraMove& move = MakeCamera();
    Input::Push(MotionEvent{{50, 600}});
    Step();
    // The motion of 50 turns by 50 * 0.1 * 90 * 0.02 = 9 degrees. At the same rate 600 would tilt
    // by 108, which is held at 90.
    EXPECT_NEAR(move.rotationX, 50 * 0.1f * 90 * 0.02f, 1e-3f);
    EXPECT_EQ(move.rotationY, 90);
    EXPECT_NEAR(move.Owner().Forward().y, 1, 1e-4f);
    Input::Push(MotionEvent{{0, -2000}});
    Step();
    EXPECT_EQ(move.rotationY, -90);
    // Levels the view first, so that climbing is measured without the tilt left from the mouse.
    move.rotationY = 0;
    Hold({Key::Q}, 1);
    EXPECT_NEAR(move.Owner().Position().y, 4, 0.2f);
    // E goes down at the same 4 metres a second, so half a second takes the height from 4 back to
    // 2.
    Hold({Key::E}, 0.5f);
    EXPECT_NEAR(move.Owner().Position().y, 2, 0.2f);
}

}  // namespace
}  // namespace qm::test
