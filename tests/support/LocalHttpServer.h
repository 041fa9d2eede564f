#pragma once
// An analytics endpoint on this machine's loopback address for the delivery
// tests: records every post and answers from a script, then with 200.
// Plain sockets, one request per connection: Debian's compiled HTTP server
// library cannot link into a libc++ build.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/json/Json.h"

namespace wgtest {

struct ServerReply {
    ServerReply(int status = 200, std::string retryAfter = {}) : status(status), retryAfter(std::move(retryAfter)) {}
    // Answered only when the server stops: a reply past any time-out.
    static ServerReply Held() {
        ServerReply reply;
        reply.hold = true;
        return reply;
    }

    int status;
    std::string retryAfter;  // sent as the Retry-After header when not empty
    bool hold = false;
};

struct ReceivedPost {
    std::string authorization;
    std::string clientId;
    eng::json::Json body;
};

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
    void Script(std::vector<ServerReply> replies);
    std::vector<ReceivedPost> Posts() const;
    // Every event of every post, in the order received.
    std::vector<eng::json::Json> Events() const;
    // The text field `key` of each of those events.
    std::vector<std::string> EventField(const char* key) const;
    // Blocks until this many events arrived; false if they did not come within
    // a bound far beyond any delivery delay of the tests.
    bool WaitForEvents(std::size_t count);
    bool WaitForPosts(std::size_t count);
    // Releases held replies and closes the port.
    void Stop();

private:
    void Accept();
    void Serve(int connection);
    // The reply to a post of `body` with these header values; blocks while the
    // script holds it.
    ServerReply Record(std::string authorization, std::string clientId, std::string_view body);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<ServerReply> script_;
    std::vector<ReceivedPost> posts_;
    bool released_ = false;
    std::vector<std::thread> connections_;  // guarded by mutex_
};

}  // namespace wgtest
