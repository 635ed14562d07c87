// A real web server on the loopback address, for tests of what the game sends: it records each request and answers
// each path as it is told, at once or when the test lets it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qm::test {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
        /// The fields of a multipart form, by name.
        std::map<std::string, std::string> form;
    };
    struct Reply {
        int status = 200;
        std::string text;
        /// Waits for `Release` before answering, for ten seconds at most.
        bool held = false;
    };

    /// With a folder that holds cert.pem and key.pem it speaks HTTPS.
    explicit LoopbackServer(const std::string& certificateFolder = "");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:PORT" or "https://...", without a slash at the end.
    std::string Address() const;
    /// Every GET and POST below this path; any other path is answered 404.
    void Answer(const std::string& path, Reply reply);
    /// Lets the held answers go.
    void Release();
    /// Whether a held answer went because the ten seconds ran out.
    bool WasReleasedLate() const;
    std::vector<Request> Received() const;
    /// Waits, ten seconds at most, until so many requests have come.
    bool AwaitRequests(size_t count) const;

    /// An address at which nothing listens.
    static std::string DownAddress();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Answers anything with bytes that are no HTTP, then hangs up.
class NonsenseServer {
public:
    NonsenseServer();
    ~NonsenseServer();
    NonsenseServer(const NonsenseServer&) = delete;
    NonsenseServer& operator=(const NonsenseServer&) = delete;

    std::string Address() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace qm::test
