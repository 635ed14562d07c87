/*
 * Carries out HTTP requests with libcurl in two ways. Send hands a request to one worker thread,
 * which drives them through a multi handle and puts the answers in `finished`; Deliver then moves
 * these into the exchanges on its caller's thread. Fetch runs one request on the calling thread
 * and passes the body to a sink as it comes. Both share Prepare and AnswerOf. Curl keeps pointers
 * into the Transfer, which must therefore stay at one address until its handle is gone.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "engine/core/Strings.h"
#include "engine/platform/desktop/DesktopPorts.h"

namespace qm::desktop {
namespace {

constexpr long kLongestConnect = 10'000;  // milliseconds
constexpr int kLongestPoll = 1000;        // milliseconds; a new request wakes the worker earlier

struct CurlList {
    // As a member of Transfer, the list is freed after the destructor's body has cleaned up the
    // handle that uses it.
    ~CurlList() { curl_slist_free_all(list); }
    curl_slist* list = nullptr;
};

/// One request on its way, owned by the worker thread once it has been handed over, or by the thread that fetches.
struct Transfer {
    ~Transfer() {
        curl_mime_free(mime);
        curl_easy_cleanup(easy);
    }

    HttpRequest request;
    std::shared_ptr<HttpExchange> exchange;
    /// When fetched: where the body goes, in place of `text`.
    HttpSink* sink = nullptr;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    CurlList headers;
    std::string text;
    bool tooLong = false;
    /// Whether the sink has been given the head, and whether it ended the exchange.
    bool begun = false;
    bool stopped = false;
    char error[CURL_ERROR_SIZE] = {};
};

// Gathers the body of a sent request, which curl hands over in pieces. The size is tested before
// appending, so `text` never grows beyond the limit.
size_t Keep(char* bytes, size_t, size_t count, void* to) {
    Transfer& transfer = *static_cast<Transfer*>(to);
    if (transfer.text.size() + count > Http::kLongestAnswer) {
        transfer.tooLong = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.text.append(bytes, count);
    return count;
}

long CodeOf(CURL* easy) {
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

bool IsSuccessCode(long code) { return code >= 200 && code < 300; }

// Gives -1 when the length is not known.
int64_t LengthOf(CURL* easy) {
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

/// "bytes FROM-TO/WHOLE", where WHOLE may be "*".
void ReadContentRange(CURL* easy, HttpHead& head) {
    curl_header* header = nullptr;
    if (curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return;
    long long from = -1;
    long long to = -1;
    long long whole = -1;
    if (std::sscanf(header->value, "bytes %lld-%lld/%lld", &from, &to, &whole) >= 2) {
        head.partFrom = from;
        head.partOf = whole;
    }
}

/// Gives the sink the head once, if the answer is a success. Whether the exchange goes on.
bool BeginOnce(Transfer& transfer) {
    if (std::exchange(transfer.begun, true)) return true;
    const long code = CodeOf(transfer.easy);
    // An error answer goes on without the sink hearing of it, so that the exchange can end with
    // its code.
    if (!IsSuccessCode(code)) return true;
    HttpHead head{.code = static_cast<int>(code), .length = LengthOf(transfer.easy)};
    if (code == 206) ReadContentRange(transfer.easy, head);
    transfer.stopped = !transfer.sink->Begin(head);
    return !transfer.stopped;
}

size_t Pass(char* bytes, size_t, size_t count, void* to) {
    Transfer& transfer = *static_cast<Transfer*>(to);
    if (!BeginOnce(transfer)) return CURL_WRITEFUNC_ERROR;
    if (!IsSuccessCode(CodeOf(transfer.easy))) return count;  // an error page is no part of the file
    transfer.stopped = !transfer.sink->Take(std::string_view(bytes, count));
    return transfer.stopped ? CURL_WRITEFUNC_ERROR : count;
}

// Curl calls this even while no bytes arrive, so the sink can end a fetch that is still connecting
// or has stalled. A stop noted earlier is kept.
int AskToGoOn(void* to, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    Transfer& transfer = *static_cast<Transfer*>(to);
    transfer.stopped = transfer.stopped || !transfer.sink->GoOn();
    return transfer.stopped ? 1 : 0;
}

void SetForm(Transfer& transfer) {
    transfer.mime = curl_mime_init(transfer.easy);
    for (const auto& [name, value] : transfer.request.form) {
        curl_mimepart* part = curl_mime_addpart(transfer.mime);
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, value.c_str(), value.size());
    }
    curl_easy_setopt(transfer.easy, CURLOPT_MIMEPOST, transfer.mime);
}

void SetBody(Transfer& transfer) {
    CURL* easy = transfer.easy;
    if (!transfer.request.form.empty()) return SetForm(transfer);
    // Curl keeps a pointer to the body and does not copy it, so `request` must stay in the
    // Transfer. Without the size, curl would take the body to end at its first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.request.body.c_str());
}

void SetMethod(Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    if (request.method == HttpRequest::Method::Post) SetBody(transfer);
    if (request.method == HttpRequest::Method::Head) curl_easy_setopt(transfer.easy, CURLOPT_NOBODY, 1L);
    if (request.method == HttpRequest::Method::Get && request.fromByte) {
        // A `fromByte` of 500 gives "500-", from there to the end. Curl copies the text, so the
        // temporary may go.
        curl_easy_setopt(transfer.easy, CURLOPT_RANGE, Format("{}-", *request.fromByte).c_str());
    }
}

/// A fetch may take as long as it needs, as long as the bytes keep coming.
void SetStream(Transfer& transfer, long timeout) {
    CURL* easy = transfer.easy;
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl takes whole seconds here, so 1500 ms becomes (1500 + 999) / 1000 = 2. The fetch fails
    // when it stays below 1 byte a second for that long.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, (timeout + 999) / 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Pass);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &AskToGoOn);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
}

void Prepare(Transfer& transfer) {
    CURL* easy = transfer.easy = curl_easy_init();
    const HttpRequest& request = transfer.request;
    // 0.0002 seconds would round to 0, which curl takes as no limit of its own, so the least is 1
    // ms.
    const long timeout = std::max(1L, std::lround(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals would reach the game's threads
    // A request with 30 seconds gets 10 of them to connect; one with 5 may use all 5.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, kLongestConnect));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    for (const auto& [name, value] : request.headers) {
        transfer.headers.list = curl_slist_append(transfer.headers.list, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.list);
    SetMethod(transfer);
    if (transfer.sink) return SetStream(transfer, timeout);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Keep);
}

// The reasons noted in the callbacks come first, because curl itself knows only that a callback
// ended the transfer.
std::string ErrorOf(const Transfer& transfer, CURLcode result) {
    if (transfer.stopped) return "stopped";
    if (transfer.tooLong) return "the answer is too long";
    return transfer.error[0] ? transfer.error : curl_easy_strerror(result);
}

HttpAnswer AnswerOf(Transfer& transfer, CURLcode result) {
    HttpAnswer answer;
    // An empty body never reaches Pass, so the sink gets its head here. If it declines, the answer
    // turns into a failure.
    if (result == CURLE_OK && transfer.sink && !BeginOnce(transfer)) result = CURLE_WRITE_ERROR;  // a head alone
    if (result != CURLE_OK) {
        answer.error = ErrorOf(transfer, result);
        return answer;
    }
    const long code = CodeOf(transfer.easy);
    answer.code = static_cast<int>(code);
    answer.length = LengthOf(transfer.easy);
    answer.text = std::move(transfer.text);
    // Code and length are kept beside the error, as is the text of a sent request. Redirects end
    // here too, since curl does not follow them unless told to.
    if (!IsSuccessCode(code)) answer.error = Format("the server answered {}", code);
    return answer;
}

class CurlHttp final : public Http {
public:
    CurlHttp() {
        static std::once_flag once;
        // Curl's global setup is done once for the process, however many of these objects are
        // made.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }

    ~CurlHttp() override {
        // The order matters: the wakeup cuts the poll short, the join leaves `running` to this
        // thread, and the handles leave the multi handle before either is cleaned up. Requests
        // still unfinished are dropped, and their exchanges never become done.
        stopping = true;
        curl_multi_wakeup(multi);
        if (worker.joinable()) worker.join();
        for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

    // `worker` is tested and started outside the guard, so calls to Send must not overlap.
    std::shared_ptr<const HttpExchange> Send(HttpRequest request) override {
        auto transfer = std::make_unique<Transfer>();
        transfer->exchange = std::make_shared<HttpExchange>();
        std::shared_ptr<const HttpExchange> exchange = transfer->exchange;
        transfer->request = std::move(request);
        // Most runs send nothing, so the worker starts with the first request.
        if (!worker.joinable()) worker = std::thread([this] { Work(); });
        {
            const std::scoped_lock lock(guard);
            incoming.push_back(std::move(transfer));
        }
        // This comes after the push. If the worker is not polling yet, the wakeup holds for its
        // next poll, so the request need not wait out the full second.
        curl_multi_wakeup(multi);
        return exchange;
    }

    // Blocks until the transfer ends and calls the sink on this same thread. It uses neither the
    // multi handle nor the lists shared with the worker.
    HttpAnswer Fetch(const HttpRequest& request, HttpSink& sink) override {
        Transfer transfer;
        transfer.request = request;
        transfer.sink = &sink;
        Prepare(transfer);
        return AnswerOf(transfer, curl_easy_perform(transfer.easy));
    }

    void Deliver() override {
        std::vector<std::pair<std::shared_ptr<HttpExchange>, HttpAnswer>> answers;
        {
            // Only the swap is done under the guard, so the worker is hardly held up.
            const std::scoped_lock lock(guard);
            answers.swap(finished);
        }
        for (auto& [exchange, answer] : answers) {
            exchange->answer = std::move(answer);
            exchange->done = true;
        }
    }

private:
    void Work() {
        while (!stopping) {
            TakeIncoming();
            int active = 0;
            curl_multi_perform(multi, &active);
            CollectFinished();
            // Waits for traffic, a wakeup or the time limit, after which `stopping` is looked at
            // again.
            curl_multi_poll(multi, nullptr, 0, kLongestPoll, nullptr);
        }
    }

    void TakeIncoming() {
        std::vector<std::unique_ptr<Transfer>> taken;
        {
            const std::scoped_lock lock(guard);
            taken.swap(incoming);
        }
        for (auto& transfer : taken) {
            Prepare(*transfer);
            curl_multi_add_handle(multi, transfer->easy);
            running.push_back(std::move(transfer));
        }
    }

    void CollectFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = std::ranges::find(running, message->easy_handle, [](const auto& t) { return t->easy; });
            if (found == running.end()) continue;
            // The result is read before the handle is removed, since removal makes `message`
            // invalid.
            HttpAnswer answer = AnswerOf(**found, message->data.result);
            curl_multi_remove_handle(multi, (*found)->easy);
            {
                const std::scoped_lock lock(guard);
                finished.emplace_back((*found)->exchange, std::move(answer));
            }
            // Destroys the Transfer and its curl handle, so the exchange and the answer are passed
            // on first.
            running.erase(found);
        }
    }

    CURLM* multi = nullptr;
    std::atomic<bool> stopping = false;
    std::mutex guard;
    // These two are shared with the worker, under the guard.
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<std::pair<std::shared_ptr<HttpExchange>, HttpAnswer>> finished;
    /// The worker's own.
    std::vector<std::unique_ptr<Transfer>> running;
    std::thread worker;
};

}  // namespace

std::unique_ptr<Http> MakeHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace qm::desktop
