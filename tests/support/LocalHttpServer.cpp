#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace wgtest {
namespace {

constexpr auto kArrivalBound = std::chrono::seconds(20);

}  // namespace

LocalHttpServer::LocalHttpServer() {
    server_.Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    });
    // One request per connection: a kept-alive connection would hold Stop() until
    // the server's keep-alive time-out.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    EXPECT_GT(port_, 0) << "could not bind a loopback port";
    thread_ = std::thread([this] {
        server_.listen_after_bind();
        listenReturned_ = true;
    });
    // This cpp-httplib has no readiness wait; it is running within moments of bind.
    while (port_ > 0 && !server_.is_running() && !listenReturned_) std::this_thread::yield();
}

void LocalHttpServer::Script(std::vector<ServerReply> replies) {
    const std::lock_guard lock(mutex_);
    script_.assign(replies.begin(), replies.end());
}

std::vector<ReceivedPost> LocalHttpServer::Posts() const {
    const std::lock_guard lock(mutex_);
    return posts_;
}

std::vector<eng::json::Json> LocalHttpServer::Events() const {
    std::vector<eng::json::Json> events;
    for (const auto& post : Posts()) {
        for (const auto& event : post.body.at("events")) events.push_back(event);
    }
    return events;
}

std::vector<std::string> LocalHttpServer::EventField(const char* key) const {
    std::vector<std::string> values;
    for (const auto& event : Events()) values.push_back(event.at(key).get<std::string>());
    return values;
}

bool LocalHttpServer::WaitForEvents(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kArrivalBound, [&] {
        std::size_t events = 0;
        for (const auto& post : posts_) events += post.body.at("events").size();
        return events >= count;
    });
}

bool LocalHttpServer::WaitForPosts(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kArrivalBound, [&] { return posts_.size() >= count; });
}

void LocalHttpServer::Stop() {
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
    server_.stop();
    if (thread_.joinable())
        thread_.join();
}

void LocalHttpServer::Handle(const httplib::Request& request, httplib::Response& response) {
    ServerReply reply;
    {
        std::unique_lock lock(mutex_);
        auto body = eng::json::Parse(request.body);
        posts_.push_back({request.get_header_value("Authorization"),
                          request.get_header_value("X-Client-Id"),
                          body && body->contains("events") ? *body : eng::json::Json{{"events", eng::json::Json::array()}}});
        if (!script_.empty()) {
            reply = script_.front();
            script_.pop_front();
        }
        changed_.notify_all();
        if (reply.hold)
            changed_.wait(lock, [&] { return released_; });
    }
    response.status = reply.status;
    if (!reply.retryAfter.empty())
        response.set_header("Retry-After", reply.retryAfter);
    response.set_content("{}", "application/json");
}

}  // namespace wgtest
