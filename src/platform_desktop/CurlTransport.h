#pragma once
// Event batches over HTTP(S) with libcurl, for desktop builds (the Android NDK
// has no libcurl). Needs a live CurlGlobal.
#include <memory>

#include "platform/analytics/AnalyticsTransport.h"

namespace wg {

class CurlTransport final : public AnalyticsTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    HttpResult Post(const HttpRequest& request, eng::StopToken stop) override;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;  // kept across posts so connections are reused
};

}  // namespace wg
