// A real web server on the loopback address, for tests of what the game sends: it records each request and answers
// each path as it is told, at once or when the test lets it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        /// The byte range asked for, as in "bytes=100-".
        std::string range;
        std::string body;
        /// The fields of a multipart form, by name.
        std::map<std::string, std::string> form;
    };
    struct Reply {
        int status = 200;
        std::string text;
        /// Waits for `Release` before answering, for ten seconds at most; with `breaksAfter`, before hanging up.
        bool held = false;
        /// Answers a byte range with that part of the text alone (206), as a file server does, and otherwise the whole.
        bool ranges = false;
        /// The first answer with a body on this path sends only so many bytes of it, having announced them all,
        /// and hangs up: a connection that breaks.
        std::optional<size_t> breaksAfter;
        /// Sends the text in chunks, without saying how long it is.
        bool chunked = false;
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
    /// Writes cert.pem and key.pem into the folder: a certificate for 127.0.0.1 that nobody vouches for. Empty when
    /// that worked, else what went wrong.
    static std::string MakeCertificate(const std::string& folder);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Bytes that repeat nowhere near as often as a block, to be served as a file.
std::string ScrambledBytes(size_t count);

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
