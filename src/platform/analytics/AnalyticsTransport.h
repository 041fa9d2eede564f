#pragma once
// How event batches leave the device: one HTTP POST per call. libcurl serves on
// desktop; Android goes through its Java side. Implementations are called from
// the delivery thread only, one call at a time.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/StopToken.h"

namespace wg {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds totalTimeout{0};  // the whole exchange, connect included
};

struct HttpResult {
    bool completed = false;  // a reply arrived; otherwise `error` says why not
    int status = 0;          // HTTP status of the reply
    std::string retryAfter;  // the reply's Retry-After header, verbatim
    std::string error;       // for the log; must never quote request headers
};

class AnalyticsTransport {
public:
    virtual ~AnalyticsTransport() = default;
    // Returns without a reply, soon, once `stop` is requested.
    virtual HttpResult Post(const HttpRequest& request, eng::StopToken stop) = 0;
};

}  // namespace wg
