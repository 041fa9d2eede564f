/*
 * Runs a small HTTP endpoint for tests: one thread accepts loopback connections and hands each to
 * a thread of its own, which reads one request, records it and sends a reply taken from the
 * script. Only a readable POST to /events is recorded; other requests get 404. Meanwhile the test
 * thread reads the recorded posts or waits on changed_ for more of them. mutex_ guards the script,
 * the posts, the release flag and the list of connection threads. Stop has to release held replies
 * before it joins those threads.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <utility>

namespace wgtest {
namespace {

// Longest wait of WaitForEvents and WaitForPosts. Both return as soon as the count is reached, so
// only a failing wait takes this long.
constexpr auto kArrivalBound = std::chrono::seconds(20);
// How often the acceptor looks whether the server stops.
constexpr int kAcceptPollMs = 20;
// A client that stalls mid-request is given up after this.
constexpr int kReadTimeoutSeconds = 5;
constexpr std::size_t kMaxRequestBytes = 16 * 1024 * 1024;

struct Request {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string body;

    // lowerName must already be in lower case, as ReadRequest stores the names. The first match
    // wins, and a missing header reads like an empty one.
    std::string Header(std::string_view lowerName) const {
        for (const auto& [name, value] : headers) {
            if (name == lowerName) return value;
        }
        return {};
    }
};

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Appends what one recv delivers, at most 4096 bytes. False when the client closed, the receive
// failed or timed out, or data would grow past kMaxRequestBytes; data is then unchanged.
bool ReceiveMore(int connection, std::string& data) {
    char buffer[4096];
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0 || data.size() + static_cast<std::size_t>(got) > kMaxRequestBytes) return false;
    data.append(buffer, static_cast<std::size_t>(got));
    return true;
}

// Reads one request with a Content-Length body; false on anything else.
bool ReadRequest(int connection, Request& request) {
    std::string data;
    std::size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (!ReceiveMore(connection, data)) return false;
    }
    // head is a view into data, so data must not change from here on; later bytes are appended to
    // request.body instead.
    const std::string_view head(data.data(), headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) return false;
    // In "POST /events HTTP/1.1" the spaces are at 4 and 12, so the path is the 12 - 4 - 1 = 7
    // characters from 5.
    request.method = std::string(requestLine.substr(0, firstSpace));
    request.path = std::string(requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1));
    // lineEnd is npos once the last header line is taken, or from the start when there are no
    // headers.
    while (lineEnd != std::string_view::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string_view line =
            head.substr(start, lineEnd == std::string_view::npos ? head.npos : lineEnd - start);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) return false;
        std::string name(line.substr(0, colon));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        request.headers.emplace_back(std::move(name), std::string(TrimSpaces(line.substr(colon + 1))));
    }
    const std::string lengthText = request.Header("content-length");
    std::size_t length = 0;
    // The whole text must be a number. A missing Content-Length gives an empty text, which
    // from_chars rejects, so such a request fails.
    const auto [end, error] = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
    if (error != std::errc{} || end != lengthText.data() + lengthText.size() || length > kMaxRequestBytes) return false;
    // The receive that completed the head may have brought part of the body too; the 4 skips the
    // blank line's separator.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        if (!ReceiveMore(connection, request.body)) return false;
    }
    // More bytes than declared fail the request as well.
    return request.body.size() == length;
}

void SendReply(int connection, const ServerReply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) +
                       " Reply\r\nContent-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n";
    if (!reply.retryAfter.empty()) text += "Retry-After: " + reply.retryAfter + "\r\n";
    text += "\r\n{}";
    // send may take only part of the text, so the remainder is offered again until nothing is
    // left.
    std::string_view rest = text;
    while (!rest.empty()) {
        // MSG_NOSIGNAL: a client that gave up must not end the test process.
        const ssize_t sent = send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(sent));
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads the choice back for Url().
    address.sin_port = 0;
    socklen_t size = sizeof address;
    const bool bound =
        listener_ >= 0 && bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(listener_, SOMAXCONN) == 0 && getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    port_ = bound ? ntohs(address.sin_port) : 0;
    EXPECT_GT(port_, 0) << "could not bind a loopback port";
    if (bound) acceptor_ = std::thread([this] { Accept(); });
}

void LocalHttpServer::Accept() {
    while (!stopping_) {
        // The poll times out so that stopping_ is noticed even when no client comes; a blocking
        // accept would keep Stop waiting in its join.
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, kAcceptPollMs) <= 0) continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        const std::lock_guard lock(mutex_);
        connections_.emplace_back([this, connection] { Serve(connection); });
    }
}

void LocalHttpServer::Serve(int connection) {
    const timeval timeout{kReadTimeoutSeconds, 0};
    // The limit applies to each recv, not to the request as a whole.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    Request request;
    ServerReply reply(404);
    if (ReadRequest(connection, request) && request.method == "POST" && request.path == "/events")
        reply = Record(request.Header("authorization"), request.Header("x-client-id"), request.body);
    SendReply(connection, reply);
    close(connection);
}

ServerReply LocalHttpServer::Record(std::string authorization, std::string clientId, std::string_view body) {
    ServerReply reply;
    std::unique_lock lock(mutex_);
    auto parsed = eng::json::Parse(body);
    // Stored before the reply is chosen, so posts that get a scripted error or a held reply count
    // too. A body that does not parse or lacks events becomes an empty list, which lets Events and
    // WaitForEvents look up the key in each post.
    posts_.push_back(
        {std::move(authorization), std::move(clientId),
         parsed && parsed->contains("events") ? *parsed : eng::json::Json{{"events", eng::json::Json::array()}}});
    if (!script_.empty()) {
        reply = script_.front();
        script_.pop_front();
    }
    changed_.notify_all();
    // The wait gives up mutex_ while it sleeps, so other posts still come in. Notifications for
    // new posts wake it too, but only released_ lets it go on.
    if (reply.hold) changed_.wait(lock, [&] { return released_; });
    return reply;
}

void LocalHttpServer::Script(std::vector<ServerReply> replies) {
    const std::lock_guard lock(mutex_);
    // Replaces whatever is left of an earlier script. After two scripted replies, the third post
    // gets the default 200.
    script_.assign(replies.begin(), replies.end());
}

std::vector<ReceivedPost> LocalHttpServer::Posts() const {
    const std::lock_guard lock(mutex_);
    return posts_;
}

std::vector<eng::json::Json> LocalHttpServer::Events() const {
    std::vector<eng::json::Json> events;
    // Posts() locks mutex_ itself and returns a copy, so the lock must not be held here.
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
        // Set under the lock, so that a held Record cannot miss the change between checking
        // released_ and falling asleep.
        released_ = true;
    }
    changed_.notify_all();
    stopping_ = true;
    // After this join no connection is added and no other thread uses listener_, so it can be
    // closed.
    if (acceptor_.joinable()) acceptor_.join();
    if (listener_ >= 0) {
        close(listener_);
        listener_ = -1;
    }
    // Joined outside the lock, because a connection still in Record needs mutex_ to finish. A
    // second call, such as the destructor's after an explicit Stop, finds nothing left to join.
    std::vector<std::thread> connections;
    {
        const std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    for (auto& connection : connections) connection.join();
}

}  // namespace wgtest
