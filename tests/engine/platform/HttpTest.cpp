#include "engine/platform/Ports.h"
#include "support/LoopbackServer.h"
#include "support/Shell.h"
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
    EXPECT_THAT(request.form, ElementsAre(Pair("ad", "qm://gift?id=7&x=ü"), Pair("app_name", "quellmarch")));
}

// The server answers only once the game has run a hundred frames, so a frame that waited for it would never end.
TEST_F(HttpTest, FramesGoOnWhileAServerIsSlow) {
    server.Answer("/slow", {.text = "late", .held = true});
    const auto exchange = Get(server.Address() + "/slow");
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
    const auto exchange = Get(server.Address() + "/slow", 0.3f);
    AwaitAnswer(*exchange);
    EXPECT_EQ(exchange->answer.code, 0);
    EXPECT_THAT(exchange->answer.error, HasSubstr("imed out"));
}

TEST_F(HttpTest, FailuresAreAnswersWithAReason) {
    const NonsenseServer nonsense;
    server.Answer("/broken", {.status = 500, .text = "oops"});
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
    server.Answer("/long", {.text = std::string(Http::kLongestAnswer + 1, 'x')});
    const auto exchange = Get(server.Address() + "/long");
    AwaitAnswer(*exchange);
    EXPECT_EQ(exchange->answer.error, "the answer is too long");
    EXPECT_THAT(exchange->answer.text, IsEmpty());
}

TEST_F(HttpTest, AWorldThatEndsWithARequestOnItsWayDoesNotWaitForIt) {
    server.Answer("/slow", {.held = true});
    Get(server.Address() + "/slow");
    ASSERT_TRUE(server.AwaitRequests(1));
    world.reset();
    EXPECT_FALSE(server.WasReleasedLate());
}

TEST_F(HttpTest, AServerWhoseCertificateCannotBeVerifiedIsRefused) {
    const std::string folder = files.Path();
    const ShellResult made = RunShell(Format(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout {0}/key.pem -out {0}/cert.pem",
        folder));
    ASSERT_EQ(made.exitCode, 0) << made.output;
    LoopbackServer secure(folder);
    secure.Answer("/event/", {.text = "secret"});
    const auto exchange = Get(secure.Address() + "/event/");
    AwaitAnswer(*exchange);
    EXPECT_EQ(exchange->answer.code, 0);
    EXPECT_THAT(exchange->answer.error, HasSubstr("certificate"));
    EXPECT_THAT(exchange->answer.text, IsEmpty());
}

}  // namespace
}  // namespace qm::test
