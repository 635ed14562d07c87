/*
 * Sends requests to a small loopback server and checks both ways the Http port answers. Send
 * returns at once with a shared exchange that is filled in during a later frame, so those tests
 * step the world until it is done. Fetch blocks its caller and passes head and body to a sink as
 * they come, needing no frame. Failures of either kind come back as an answer with an error text,
 * its code being 0 where no HTTP status arrived.
 */
#include <atomic>
#include <thread>

#include "engine/platform/Ports.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using ::testing::Pair;
using ::testing::StartsWith;

class HttpTest : public WorldTest {
protected:
    std::shared_ptr<const HttpExchange> Get(const std::string& url, float timeoutSeconds = 15) {
        return http.Send({.url = url, .timeoutSeconds = timeoutSeconds});
    }

    /// Steps frames until the answer has come. Ten seconds of real time at most.
    void AwaitAnswer(const HttpExchange& exchange) {
        // The answer is handed over inside Step, so waiting without stepping would never see it.
        // Real time is the bound, as the number of frames needed depends on how fast the other
        // side is.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!exchange.done && std::chrono::steady_clock::now() < deadline) Step();
        EXPECT_TRUE(exchange.done) << "no answer in ten seconds";
    }

    Http& http = *Ports::Current().http;
    LoopbackServer server;
};

TEST_F(HttpTest, APostCarriesItsHeadersAndBodyAndTheAnswerComesInALaterFrame) {
    server.Answer("/event/", {.status = 200, .text = R"({"ok":true})"});
    const auto exchange = http.Send({.method = HttpRequest::Method::Post,
                                     .url = server.Address() + "/event/",
                                     .headers = {{"Content-Type", "application/json"}},
                                     .body = R"({"event":{"name":"启动"}})"});
    ASSERT_TRUE(server.AwaitRequests(1));
    EXPECT_FALSE(exchange->done);  // it came, but no frame has handed it over
    AwaitAnswer(*exchange);

    EXPECT_EQ(exchange->answer.code, 200);
    EXPECT_TRUE(exchange->answer.IsSuccess());
    EXPECT_EQ(exchange->answer.text, R"({"ok":true})");
    const LoopbackServer::Request request = server.Received().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.body, R"({"event":{"name":"启动"}})");
}

TEST_F(HttpTest, AFormSendsItsTextFields) {
    server.Answer("/form/", {});
    const auto exchange = http.Send({.method = HttpRequest::Method::Post,
                                     .url = server.Address() + "/form/",
                                     .form = {{"app_name", "quellmarch"}, {"ad", "qm://gift?id=7&x=ü"}}});
    AwaitAnswer(*exchange);
    const LoopbackServer::Request request = server.Received().at(0);
    EXPECT_THAT(request.contentType, StartsWith("multipart/form-data"));
    // The fields are compared in order of name, not of sending. The marks ?, & and = and the ü
    // arrive as they were given, unescaped.
    EXPECT_THAT(request.form, ElementsAre(Pair("ad", "qm://gift?id=7&x=ü"), Pair("app_name", "quellmarch")));
}

// The server answers only once the game has run a hundred frames, so a frame that waited for it would never end.
TEST_F(HttpTest, FramesGoOnWhileAServerIsSlow) {
    server.Answer("/slow", {.text = "late", .held = true});
    const auto exchange = Get(server.Address() + "/slow");
    // Without this the hundred frames could pass before the request had reached the server, and
    // prove nothing.
    ASSERT_TRUE(server.AwaitRequests(1));
    Step(100);
    EXPECT_FALSE(exchange->done);
    server.Release();
    AwaitAnswer(*exchange);
    EXPECT_FALSE(server.WasReleasedLate());
    EXPECT_EQ(exchange->answer.text, "late");
}

TEST_F(HttpTest, ASlowServerRunsIntoTheTimeOut) {
    server.Answer("/slow", {.held = true});
    // Nothing releases the server, so only the 0.3 seconds can end the request.
    const auto exchange = Get(server.Address() + "/slow", 0.3f);
    AwaitAnswer(*exchange);
    EXPECT_EQ(exchange->answer.code, 0);
    EXPECT_THAT(exchange->answer.error, HasSubstr("imed out"));
}

TEST_F(HttpTest, FailuresAreAnswersWithAReason) {
    const NonsenseServer nonsense;
    server.Answer("/broken", {.status = 500, .text = "oops"});
    // The first letters of the reasons are left off, so that a capital or a small one will match.
    // A server's own refusal keeps its status, 500 or 404; the other cases, such as a failed
    // connection or a scheme that is not HTTP, have none and give 0.
    const struct {
        std::string url;
        int code;
        std::string reason;
    } cases[] = {
        {LoopbackServer::DownAddress() + "/event/", 0, "onnect"},
        {nonsense.Address() + "/event/", 0, ""},
        {server.Address() + "/broken", 500, "500"},
        {server.Address() + "/missing", 404, "404"},
        {"file:///etc/hostname", 0, "rotocol"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        const auto exchange = Get(c.url, 5);
        AwaitAnswer(*exchange);
        EXPECT_EQ(exchange->answer.code, c.code) << c.url;
        EXPECT_FALSE(exchange->answer.IsSuccess()) << c.url;
        EXPECT_THAT(exchange->answer.error, HasSubstr(c.reason)) << c.url;
    }
}

TEST_F(HttpTest, AnAnswerTooLongIsRefused) {
    // One byte over the limit. The answer is dropped whole and not cut to length, so its text is
    // empty.
    server.Answer("/long", {.text = std::string(Http::kLongestAnswer + 1, 'x')});
    const auto exchange = Get(server.Address() + "/long");
    AwaitAnswer(*exchange);
    EXPECT_EQ(exchange->answer.error, "the answer is too long");
    EXPECT_THAT(exchange->answer.text, IsEmpty());
}

TEST_F(HttpTest, AWorldThatEndsWithARequestOnItsWayDoesNotWaitForIt) {
    server.Answer("/slow", {.held = true});
    // The test keeps no hold on the exchange, so the request is on its own when the world goes.
    Get(server.Address() + "/slow");
    ASSERT_TRUE(server.AwaitRequests(1));
    world.reset();
    EXPECT_FALSE(server.WasReleasedLate());
}

TEST_F(HttpTest, AServerWhoseCertificateCannotBeVerifiedIsRefused) {
    const std::string folder = files.Path();
    ASSERT_EQ(LoopbackServer::MakeCertificate(folder), "");
    // The certificate was made just now for this test, and no authority the client knows vouches
    // for it.
    LoopbackServer secure(folder);
    secure.Answer("/event/", {.text = "secret"});
    const auto exchange = Get(secure.Address() + "/event/");
    AwaitAnswer(*exchange);
    EXPECT_EQ(exchange->answer.code, 0);
    EXPECT_THAT(exchange->answer.error, HasSubstr("certificate"));
    EXPECT_THAT(exchange->answer.text, IsEmpty());
}

/// Keeps what a fetch hands over.
class Kept final : public HttpSink {
public:
    bool Begin(const HttpHead& head) override {
        heads.push_back(head);
        return true;
    }
    bool Take(std::string_view bytes) override {
        // Keeps the bytes even when it then refuses more, so a test can see how much came before
        // the end.
        body.append(bytes);
        return !refuses;
    }
    // Asked also while no bytes come, which lets a fetch end under a silent server.
    bool GoOn() override { return !stop; }

    std::vector<HttpHead> heads;
    std::string body;
    bool refuses = false;
    // Atomic because another thread sets it while the fetch is running; refuses is set beforehand
    // and needs no such care.
    std::atomic<bool> stop = false;
};

TEST_F(HttpTest, AFetchHandsOverTheBodyAsItComesAndAsksForAPart) {
    const std::string file = ScrambledBytes(3 << 20);  // longer than an answer that is kept
    const auto size = static_cast<int64_t>(file.size());
    server.Answer("/file", {.text = file, .ranges = true});
    server.Answer("/whole", {.text = file});
    // partFrom is -1 when the answer is not a part. From byte 1000 the length is that of the rest,
    // 3145728 - 1000 = 3144728, while partOf stays the whole size. HEAD reports the full length
    // but brings no body. /whole ignores the range and answers 200 from byte 0, so a caller must
    // go by the head and not by what it asked for.
    const struct {
        HttpRequest request;
        int code;
        int64_t length;
        int64_t partFrom;
        std::string body;
    } cases[] = {
        {{.url = server.Address() + "/file"}, 200, size, -1, file},
        {{.method = HttpRequest::Method::Head, .url = server.Address() + "/file"}, 200, size, -1, ""},
        {{.url = server.Address() + "/file", .fromByte = 1000}, 206, size - 1000, 1000, file.substr(1000)},
        {{.url = server.Address() + "/whole", .fromByte = 1000}, 200, size, -1, file},
    };
    for (const auto& c : cases) {
        Kept kept;
        // Returns when the fetch is over, so the sink can be read straight away.
        const HttpAnswer answer = http.Fetch(c.request, kept);
        const std::string name = c.request.url + (c.request.fromByte ? " from 1000" : "");
        EXPECT_TRUE(answer.IsSuccess()) << name << ": " << answer.error;
        EXPECT_EQ(answer.code, c.code) << name;
        EXPECT_EQ(answer.length, c.length) << name;
        EXPECT_THAT(answer.text, IsEmpty()) << name;
        ASSERT_EQ(kept.heads.size(), 1u) << name;
        EXPECT_EQ(kept.heads[0].code, c.code) << name;
        EXPECT_EQ(kept.heads[0].length, c.length) << name;
        EXPECT_EQ(kept.heads[0].partFrom, c.partFrom) << name;
        EXPECT_EQ(kept.heads[0].partOf, c.partFrom < 0 ? -1 : size) << name;
        EXPECT_EQ(kept.body.size(), c.body.size()) << name;
        // A plain comparison, as EXPECT_EQ would print both bodies, megabytes each, on a failure;
        // the sizes above give the first hint.
        EXPECT_TRUE(kept.body == c.body) << name;
    }
    const std::vector<LoopbackServer::Request> received = server.Received();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[1].method, "HEAD");
    EXPECT_EQ(received[0].range, "");
    EXPECT_EQ(received[2].range, "bytes=1000-");
}

TEST_F(HttpTest, AFetchThatFailsGivesTheSinkNothing) {
    const std::string folder = files.Path();
    ASSERT_EQ(LoopbackServer::MakeCertificate(folder), "");
    LoopbackServer secure(folder);
    secure.Answer("/file", {.text = "secret"});
    server.Answer("/broken", {.status = 500, .text = "oops"});
    const struct {
        std::string url;
        int code;
        std::string reason;
    } cases[] = {
        {LoopbackServer::DownAddress() + "/file", 0, "onnect"},
        {server.Address() + "/broken", 500, "500"},
        {server.Address() + "/missing", 404, "404"},
        {secure.Address() + "/file", 0, "certificate"},
        {"file:///etc/hostname", 0, "rotocol"},
    };
    for (const auto& c : cases) {
        Kept kept;
        const HttpAnswer answer = http.Fetch({.url = c.url, .timeoutSeconds = 5}, kept);
        EXPECT_EQ(answer.code, c.code) << c.url;
        EXPECT_THAT(answer.error, HasSubstr(c.reason)) << c.url;
        // Even the 500, which carries a body, gets neither Begin nor Take, so a sink cannot
        // mistake an error page for the file.
        EXPECT_THAT(kept.heads, IsEmpty()) << c.url;
        EXPECT_THAT(kept.body, IsEmpty()) << c.url;
    }
}

TEST_F(HttpTest, ASinkEndsAFetchWhenItSaysSoEvenWhileTheServerIsSilent) {
    server.Answer("/file", {.text = ScrambledBytes(1 << 20)});
    Kept refusing;
    refusing.refuses = true;
    EXPECT_EQ(http.Fetch({.url = server.Address() + "/file"}, refusing).error, "stopped");
    // The first piece is refused, so at most a part of the megabyte arrives.
    EXPECT_LT(refusing.body.size(), 1u << 20);

    server.Answer("/slow", {.held = true});
    Kept waiting;
    std::thread stopper([&] {
        // Two, since the count includes the request for /file above.
        EXPECT_TRUE(server.AwaitRequests(2));
        waiting.stop = true;
    });
    const auto start = std::chrono::steady_clock::now();
    const HttpAnswer answer = http.Fetch({.url = server.Address() + "/slow"}, waiting);
    // Joined before the checks, and before waiting, which the thread refers to, goes out of scope.
    stopper.join();
    EXPECT_EQ(answer.error, "stopped");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_THAT(waiting.heads, IsEmpty());
}

}  // namespace
}  // namespace qm::test
