// Requests to web servers. They are sent on a worker thread, and their answers are handed over on the main thread at
// the start of a frame, so that no frame ever waits for a server.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qm {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    /// Only http and https; a certificate that cannot be verified is an error.
    std::string url;
    /// In order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The text fields of a multipart form, in order. When there are any they are sent in place of the body.
    std::vector<std::pair<std::string, std::string>> form;
    /// The whole exchange, connection included.
    float timeoutSeconds = 15;
};

struct HttpAnswer {
    /// The status code; 0 when the server gave none.
    int code = 0;
    /// Why the request failed, empty for a status of 2xx.
    std::string error;
    std::string text;

    bool IsSuccess() const { return error.empty(); }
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

    /// The longest answer that is kept; a longer one is an error.
    static constexpr size_t kLongestAnswer = 1 << 20;  // bytes
};

}  // namespace qm
