/*
 * Plays a web server for tests over a real TCP socket, with a thread that takes one connection
 * after another and sends each a text made beforehand, usually by Answer. Connections are served
 * in order of arrival, so the order of requests decides who gets which answer.
 */
#pragma once

#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

/// Gives each connection on a loopback port the next of its canned answers, and then stays silent.
class LoopbackServer {
public:
    explicit LoopbackServer(std::vector<std::string> answers) {
        // The port is left at zero, so the system picks a free one, and getsockname reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        listen(_socket, 4);
        _port = ntohs(address.sin_port);
        // Keeps HTTP clients that heed proxy variables from going through a proxy. It is set
        // before the thread starts, as changing the environment is not thread-safe.
        setenv("no_proxy", "127.0.0.1", 1);
        _thread = std::thread([this, answers] {
            for (const std::string& answer : answers) {
                Serve(answer);
            }
        });
    }

    ~LoopbackServer() {
        // Wakes an accept that still waits because fewer connections came than there are answers;
        // without this the join would hang.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string Host() const { return fmt::format("http://127.0.0.1:{}", _port); }
    std::string Url() const { return Host() + "/sheet"; }

private:
    void Serve(const std::string& answer) const {
        const int client = accept(_socket, nullptr, nullptr);
        char request[4096];
        // One read is enough, since the request's content does not matter. A client that closes
        // without sending still uses up an answer.
        if (recv(client, request, sizeof request, 0) > 0) {
            // With the flag, a client that has hung up causes an error return and not a SIGPIPE,
            // which would end the test program.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(client);
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    std::thread _thread;
};

inline std::string Answer(std::string_view status, std::string_view body,
                          std::string_view header = "Server: test") {
    return fmt::format("HTTP/1.1 {}\r\n{}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                       header, body.size(), body);
}

}  // namespace support
