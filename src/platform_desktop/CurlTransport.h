#pragma once
// Event batches over HTTP(S) with libcurl, for desktop builds (the Android NDK
// has no libcurl). The first transport made initialises libcurl for the whole
// process: construct one on the main thread before any delivery thread runs.
#include <memory>

#include "platform/analytics/AnalyticsTransport.h"

namespace wg {

class CurlTransport final : public AnalyticsTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    HttpResult Post(const HttpRequest& request, std::stop_token stop) override;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;  // kept across posts so connections are reused
};

}  // namespace wg
