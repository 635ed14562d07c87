// A web server on the loopback address for the game to fetch from, so that a script can try what downloads.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/platform/Settings.h"

namespace qm::drive {
namespace {

constexpr char kType[] = "application/octet-stream";
constexpr auto kLongestStall = std::chrono::seconds(120);

/// The files of one folder, by name, with byte ranges. When it stalls, the first answer with a body for each file
/// sends all of it but the last byte and then nothing more until the run ends, as a server that hangs does.
class FolderServer {
public:
    FolderServer(std::string folder, bool stalls) : folder(std::move(folder)), stalls(stalls) {
        server.Get("/([^/]+)", [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); });
        server.set_keep_alive_max_count(1);  // else stopping waits for the game to hang up
        port = server.bind_to_any_port("127.0.0.1");
        if (port < 0) Fail("cannot listen on the loopback address");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the server listens would be lost, and the end of the run would wait for it for ever.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FolderServer() {
        {
            const std::scoped_lock lock(guard);
            ending = true;
        }
        ended.notify_all();
        server.stop();
        thread.join();
    }
    FolderServer(const FolderServer&) = delete;
    FolderServer& operator=(const FolderServer&) = delete;

    std::string Address() const { return Format("http://127.0.0.1:{}/", port); }

private:
    void Serve(const httplib::Request& in, httplib::Response& out) {
        const std::string name = in.matches[1];
        const std::string path = folder + "/" + name;
        if (name.starts_with('.') || !std::filesystem::is_regular_file(path)) return void(out.status = 404);
        auto bytes = std::make_shared<const std::string>(Files::Read(path));
        if (in.method == "HEAD" || !StallsFirst(name)) return out.set_content(*bytes, kType);
        auto sent = std::make_shared<size_t>(0);
        out.set_content_provider(bytes->size(), kType,
                                 [this, bytes, sent](size_t from, size_t, httplib::DataSink& sink) {
                                     const size_t most = bytes->size() - std::min<size_t>(bytes->size(), 1);
                                     if (*sent < most) sink.write(bytes->data() + from, most - *sent);
                                     *sent = most;
                                     std::unique_lock lock(guard);
                                     ended.wait_for(lock, kLongestStall, [this] { return ending; });
                                     return false;
                                 });
    }

    bool StallsFirst(const std::string& name) {
        const std::scoped_lock lock(guard);
        return stalls && stalled.insert(name).second;
    }

    const std::string folder;
    const bool stalls;
    std::mutex guard;
    std::condition_variable ended;
    bool ending = false;
    std::set<std::string> stalled;
    httplib::Server server;
    int port = -1;
    std::thread thread;
};

enum class Manner { Whole, Stall };

const Command kServe(
    "serve", "FOLDER SETTING [whole|stall]",
    [](Driver& driver, Arguments& in) {
        const std::string folder = in.Word();
        const std::string setting = in.Word();
        const bool stalls = !in.IsEmpty() && in.Choice<Manner>("manner") == Manner::Stall;
        if (!std::filesystem::is_directory(folder)) Fail("there is no folder {}", folder);
        auto server = std::make_shared<FolderServer>(folder, stalls);
        driver.KeepForTheRun(
            std::make_shared<Settings>(std::vector<std::pair<std::string, std::string>>{{setting, server->Address()}}));
        driver.KeepForTheRun(std::move(server));
    },
    Command::When::BeforeStart);

}  // namespace
}  // namespace qm::drive
