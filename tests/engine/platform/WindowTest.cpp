/*
 * Runs the game's window for real on a virtual X server and drives it from outside with xdotool,
 * then runs the game program itself to check its options and start errors. In the main test a
 * component inside the scene sends each act through a shell, waits until the engine shows its
 * effect, and records callbacks in the global list seen, whose order is compared once the run has
 * ended. The server must be up before RunInWindow, because its constructor sets the environment
 * that the window is opened with.
 */
#include <csignal>

#include <dlfcn.h>
#include <link.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/controls/Controls.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/MainLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "support/Expect.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

/// An X server on a free display, which is this process's display while it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        const std::string report = std::to_string(ends[1]);
        server = fork();
        if (server == 0) {
            // The kernel then ends the server if this process dies before the destructor runs.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", "1280x800x24", "-noreset", nullptr);
            _exit(1);
        }
        // With its own copy of the writing end open, the parent would wait in read for ever if the
        // server died; closed, read gives 0, the name stays ':' and the constructor throws.
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        if (name == ":") throw std::runtime_error("cannot start Xvfb");
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    ~VirtualDisplay() {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

private:
    pid_t server;
};

/// What a driver keeps in its globals would look like a leak once the driver is unloaded.
void KeepLibrariesLoaded() {
    // RTLD_NOLOAD opens only what is loaded already, and RTLD_NODELETE marks it to stay; the
    // handles are dropped because nothing needs to close them.
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

std::vector<std::string> seen;

/// Operates the window from outside, and after each act waits for its effect rather than for time to pass.
class WindowOperator : public Component {
    void Start() override {
        KeepLibrariesLoaded();
        StartRoutine(Operate());
    }
    void OnAppPause(bool paused) override {
        seen.emplace_back(paused ? "paused" : "resumed");
        // Losing the focus is answered by taking it back, which is what brings the later
        // 'resumed'.
        if (paused) Do("windowfocus $w");
    }
    void OnAppQuit() override { seen.emplace_back("quit"); }

    static void Do(std::string_view act) {
        const ShellResult result = RunShell(Format("w=$(xdotool search --sync --name Quellmarch); xdotool {}", act));
        EXPECT_EQ(result.exitCode, 0) << act << ": " << result.output;
    }

    static Wait Expect(std::string act, std::function<bool()> effect) {
        Do(act);
        // The lambda runs after this call has returned, so it holds copies. After 60 unscaled
        // seconds it records a failure and still gives true, so that the routine goes on to the
        // end instead of hanging the run.
        return Until([=, limit = Time::UnscaledNow() + 60] {
            if (effect()) return true;
            if (Time::UnscaledNow() < limit) return false;
            ADD_FAILURE() << "nothing came of: " << act;
            return true;
        });
    }

    Routine Operate() {
        const Ref<Button> button = Owner().GetBelow<Button>();
        const Ref<TextField> field = Owner().GetBelow<TextField>();
        button->clicked.Add(this, [] { seen.emplace_back("clicked"); });

        co_await Expect("windowfocus --sync $w key r", [] { return Input::WasPressed(Key::R); });
        co_await Expect("windowsize $w 800 600", [] { return App::Current().screenSize == IVec2(800, 600); });
        App::Current().targetFrameRate = 20;
        co_await NextFrame();
        co_await NextFrame();
        // A rate of 20 means 0.05 s a frame; the bound is a little lower to allow for rounding.
        EXPECT_GE(Time::UnscaledDelta(), 0.0499f) << "a frame is never shorter than the target rate allows";
        App::Current().targetFrameRate = 0;
        // In the 800 by 600 window this is 50 from the right and bottom edges, inside the 100 wide
        // button anchored there; 50, 50 below falls in the text field.
        co_await Expect("mousemove --window $w 750 550 click 1", [] { return seen.size() == 1; });
        co_await Expect("mousemove --window $w 50 50 click 1", Input::IsKeyboardClaimed);
        co_await NextFrame();
        co_await Expect("type Kb1", [=] { return field->GetText() == "Kb1"; });
        co_await Expect("key Return", [] { return !Input::IsKeyboardClaimed(); });

        Controls::SetPlayerInControl(*this, true);
        co_await Until(Input::IsMouseCaptured);
        co_await NextFrame();
        co_await Expect("mousemove_relative 30 0", [] { return Controls::Axis("Mouse X") > 0; });
        co_await Expect("keydown w mousedown 1", [] { return Controls::Button("Fire1").IsHeld(); });
        EXPECT_EQ(Controls::RawAxis("Vertical"), 1);

        // A search of depth 0 finds the root window, so the focus leaves the game and 'paused'
        // becomes the second entry.
        co_await Expect("windowfocus $(xdotool search --maxdepth 0 --name '')", [] { return seen.size() >= 2; });
        // Neither w nor the mouse button was released by xdotool, so the loss of focus itself must
        // let them go.
        EXPECT_FALSE(Input::IsHeld(Key::W) || Input::IsHeld(Key::MouseLeft) || Input::IsMouseCaptured());
        co_await Until([] { return App::Current().hasFocus; });
        raise(SIGTERM);
    }
};

QM_COMPONENT(WindowOperator);

TEST(WindowTest, TheRealWindowTakesKeysClicksTextAResizeFocusAndASignal) {
    const TempFolder folder;
    folder.Write("Scenes/Window.yaml", R"(
        children:
          Canvas:
            Canvas: {}
            WindowOperator: {}
            children:
              Button: {Rect: {anchor: BottomRight, size: 100}, Image: {}, Button: {}}
              Field: {extends: Prefabs/UI/Kit/TextField, Rect: {anchor: TopLeft, size: [300, 100]}})");
    // Any line logged at the fault level while this lives fails the test.
    const Log::Listener faults(
        [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Fault) << line; });
    const VirtualDisplay display;
    seen.clear();
    EXPECT_EQ(RunInWindow({.dataFolder = folder / "data", .contentFolders = {folder.Path()}, .scene = "Window"}, false),
              0);
    EXPECT_THAT(seen, ElementsAre("clicked", "paused", "resumed", "quit"));
}

/// Notes the size of the screen once the window has had time to settle, and quits.
class SizeProbe : public Component {
public:
    // Static, so that the test can read it after the run without a reference to the component.
    static inline IVec2 size;

private:
    void Start() override {
        KeepLibrariesLoaded();
        StartRoutine(Note());
    }
    Routine Note() {
        co_await Seconds(0.5f);
        size = App::Current().screenSize;
        App::Current().wantsQuit = true;
    }
};

QM_COMPONENT(SizeProbe);

TEST(WindowTest, FullScreenFillsTheDisplay) {
    const TempFolder folder;
    folder.Write("Scenes/Probe.yaml", "children: {Probe: {SizeProbe: {}}}");
    const VirtualDisplay display;
    EXPECT_EQ(RunInWindow({.dataFolder = folder / "data", .contentFolders = {folder.Path()}, .scene = "Probe"}, true),
              0);
    EXPECT_EQ(SizeProbe::size, IVec2(1280, 800));
}

// Runs the program with no display to find. The SDL driver is unset too, since VirtualDisplay sets
// it in this process and a child would inherit it, and both XDG folders point to home, away from
// the user's own.
ShellResult RunWithoutDisplay(const TempFolder& home) {
    return RunShell(
        Format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' '{1}'",
               home.Path(), QM_GAME));
}

TEST(ProgramTest, SaysThatThereIsNoDisplay) {
    const ShellResult result = RunWithoutDisplay(TempFolder());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("quellmarch: there is no display"));
}

TEST(ProgramTest, ABadSettingInTheXdgFolderStopsTheStart) {
    const TempFolder home;
    home.Write("quellmarch/config.yaml", "interstitials: often");
    const ShellResult result = RunWithoutDisplay(home);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, HasSubstr("config.yaml:1: the setting 'interstitials' must be true or false"));
}

TEST(ProgramTest, TheOptionsAreListedAndAWrongOneOrABadDataFolderStopsTheStart) {
    const TempFolder folder;
    folder.Write("elsewhere/config.yaml", "interstitials: often");
    const struct {
        std::string options;
        int exitCode;
        std::vector<std::string> wanted;
    } cases[] = {
        {"--help", 0, {"--fullscreen", "--data-dir DIR", "--debug", "--version", "QUELLMARCH_<NAME>"}},
        {"--version", 0, {"quellmarch " QM_VERSION}},
        {"--bogus", 109, {"--bogus"}},  // the option parser's code for an argument that it does not know
        {Format("--debug --data-dir '{}'", folder / "elsewhere"), 1, {"elsewhere/config.yaml:1: the setting"}},
    };
    for (const auto& [options, exitCode, wanted] : cases) {
        const ShellResult result = RunShell(Format("env -u DISPLAY -u WAYLAND_DISPLAY '{}' {}", QM_GAME, options));
        EXPECT_EQ(result.exitCode, exitCode) << options;
        // Exit code 1 also stands for a missing display, so the text is what tells the bad config
        // apart.
        for (const std::string& text : wanted) EXPECT_THAT(result.output, HasSubstr(text)) << options;
    }
}

}  // namespace
}  // namespace qm::test
