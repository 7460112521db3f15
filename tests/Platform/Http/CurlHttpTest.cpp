#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Platform/Http/CurlHttp.h"

using namespace std::chrono_literals;

namespace {

/// Gives each connection on a loopback port the next of its canned answers, and then stays silent.
class LoopbackServer {
public:
    explicit LoopbackServer(std::vector<std::string> answers) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        listen(_socket, 4);
        _port = ntohs(address.sin_port);
        setenv("no_proxy", "127.0.0.1", 1);
        _thread = std::thread([this, answers] {
            for (const std::string& answer : answers) {
                Serve(answer);
            }
        });
    }

    ~LoopbackServer() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/sheet", _port); }

private:
    void Serve(const std::string& answer) const {
        const int client = accept(_socket, nullptr, nullptr);
        char request[4096];
        if (recv(client, request, sizeof request, 0) > 0) {
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(client);
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    std::thread _thread;
};

std::string Answer(std::string_view status, std::string_view body, std::string_view header = "Server: test") {
    return fmt::format("HTTP/1.1 {}\r\n{}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                       header, body.size(), body);
}

TEST(CurlHttp, FollowsARedirectToTheBody) {
    LoopbackServer server({Answer("302 Found", "", "Location: /export"), Answer("200 OK", "1\t2\n")});
    const auto response = platform::CurlHttp().Get({.url = server.Url(), .maxBytes = 4});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "1\t2\n");
}

TEST(CurlHttp, ABadAnswerIsAFailureWithoutABody) {
    const std::pair<std::string, std::string> cases[] = {
        {Answer("404 Not Found", "gone"), "404"},
        {Answer("200 OK", std::string(101, 'x')), "larger than 100"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short", "partial"},
        {Answer("302 Found", "", "Location: file:///etc/passwd"), "protocol"},
    };
    for (const auto& [answer, error] : cases) {
        LoopbackServer server({answer});
        const auto response = platform::CurlHttp().Get({.url = server.Url(), .maxBytes = 100});
        EXPECT_NE(response.error.find(error), std::string::npos) << response.error;
        EXPECT_EQ(response.body, "");
    }
}

TEST(CurlHttp, GivesUpOnASilentServer) {
    LoopbackServer server({});
    EXPECT_NE(platform::CurlHttp().Get({.url = server.Url(), .timeout = 50ms}).error.find("Timeout"),
              std::string::npos);
}

TEST(CurlHttp, DoesNotReadLocalFiles) {
    EXPECT_FALSE(platform::CurlHttp().Get({.url = "file:///etc/passwd"}).Succeeded());
}

}  // namespace
