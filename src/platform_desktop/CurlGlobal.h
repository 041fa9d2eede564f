#pragma once
// libcurl's process-wide set-up. curl_global_init is not thread-safe and must
// precede every other libcurl call, so main() makes one of these before it
// starts any thread and keeps it until every CurlTransport is gone.
namespace wg {

class CurlGlobal {
public:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    static bool Exists();
    // Whether libcurl started; false also when its start failed (logged).
    static bool IsReady();
};

}  // namespace wg
