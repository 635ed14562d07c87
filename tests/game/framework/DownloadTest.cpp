/*
 * Runs real Download workers against a server on the same machine and checks the bytes on disk,
 * the requests sent and the state each download ends in. The server is told per path how to
 * answer: whole, in ranges, cut off, held back or without a length. Each test starts a download,
 * waits for its worker to end, and then compares the target file with the bytes that were served.
 * The finish callback arrives on the worker's thread, so what it writes is atomic.
 */
#include <thread>

#include "engine/core/Files.h"
#include "game/framework/Download.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using namespace std::chrono_literals;

/// Waits, so long at most, until the condition holds.
bool Await(const std::function<bool()>& condition, std::chrono::milliseconds longest = 10s) {
    // The steady clock is used because a change of the system time cannot move the deadline.
    const auto deadline = std::chrono::steady_clock::now() + longest;
    while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
    // The condition is asked once more, so one that came true during the last sleep still counts.
    return condition();
}

class DownloadTest : public WorldTest {
protected:
    std::unique_ptr<Download> Start(bool resume, const std::string& address) {
        // The callback captures the fixture, so a download must be gone before the fixture is. The
        // tests ensure this by holding each one in a local variable.
        return std::make_unique<Download>(address, target, resume, [this] {
            ++called;
            calledOnMain = std::this_thread::get_id() == main;
        });
    }
    std::unique_ptr<Download> Start(bool resume) { return Start(resume, server.Address() + "/file"); }
    static void AwaitEnd(const Download& download) {
        // A failed ASSERT_TRUE leaves only this helper, so the calling test still runs its
        // remaining checks.
        ASSERT_TRUE(Await([&] { return !download.IsRunning(); })) << "the download did not end";
    }
    // A missing file and an empty one both read as "", so the tests cannot tell them apart through
    // this.
    std::string Held() const { return Files::Exists(target) ? Files::Read(target) : ""; }

    // The length sets the expected progress: 70,000 of 200,000 bytes is 0.35, and 50,000 is 0.25.
    const std::string file = ScrambledBytes(200'000);
    const std::string target = files / "file.bin";
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> called = 0;
    std::atomic<bool> calledOnMain = false;
    LoopbackServer server;
};

TEST_F(DownloadTest, ADownloadThatIsCutOffResumesToTheRightBytes) {
    server.Answer("/file", {.text = file, .ranges = true, .breaksAfter = 70'000});
    const auto cut = Start(false);
    AwaitEnd(*cut);
    EXPECT_FALSE(cut->IsDone());
    EXPECT_THAT(cut->Error(), Not(IsEmpty()));
    EXPECT_EQ(cut->Received(), 70'000);
    EXPECT_FLOAT_EQ(cut->Progress(), 0.35f);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(Held() == file.substr(0, 70'000));

    // The second download gets the same target, where the first 70,000 bytes still lie, and should
    // ask only for the rest.
    const auto resumed = Start(true);
    AwaitEnd(*resumed);
    EXPECT_TRUE(resumed->IsDone()) << resumed->Error();
    EXPECT_EQ(resumed->Error(), "");
    EXPECT_EQ(resumed->Progress(), 1.f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(calledOnMain);
    EXPECT_EQ(Held().size(), file.size());
    EXPECT_TRUE(Held() == file);
    const std::vector<LoopbackServer::Request> asked = server.Received();
    // Each of the two downloads sends two requests, so index 3 is the GET of the resumed one.
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].method, "HEAD");
    EXPECT_EQ(asked[3].method, "GET");
    EXPECT_EQ(asked[3].range, "bytes=70000-");
}

TEST_F(DownloadTest, WhateverTheFileHeldBeforeItEndsWithTheServersBytes) {
    // Each case puts something else in the target first. A server without ranges sends the whole
    // file although 70,000 bytes were skipped in the request, so the old bytes must be replaced
    // and not added to. A file of 200,100 bytes cannot be a beginning of one with 200,000, so it
    // is fetched from 0. A file that is already complete needs no GET.
    const struct {
        const char* name;
        std::string before;
        bool ranges;
        bool resume;
        /// The range of the GET; none when there is none.
        const char* range;
    } cases[] = {
        {"the first part", file.substr(0, 70'000), true, true, "bytes=70000-"},
        {"a server that sends the whole", std::string(70'000, 'x'), false, true, "bytes=70000-"},
        {"a longer file", std::string(file.size() + 100, 'x'), true, true, "bytes=0-"},
        {"no resuming", std::string(70'000, 'x'), true, false, "bytes=0-"},
        {"the whole file", file, true, true, nullptr},
    };
    for (const auto& c : cases) {
        Files::Write(target, c.before);
        server.Answer("/file", {.text = file, .ranges = c.ranges});
        // The server keeps its list of requests over all cases, so each case counts from what was
        // there before: two more with a GET, one more without.
        const size_t asked = server.Received().size();
        const int calls = called;
        const auto download = Start(c.resume);
        AwaitEnd(*download);
        EXPECT_TRUE(download->IsDone()) << c.name << ": " << download->Error();
        EXPECT_EQ(called, calls + 1) << c.name;
        EXPECT_EQ(Held().size(), file.size()) << c.name;
        EXPECT_TRUE(Held() == file) << c.name;
        const std::vector<LoopbackServer::Request> received = server.Received();
        ASSERT_EQ(received.size(), asked + (c.range ? 2 : 1)) << c.name;
        if (c.range) EXPECT_EQ(received.back().range, c.range) << c.name;
    }
}

TEST_F(DownloadTest, AStopEndsTheWorkerAtOnceAndKeepsWhatCame) {
    // The answer is held open after 50,000 bytes, so the download cannot end by itself and only
    // the stop can end it.
    server.Answer("/file", {.text = file, .held = true, .ranges = true, .breaksAfter = 50'000});
    const auto download = Start(false);
    // Waiting for the exact count puts the stop at a moment when no more bytes are coming, which
    // makes the length of the file predictable.
    ASSERT_TRUE(Await([&] { return download->Received() == 50'000; }));
    download->SetIsStop(true);
    ASSERT_TRUE(Await([&] { return !download->IsRunning(); }, 3s)) << "the server still holds the answer";
    EXPECT_EQ(download->Error(), "stopped");
    EXPECT_FALSE(download->IsDone());
    EXPECT_FLOAT_EQ(download->Progress(), 0.25f);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(Held() == file.substr(0, 50'000));

    // One that is dropped while it waits for the server ends with it.
    server.Answer("/silent", {.text = file, .held = true});
    auto dropped = Start(true, server.Address() + "/silent");
    // The first download made two requests, so the third is the one the dropped download is
    // waiting on.
    ASSERT_TRUE(server.AwaitRequests(3));
    const auto before = std::chrono::steady_clock::now();
    // Destroying the download has to end its worker too. The time limit shows that it does not
    // wait for the server's answer.
    dropped.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 3s);
    EXPECT_FALSE(server.WasReleasedLate());
}

TEST_F(DownloadTest, ADownloadNeedsAKnownLengthAndAServerItCanVerify) {
    const std::string folder = files / "certificate";
    Files::MakeFolder(folder);
    ASSERT_EQ(LoopbackServer::MakeCertificate(folder), "");
    LoopbackServer secure(folder);
    secure.Answer("/file", {.text = file, .ranges = true});
    server.Answer("/chunked", {.text = file, .chunked = true});
    // Each reason is only a part of the message. "onnect" lacks its first letter so that it
    // matches with a capital or a small one.
    const struct {
        std::string address;
        std::string reason;
    } cases[] = {
        {server.Address() + "/missing", "the server answered 404"},
        {server.Address() + "/chunked", "the server does not say how long the file is"},
        {secure.Address() + "/file", "certificate"},
        {LoopbackServer::DownAddress() + "/file", "onnect"},
    };
    for (const auto& c : cases) {
        const auto download = Start(false, c.address);
        AwaitEnd(*download);
        EXPECT_FALSE(download->IsDone()) << c.address;
        EXPECT_THAT(download->Error(), HasSubstr(c.reason)) << c.address;
        EXPECT_EQ(download->Progress(), 0.f) << c.address;
        EXPECT_THAT(Held(), IsEmpty()) << c.address;
    }
    // The target lies in a folder that does not exist, so the failure comes from the file and not
    // from the server. No callback is given, as none should be called.
    const auto nowhere =
        std::make_unique<Download>(server.Address() + "/file", files / "no/such/folder", false, nullptr);
    AwaitEnd(*nowhere);
    EXPECT_THAT(nowhere->Error(), HasSubstr("cannot open"));
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace qm::test
