#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {
sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int BoundPort(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
    return ntohs(address.sin_port);
}

// False once the client has gone or the server stops.
bool SendAll(int socket, const std::string& data, const std::atomic<bool>& stop) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        pollfd writable{socket, POLLOUT, 0};
        if (stop) return false;
        if (poll(&writable, 1, 50) <= 0) continue;
        const ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

LoopbackServer::Answer LoopbackServer::Reply(int status, std::string reason, std::string body,
                                             std::string contentType) {
    Answer answer;
    answer.status = status;
    answer.reason = std::move(reason);
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    return answer;
}

LoopbackServer::Answer LoopbackServer::Redirect(std::string location) {
    Answer answer = Reply(302, "Found", "");
    answer.location = std::move(location);
    return answer;
}

LoopbackServer::Answer LoopbackServer::Stall() {
    Answer answer;
    answer.stall = true;
    return answer;
}

LoopbackServer::Answer LoopbackServer::Late(Answer answer, int milliseconds) {
    answer.delayMilliseconds = milliseconds;
    return answer;
}

LoopbackServer::Answer LoopbackServer::Repeated(std::string chunk, std::size_t count,
                                                std::string contentType) {
    Answer answer = Reply(200, "OK", "", std::move(contentType));
    answer.repeated = std::move(chunk);
    answer.repeatCount = count;
    return answer;
}

LoopbackServer::LoopbackServer(int lifetimeSeconds) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address = Loopback(0);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, 16) != 0) {
        close(listener_);
        throw std::runtime_error("bind or listen failed");
    }
    port_ = BoundPort(listener_);
    acceptor_ = std::thread([this, lifetimeSeconds] { AcceptLoop(lifetimeSeconds); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    for (auto& t : handlers_) t.join();
    close(listener_);
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackServer::ClosedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    const int port = BoundPort(s);
    close(s);
    return port;
}

void LoopbackServer::AcceptLoop(int lifetimeSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(lifetimeSeconds);
    while (!stop_ && std::chrono::steady_clock::now() < end) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 50) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        handlers_.emplace_back([this, client] { Handle(client); });
    }
    stop_ = true;  // past its lifetime: stalled connections let go too
}

void LoopbackServer::Handle(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !stop_) {
        pollfd readable{client, POLLIN, 0};
        if (poll(&readable, 1, 50) <= 0) continue;
        const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const std::size_t first = request.find(' ');
    const std::size_t second = first == std::string::npos ? std::string::npos : request.find(' ', first + 1);
    const std::string path =
        second == std::string::npos ? std::string("/") : request.substr(first + 1, second - first - 1);

    Answer answer;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(path);
        auto it = answers_.find(path);
        if (it != answers_.end())
            answer = it->second;
        else
            answer = Reply(404, "Not Found", "no such file: " + path);
    }
    if (answer.stall || answer.delayMilliseconds > 0) {
        const auto answerAt =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.delayMilliseconds);
        while (!stop_ && (answer.stall || std::chrono::steady_clock::now() < answerAt))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (stop_) {
            close(client);
            return;
        }
    }
    const bool endless = !answer.repeated.empty() && answer.repeatCount == 0;
    std::string head;
    if (!answer.raw) {
        head = "HTTP/1.1 " + std::to_string(answer.status) + " " + answer.reason + "\r\n";
        head += "Content-Type: " + answer.contentType + "\r\n";
        if (!endless)
            head += "Content-Length: " +
                    std::to_string(answer.body.size() + answer.repeated.size() * answer.repeatCount) + "\r\n";
        if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
        for (const std::string& line : answer.headers) head += line + "\r\n";
        head += "Connection: close\r\n\r\n";
    }
    bool open = SendAll(client, head + answer.body, stop_);
    if (!answer.repeated.empty())
        for (std::size_t i = 0; open && (endless || i < answer.repeatCount); ++i)
            open = SendAll(client, answer.repeated, stop_);
    shutdown(client, SHUT_WR);
    close(client);
}

}  // namespace testing_support
