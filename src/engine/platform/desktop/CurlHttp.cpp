#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/core/Strings.h"
#include "engine/platform/desktop/DesktopPorts.h"

namespace qm::desktop {
namespace {

constexpr long kLongestConnect = 10'000;  // milliseconds
constexpr int kLongestPoll = 1000;        // milliseconds; a new request wakes the worker earlier

struct CurlList {
    ~CurlList() { curl_slist_free_all(list); }
    curl_slist* list = nullptr;
};

/// One request on its way, owned by the worker thread once it has been handed over.
struct Transfer {
    ~Transfer() {
        curl_mime_free(mime);
        curl_easy_cleanup(easy);
    }

    HttpRequest request;
    std::shared_ptr<HttpExchange> exchange;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    CurlList headers;
    std::string text;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};
};

size_t Keep(char* bytes, size_t, size_t count, void* to) {
    Transfer& transfer = *static_cast<Transfer*>(to);
    if (transfer.text.size() + count > Http::kLongestAnswer) {
        transfer.tooLong = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.text.append(bytes, count);
    return count;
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
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.request.body.c_str());
}

void Prepare(Transfer& transfer) {
    CURL* easy = transfer.easy = curl_easy_init();
    const HttpRequest& request = transfer.request;
    const long timeout = std::max(1L, std::lround(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals would reach the game's threads
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, kLongestConnect));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Keep);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    for (const auto& [name, value] : request.headers) {
        transfer.headers.list = curl_slist_append(transfer.headers.list, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.list);
    if (request.method == HttpRequest::Method::Post) SetBody(transfer);
}

HttpAnswer AnswerOf(Transfer& transfer, CURLcode result) {
    HttpAnswer answer;
    if (result != CURLE_OK) {
        answer.error = transfer.tooLong    ? "the answer is too long"
                       : transfer.error[0] ? transfer.error
                                           : curl_easy_strerror(result);
        return answer;
    }
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    answer.code = static_cast<int>(code);
    answer.text = std::move(transfer.text);
    if (code < 200 || code >= 300) answer.error = Format("the server answered {}", code);
    return answer;
}

class CurlHttp final : public Http {
public:
    CurlHttp() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }

    ~CurlHttp() override {
        stopping = true;
        curl_multi_wakeup(multi);
        if (worker.joinable()) worker.join();
        for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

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
        curl_multi_wakeup(multi);
        return exchange;
    }

    void Deliver() override {
        std::vector<std::pair<std::shared_ptr<HttpExchange>, HttpAnswer>> answers;
        {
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
            HttpAnswer answer = AnswerOf(**found, message->data.result);
            curl_multi_remove_handle(multi, (*found)->easy);
            {
                const std::scoped_lock lock(guard);
                finished.emplace_back((*found)->exchange, std::move(answer));
            }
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
