#include "engine/platform/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/platform/desktop/Window.h"
#include "engine/render/Renderer.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

class FramePacer {
public:
    /// Waits for the next frame and gives its length. One that is on time is exactly as long as planned, so that the
    /// scheduler's jitter does not reach the game.
    float Wait(int framesPerSecond) {
        const Duration period(1.f / static_cast<float>(framesPerSecond));
        const Clock::time_point last = due;
        due += std::chrono::round<Clock::duration>(period);
        if (Clock::now() > due + period / 4) {
            due = Clock::now();
            return Duration(due - last).count();
        }
        std::this_thread::sleep_until(due);
        return period.count();
    }

private:
    Clock::time_point due = Clock::now();
};

void Loop(Runtime& runtime, desktop::Window& window) {
    constexpr int kPausedFrameRate = 10;
    App& app = App::Current();
    FramePacer pacer;
    while (!app.wantsQuit) {
        const int wanted = app.targetFrameRate > 0 ? app.targetFrameRate : window.RefreshRate();
        const float seconds = pacer.Wait(app.hasFocus ? wanted : kPausedFrameRate);
        window.Poll([&](bool focused) {
            runtime.SetFocus(focused);
            Audio::SetSuspended(!focused);
        });
        runtime.Step(seconds);
        if (!app.hasFocus) SystemOf<Renderer>().Redraw();
        window.Present();
    }
}

}  // namespace

int RunInWindow(const LaunchOptions& options, bool fullscreen) {
    // The window outlives the world, whose textures need its context, but opens only once the settings are good.
    std::optional<desktop::Window> window;
    Runtime runtime(options);
    window.emplace(options.screenSize, fullscreen);
    SystemOf<Renderer>().Start();
    SystemOf<Renderer>().WarmShadersInTurn();
    Audio::OpenDevice();
    runtime.Start();
    Loop(runtime, *window);
    runtime.Quit();
    return App::Current().exitCode;
}

}  // namespace qm
