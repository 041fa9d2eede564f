/*
 * Tracks in two flags whether the set-up object exists and whether libcurl started, so that
 * clean-up runs only after a successful start.
 */
#include "platform_desktop/CurlGlobal.h"

#include <curl/curl.h>

#include <cassert>

#include "engine/core/Log.h"

namespace wg {
namespace {

// Becomes true even if libcurl fails to start, so Exists and IsReady can differ.
bool live = false;
bool ready = false;

}  // namespace

CurlGlobal::CurlGlobal() {
    assert(!live && "make one CurlGlobal, in main, before any thread starts");
    live = true;
    ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) eng::Log::Error("网络库初始化失败: {}", "curl_global_init");
}

CurlGlobal::~CurlGlobal() {
    if (ready) curl_global_cleanup();
    live = false;
    ready = false;
}

bool CurlGlobal::Exists() { return live; }

bool CurlGlobal::IsReady() { return ready; }

}  // namespace wg
