// Requests to web servers. They are sent on a worker thread, and their answers are handed over on the main thread at
// the start of a frame, so that no frame ever waits for a server. A thread of the game's own that fetches files
// can instead fetch on itself and take the body piece by piece as it comes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct HttpRequest {
    enum class Method { Get, Post, Head };

    Method method = Method::Get;
    /// Only http and https; a certificate that cannot be verified is an error.
    std::string url;
    /// In order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The text fields of a multipart form, in order. When there are any they are sent in place of the body.
    std::vector<std::pair<std::string, std::string>> form;
    /// For a GET: only the bytes from this one on. Whether the server did so is in the answer's `HttpHead`.
    std::optional<int64_t> fromByte;
    /// The whole exchange, connection included; for `Fetch`, the connection and each wait for more of the answer.
    float timeoutSeconds = 15;
};

struct HttpAnswer {
    /// The status code; 0 when the server gave none.
    int code = 0;
    /// Why the request failed, empty for a status of 2xx.
    std::string error;
    std::string text;
    /// Of the body, as the server announced it (for a HEAD, of what a GET would bring); -1 when it did not.
    int64_t length = -1;

    bool IsSuccess() const { return error.empty(); }
};

/// What a successful answer says before its body.
struct HttpHead {
    int code = 0;
    /// Of this answer's body; -1 when the server does not say.
    int64_t length = -1;
    /// For a part of the whole (206): where it begins, and the length of the whole, -1 when the server does not say.
    int64_t partFrom = -1;
    int64_t partOf = -1;
};

/// Takes the answer of a `Fetch` on the thread that fetches. Any of these that returns false ends the exchange.
class HttpSink {
public:
    virtual ~HttpSink() = default;
    /// Once, before the body, when a successful answer's head has come.
    virtual bool Begin(const HttpHead&) { return true; }
    /// The body, piece by piece and in order.
    virtual bool Take(std::string_view bytes) = 0;
    /// Asked while the exchange goes on, at least once a second even while the server is silent.
    virtual bool GoOn() { return true; }
};

/// What becomes of one request. Both fields change on the main thread only, at once.
struct HttpExchange {
    bool done = false;
    HttpAnswer answer;
};

class Http {
public:
    virtual ~Http() = default;
    /// Returns at once. The answer comes at the start of a later frame, never within this call.
    virtual std::shared_ptr<const HttpExchange> Send(HttpRequest request) = 0;
    /// Hands the answers that have come over to their exchanges. The frame calls it.
    virtual void Deliver() = 0;
    /// Sends a request on the calling thread and returns when its answer is over, having handed the body of a
    /// successful one to the sink as it came: so the answer's `text` stays empty and no body is too long. For worker
    /// threads; any number may fetch at once. A sink that ends the exchange makes its error "stopped".
    virtual HttpAnswer Fetch(const HttpRequest& request, HttpSink& sink) = 0;

    /// The longest answer that is kept; a longer one is an error.
    static constexpr size_t kLongestAnswer = 1 << 20;  // bytes
};

}  // namespace qm
