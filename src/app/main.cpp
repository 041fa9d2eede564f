#include "platform_desktop/CurlGlobal.h"

int main() {
    // Before any thread: libcurl's start-up is not thread-safe.
    const wg::CurlGlobal curl;
    return 0;
}
