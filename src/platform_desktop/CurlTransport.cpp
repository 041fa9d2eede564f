/*
 * Sends one request at a time through a reused libcurl easy handle. Post builds the header list,
 * resets and refills the options, then blocks in curl_easy_perform while libcurl calls back:
 * OnHeader picks out Retry-After, DiscardBody drops the reply body and OnProgress watches the stop
 * token. Failures return early with an error text and without setting completed. Since every post
 * uses the same handle, calls on one transport must not overlap.
 */
#include "platform_desktop/CurlTransport.h"

#include <curl/curl.h>

#include <cassert>
#include <cctype>
#include <string_view>

#include "platform_desktop/CurlGlobal.h"

namespace wg {
namespace {

// The colon must directly follow the name, so "Retry-After-X: 1" does not match "retry-after". The
// casts are needed because tolower is undefined for negative char values.
bool HasNameCaseless(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line[name.size()] != ':') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

struct Exchange {
    eng::StopToken stop;
    std::string retryAfter;
};

// libcurl passes one header line per call without a terminating null, so its length is size times
// count; returning a different number would abort the transfer.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const std::string_view line(data, size * count);
    // A new status line starts the headers of another reply (after a 100 Continue).
    if (line.substr(0, 5) == "HTTP/")
        exchange.retryAfter.clear();
    else if (HasNameCaseless(line, "retry-after"))
        exchange.retryAfter = std::string(Trim(line.substr(line.find(':') + 1)));
    return size * count;
}

// Reports everything as consumed; without a write function libcurl would print the body to
// standard output.
std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// A non-zero return makes libcurl abort, so curl_easy_perform ends with an error and the post
// counts as not completed.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Exchange*>(user)->stop.StopRequested() ? 1 : 0;
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    // A failed append returns null and leaves the old list intact, so the head is replaced only on
    // success and the destructor can still free it.
    bool Add(const std::string& line) {
        curl_slist* next = curl_slist_append(list, line.c_str());
        if (next == nullptr) return false;
        list = next;
        return true;
    }
};

}  // namespace

struct CurlTransport::Handle {
    CURL* easy = nullptr;
    ~Handle() { curl_easy_cleanup(easy); }
};

CurlTransport::CurlTransport() : handle_(std::make_unique<Handle>()) {
    assert(CurlGlobal::Exists() && "construct wg::CurlGlobal in main before any transport");
    // Without libcurl every post reports "libcurl 不可用" and the events wait.
    if (CurlGlobal::IsReady()) handle_->easy = curl_easy_init();
}

CurlTransport::~CurlTransport() = default;

HttpResult CurlTransport::Post(const HttpRequest& request, eng::StopToken stop) {
    assert(request.connectTimeout.count() > 0 && request.totalTimeout.count() > 0 &&
           "give every request both time-outs: libcurl reads 0 as wait forever");
    HttpResult result;
    CURL* const easy = handle_->easy;
    if (easy == nullptr) {
        result.error = "libcurl 不可用";
        return result;
    }
    HeaderList headers;
    bool ok = true;
    for (const auto& [name, value] : request.headers) ok = ok && headers.Add(name + ": " + value);
    // Without this libcurl pauses large bodies for a "100 Continue" first.
    ok = ok && headers.Add("Expect:");
    if (!ok) {
        result.error = "请求头分配失败";
        return result;
    }
    Exchange exchange{std::move(stop), {}};
    char errorText[CURL_ERROR_SIZE] = {};
    // Clears the previous post's options but keeps open connections and the DNS cache.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
    // Time-outs must not raise SIGALRM in a process whose other threads run the game.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy this body; the request outlives the blocking call, so the pointer
    // stays valid. The explicit size on the next line lets the body hold null bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.list);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    // Progress callbacks are off by default; without this OnProgress would not run and a stop
    // request would go unnoticed during the transfer.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(easy);
    // The handle outlives the buffers it was given; clear them before they go.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    if (code != CURLE_OK) {
        // The buffer can stay empty on some failures, so the general text for the code steps in.
        result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        return result;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // A reply of 404 or 500 also counts as completed, because CURLOPT_FAILONERROR is not set;
    // judging the number is left to the caller.
    result.completed = true;
    result.status = static_cast<int>(status);
    result.retryAfter = std::move(exchange.retryAfter);
    return result;
}

}  // namespace wg
