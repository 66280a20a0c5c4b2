/*
 * Runs HTTP requests over libcurl on a single worker thread. start() checks the address, queues
 * the job under the mutex and wakes the worker. run() turns each queued job into a Transfer,
 * drives them all through one multi handle and passes each finished reply to its done. The multi
 * handle belongs to the worker while it runs: other threads reach it only through
 * curl_multi_wakeup. Setting stopping_ ends the loop, and the destructor joins before it cleans
 * the handle up.
 */
#include "engine/platform/http_curl_transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// One transfer in flight; the easy handle's private pointer leads back here.
struct Transfer {
    HttpRequest request;
    HttpTransport::Done done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    size_t maxBody = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // This body runs before the members are destroyed, so the error buffer and the request body
    // still exist while the handle pointing at them is cleaned up.
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The body never exceeds maxBody, so the subtraction cannot wrap. With a bound of 100 and 90
    // bytes held, a chunk of 10 fits and one of 20 sets tooLarge.
    if (n > t->maxBody - t->body.size()) {
        t->tooLarge = true;
        return 0;  // curl stops the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

bool isLoopback(const std::string& host) {
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        // The first octet decides, so the whole 127/8 block counts: 0x7f000001 shifted right by 24
        // gives 127.
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    return host == "localhost" || host == "[::1]";
}

CURLM* multiOf(void* p) {
    return static_cast<CURLM*>(p);
}

// The scheme and host of url; false when it is malformed.
bool schemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
    CURLU* parsed = curl_url();
    char* s = nullptr;
    char* h = nullptr;
    const bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                    curl_url_get(parsed, CURLUPART_SCHEME, &s, 0) == CURLUE_OK &&
                    curl_url_get(parsed, CURLUPART_HOST, &h, 0) == CURLUE_OK;
    if (ok) {
        scheme = s;
        host = h;
    }
    // Either string is still null when an earlier step failed; curl_free accepts null, so one
    // cleanup path serves both outcomes.
    curl_free(s);
    curl_free(h);
    curl_url_cleanup(parsed);
    return ok;
}

}  // namespace

// Writes why only on refusal, and why may be null. An http url passes for localhost but not for
// another host name, while ftp is refused for every host.
bool CurlHttpTransport::allowedUrl(const std::string& url, std::string* why) {
    std::string scheme, host;
    if (!schemeAndHost(url, scheme, host)) {
        if (why != nullptr) {
            *why = "malformed address";
        }
        return false;
    }
    const bool ok = scheme == "https" || (scheme == "http" && isLoopback(host));
    if (!ok && why != nullptr) {
        *why = scheme == "http" ? "plain http is allowed only for the loopback address"
                                : "unsupported scheme " + scheme;
    }
    return ok;
}

CurlHttpTransport::CurlHttpTransport(HttpTimeouts timeouts, size_t maxReplyBytes)
    : timeouts_(timeouts), maxReplyBytes_(maxReplyBytes) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The multi handle must exist before the thread starts, because run() reads it at once.
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { run(); });
}

CurlHttpTransport::~CurlHttpTransport() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // Cuts short a poll that could otherwise hold up the join for as long as a second. Jobs still
    // queued are dropped without calling done.
    curl_multi_wakeup(multiOf(multi_));
    worker_.join();
    curl_multi_cleanup(multiOf(multi_));
}

void CurlHttpTransport::start(HttpRequest request, Done done) {
    std::string why;
    // A refusal calls done here, on the caller's thread and before start() returns; the other
    // replies come from the worker.
    if (!allowedUrl(request.url, &why)) {
        HttpResponse refused;
        refused.error = why;
        done(std::move(refused));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back({std::move(request), std::move(done)});
    }
    // If the worker is not polling at this moment, its next poll returns at once, so the job does
    // not sit out the timeout.
    curl_multi_wakeup(multiOf(multi_));
}

void CurlHttpTransport::run() {
    CURLM* multi = multiOf(multi_);
    std::vector<std::unique_ptr<Transfer>> running;
    for (;;) {
        std::deque<Job> fresh;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) {
                break;
            }
            // Taking the whole queue keeps the lock short: no transfer work and no done runs under
            // it.
            fresh.swap(incoming_);
        }
        for (Job& job : fresh) {
            auto t = std::make_unique<Transfer>();
            t->request = std::move(job.request);
            t->done = std::move(job.done);
            t->maxBody = maxReplyBytes_;
            t->easy = curl_easy_init();
            CURL* e = t->easy;
            curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
            curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeouts_.connectMs);
            curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeouts_.totalMs);
            curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
            // This machine is reached directly: a proxy from the environment would see the
            // plain form values (the support password among them).
            if (std::string scheme, host;
                schemeAndHost(t->request.url, scheme, host) && isLoopback(host)) {
                curl_easy_setopt(e, CURLOPT_PROXY, "");
            }
            curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
            curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
            curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
            for (const std::string& line : t->request.headers) {
                t->headers = curl_slist_append(t->headers, line.c_str());
            }
            // No "Expect: 100-continue" round trip before a larger body.
            t->headers = curl_slist_append(t->headers, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
            if (t->request.method == HttpMethod::Post) {
                curl_easy_setopt(e, CURLOPT_POST, 1L);
                // The explicit size lets the body contain zero bytes. curl does not copy the body,
                // so it must stay in t->request until the transfer ends.
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(t->request.body.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
            } else {
                curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            }
            curl_multi_add_handle(multi, e);
            running.push_back(std::move(t));
        }

        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            HttpResponse response;
            long code = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
            response.status = code > 0 ? code : -1;
            // Tested first because curl reports the stopped transfer as a mere write error. The
            // cut-off body is discarded; other failures keep what arrived.
            if (t->tooLarge) {
                response.error = "reply longer than " + std::to_string(t->maxBody) + " bytes";
                t->body.clear();
            } else if (msg->data.result != CURLE_OK) {
                response.error =
                    t->error[0] != '\0' ? t->error : curl_easy_strerror(msg->data.result);
            } else if (code < 200 || code > 299) {
                // Redirects are not followed, so a 302 ends here as an error.
                response.error = "HTTP status " + std::to_string(code);
            }
            response.succeeded = response.error.empty();
            response.body = std::move(t->body);
            // Removing the handle invalidates msg, so its result is read before this. done is
            // moved out because erasing the Transfer would destroy it.
            curl_multi_remove_handle(multi, t->easy);
            Done done = std::move(t->done);
            std::erase_if(running, [t](const auto& r) { return r.get() == t; });
            done(std::move(response));
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // An easy handle has to leave the multi handle before ~Transfer cleans it up.
    for (auto& t : running) {
        curl_multi_remove_handle(multi, t->easy);
    }
}

}  // namespace engine
