/*
 * Runs small servers on the loopback address for tests of network code. One gives prepared replies
 * and can hold them, break them off or send them in chunks, and it records every request; the
 * other answers with bytes that are not HTTP. Each serves from a thread of its own, which its
 * destructor stops and joins. The test and the handlers of the first server share its state under
 * one mutex, and a condition variable tells each side of new requests and of the release.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Strings.h"
#include "support/Shell.h"

namespace qm::test {
namespace {

// Limits each wait, so a test that goes wrong fails after a while and does not hang.
constexpr auto kLongestHold = std::chrono::seconds(10);

/// A listening socket on a free loopback port.
int ListenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still zero, which lets the system choose a free one.
    // getsockname() then reads back which it was.
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, 8);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return listener;
}

}  // namespace

// `guard` covers the replies, the recorded requests and both release flags, as handlers run on the
// server's threads while the test reads and changes them.
struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::string scheme;
    std::thread thread;
    mutable std::mutex guard;
    mutable std::condition_variable changed;
    std::map<std::string, Reply> replies;
    std::vector<Request> received;
    bool released = false;
    bool releasedLate = false;

    void Handle(const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, in.get_header_value("Content-Type"), in.get_header_value("Range"), in.body};
        for (const auto& [name, field] : in.files) request.form[name] = field.content;
        std::unique_lock lock(guard);
        // Recorded before the reply is looked up or held, so AwaitRequests() also sees requests
        // without a reply and those still waiting for release.
        received.push_back(std::move(request));
        changed.notify_all();
        const auto found = replies.find(in.path);
        if (found == replies.end()) return void(out.status = 404);
        Reply& reply = found->second;
        // A HEAD request has no body to break off, so it leaves the break for the request that
        // follows.
        const bool breaks = reply.breaksAfter && in.method != "HEAD";
        // A reply that is to break is not held here but in Break(), after its first bytes have
        // gone out.
        if (reply.held && !reply.breaksAfter) AwaitRelease(lock);
        out.status = reply.status;
        if (reply.ranges && reply.status == 200) out.status = in.ranges.empty() ? 200 : 206;
        // The library cuts every answer to the range asked for; the request is the server's own, so this is sound.
        if (!reply.ranges) const_cast<httplib::Request&>(in).ranges.clear();
        // The break is taken out of the stored reply as it is used, so the next request for the
        // same path gets the whole text.
        if (breaks) return Break(out, reply, std::exchange(reply.breaksAfter, std::nullopt).value());
        if (reply.chunked) return Chunk(out, reply.text);
        out.set_content(reply.text, "application/json");
    }

    void AwaitRelease(std::unique_lock<std::mutex>& lock) {
        // The wait gives up the lock, so other requests and Release() can go on meanwhile. Once
        // released, later calls return at once.
        if (!changed.wait_for(lock, kLongestHold, [this] { return released; })) releasedLate = true;
    }

    // Announces the whole size but sends only the first `after` bytes, then returns false, which
    // makes the library drop the connection. The provider runs after Handle() has returned, so it
    // keeps copies of the text and the flag, and the shared counter lasts from one call to the
    // next.
    void Break(httplib::Response& out, const Reply& reply, size_t after) {
        auto sent = std::make_shared<size_t>(0);
        out.set_content_provider(reply.text.size(), "application/octet-stream",
                                 [this, text = reply.text, held = reply.held, after, sent](size_t offset, size_t length,
                                                                                           httplib::DataSink& sink) {
                                     // With `after` at 40, a call for 100 bytes sends 40. If 30
                                     // have gone out already, it sends 10.
                                     const size_t count = std::min(length, after - *sent);
                                     sink.write(text.data() + offset, count);
                                     *sent += count;
                                     if (*sent < after) return true;
                                     // Handle() has let go of its lock by now, so it is taken
                                     // again for the wait.
                                     std::unique_lock lock(guard);
                                     if (held) AwaitRelease(lock);
                                     return false;
                                 });
    }

    static void Chunk(httplib::Response& out, std::string text) {
        out.set_chunked_content_provider("application/octet-stream",
                                         [text = std::move(text)](size_t offset, httplib::DataSink& sink) {
                                             if (offset < text.size())
                                                 sink.write(text.data() + offset, text.size() - offset);
                                             // The offset is the one this call began with, so the
                                             // text goes out in one call and the end is marked in
                                             // the next. An empty text ends at once.
                                             if (offset >= text.size()) sink.done();
                                             return true;
                                         });
    }
};

LoopbackServer::LoopbackServer(const std::string& certificateFolder) : state(std::make_unique<State>()) {
    if (certificateFolder.empty()) {
        state->server = std::make_unique<httplib::Server>();
    } else {
        state->server = std::make_unique<httplib::SSLServer>((certificateFolder + "/cert.pem").c_str(),
                                                             (certificateFolder + "/key.pem").c_str());
    }
    httplib::Server& server = *state->server;
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) { state->Handle(in, out); };
    server.Get(".*", handle);
    server.Post(".*", handle);
    server.set_keep_alive_max_count(1);  // else stopping waits for the client to hang up
    // Bound before the thread starts, so the port is known and Address() can be used as soon as
    // the constructor returns.
    state->port = server.bind_to_any_port("127.0.0.1");
    state->scheme = certificateFolder.empty() ? "http" : "https";
    state->thread = std::thread([&server] { server.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the held replies first, as joining the thread would otherwise wait until their time
    // runs out.
    Release();
    state->server->stop();
    state->thread.join();
}

std::string LoopbackServer::Address() const { return state->scheme + "://127.0.0.1:" + std::to_string(state->port); }

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state->guard);
    state->replies[path] = std::move(reply);
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(state->guard);
    state->released = true;
    state->changed.notify_all();
}

bool LoopbackServer::WasReleasedLate() const {
    const std::scoped_lock lock(state->guard);
    return state->releasedLate;
}

std::vector<LoopbackServer::Request> LoopbackServer::Received() const {
    const std::scoped_lock lock(state->guard);
    return state->received;
}

// Returns false if fewer than `count` requests have come when the time is up. Requests received
// before the call count too.
bool LoopbackServer::AwaitRequests(size_t count) const {
    std::unique_lock lock(state->guard);
    return state->changed.wait_for(lock, kLongestHold, [&] { return state->received.size() >= count; });
}

std::string LoopbackServer::DownAddress() {
    int port = 0;
    // The port was free a moment ago and nothing listens on it once the socket is closed, so a
    // connection to it is refused.
    close(ListenOnLoopback(port));
    return "http://127.0.0.1:" + std::to_string(port);
}

std::string LoopbackServer::MakeCertificate(const std::string& folder) {
    const ShellResult made = RunShell(Format(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout {0}/key.pem -out {0}/cert.pem",
        folder));
    // An empty result means success; otherwise it is what the command printed, for the test to
    // show.
    return made.exitCode == 0 ? std::string() : made.output;
}

std::string ScrambledBytes(size_t count) {
    std::string bytes(count, '\0');
    // The bytes depend only on their index, so every call gives the same ones and a shorter string
    // is the beginning of a longer one. Index 0 gives 0 and index 1 gives 187.
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    return bytes;
}

struct NonsenseServer::State {
    int listener = -1;
    int port = 0;
    std::thread thread;

    void Serve() const {
        // The client is closed in the loop's own step, so `continue` closes it too. The loop ends
        // when accept() fails, which the destructor brings about.
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            char request[4096];
            if (read(client, request, sizeof request) <= 0) continue;
            static constexpr char kNonsense[] = "\x01\x02 zz-top \xff\xfe\r\n\r\nnot a status line\r\n";
            // The size less one leaves out the zero that ends the literal.
            if (write(client, kNonsense, sizeof kNonsense - 1) < 0) continue;
        }
    }
};

NonsenseServer::NonsenseServer() : state(std::make_unique<State>()) {
    state->listener = ListenOnLoopback(state->port);
    state->thread = std::thread([this] { state->Serve(); });
}

NonsenseServer::~NonsenseServer() {
    // On Linux this wakes a thread blocked in accept(), which closing the socket alone does not
    // do, and the join below would then wait for ever.
    shutdown(state->listener, SHUT_RDWR);
    close(state->listener);
    state->thread.join();
}

std::string NonsenseServer::Address() const { return "http://127.0.0.1:" + std::to_string(state->port); }

}  // namespace qm::test
