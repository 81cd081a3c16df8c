// A real HTTP server on a free port of this machine that gives every request the same answer.
#pragma once

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

// The constructor opens the socket and starts one thread that handles connections in turn.
// Requests are recorded for the test to read while the server still runs.
class LoopbackServer {
public:
    /// With status 0 it hangs up without an answer.
    explicit LoopbackServer(int status, std::string body = {}) : _status(status), _body(std::move(body)) {
        // Keeps a proxy set in the environment from catching loopback requests. The setting
        // applies to the whole process.
        setenv("no_proxy", "*", 1);
        // The port stays 0, so the system picks a free one, and getsockname below writes it back
        // into the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(_socket, generic, size) || listen(_socket, 16) || getsockname(_socket, generic, &size)) {
            throw std::runtime_error("cannot listen on loopback");
        }
        _url = fmt::format("http://127.0.0.1:{}/picture", ntohs(address.sin_port));
        _thread = std::thread([this] {
            // The peer is closed after Serve on every path, which is the hang-up for status 0. A
            // negative result from accept ends the loop.
            for (int peer; (peer = accept(_socket, nullptr, nullptr)) >= 0; close(peer)) Serve(peer);
        });
    }

    ~LoopbackServer() {
        // The shutdown wakes the blocked accept so that the join can return. Closing comes last,
        // since the thread uses the descriptor until then.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    const std::string& Url() const { return _url; }

    std::vector<std::string> Requests() const {
        // Returns a copy made under the lock, because the server thread may be appending.
        const std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    static bool IsWhole(const std::string& request) {
        constexpr std::string_view kLength = "Content-Length: ";
        const size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos) return false;
        const size_t length = request.find(kLength);
        // Without a length header, find gives npos, which is greater than headEnd, so the head
        // alone is enough. With the head ending at 50 and a length of 10, 64 bytes are needed.
        return length > headEnd ||
               request.size() >= headEnd + 4 + std::stoul(request.substr(length + kLength.size()));
    }

    void Serve(int peer) {
        std::string request;
        char buffer[4096];
        for (ssize_t count; !IsWhole(request) && (count = read(peer, buffer, sizeof buffer)) > 0;)
            request.append(buffer, count);
        {
            const std::lock_guard lock(_mutex);
            // Recorded before the answer goes out, so a client that has its answer finds its
            // request here.
            _requests.push_back(request);
        }
        if (_status == 0) return;
        const std::string answer =
            fmt::format("HTTP/1.1 {} Test\r\nContent-Length: {}\r\n\r\n{}", _status, _body.size(), _body);
        // The flag prevents a SIGPIPE from ending the process if the client has already gone.
        send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    int _status;
    std::string _body;
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _url;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};
