#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A small blocking HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for web request tests. Each
/// connection gets one canned answer by path and is closed. It stops when destroyed, and by itself after
/// `lifetimeSeconds` so that a failing test can never leave it running.
class LoopbackServer {
public:
    /// One canned answer.
    struct Answer {
        int status = 200;
        std::string reason = "OK";
        std::string body;
        std::string contentType = "text/plain";
        std::string location;              ///< sent as a Location header when set (redirects)
        bool stall = false;                ///< never answers: holds the connection until the server stops
        int delayMilliseconds = 0;         ///< waits this long before answering
        std::vector<std::string> headers;  ///< further header lines, e.g. "Content-Encoding: gzip"
        /// Sent after the body, `repeatCount` times (counted in the Content-Length), or over and over while
        /// the client reads when `repeatCount` is 0; the answer then has no Content-Length and ends when the
        /// client leaves.
        std::string repeated;
        std::size_t repeatCount = 0;
        bool raw = false;  ///< the body and `repeated` are all that is sent: no status line, no headers
    };

    /// An answer with a status and a body.
    static Answer Reply(int status, std::string reason, std::string body,
                        std::string contentType = "text/plain");
    /// A 302 to another address or path.
    static Answer Redirect(std::string location);
    /// No answer at all, until the server stops.
    static Answer Stall();
    /// `answer`, sent only after that many milliseconds.
    static Answer Late(Answer answer, int milliseconds);
    /// A 200 whose body is `chunk` `count` times over (with its Content-Length), or without end when
    /// `count` is 0.
    static Answer Repeated(std::string chunk, std::size_t count, std::string contentType = "text/plain");

    explicit LoopbackServer(int lifetimeSeconds = 30);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Sets the answer for a path ("/feed.txt"); unknown paths get a 404 with a short body.
    void Serve(const std::string& path, Answer answer);
    /// "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;
    int port() const { return port_; }
    /// Paths requested so far, in order of arrival.
    std::vector<std::string> Requests() const;

    /// A port on 127.0.0.1 that nothing listens on (bound, then closed).
    static int ClosedPort();

private:
    void AcceptLoop(int lifetimeSeconds);
    void Handle(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
    std::vector<std::thread> handlers_;
    std::thread acceptor_;
};

}  // namespace testing_support
