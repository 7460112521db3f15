/*
 * Checks the HTTP client against a loopback server that plays back prepared raw answers. Each test
 * builds a server, sends one request to its address and looks at the error text, status and body
 * that come back. Failures are expected as values in the response, not as exceptions.
 */
#include "Platform/Http/CurlHttp.h"
#include "Support/LoopbackServer.h"

using namespace std::chrono_literals;
using namespace support;

namespace {

TEST(CurlHttp, FollowsARedirectToTheBody) {
    LoopbackServer server({Answer("302 Found", "", "Location: /export"), Answer("200 OK", "1\t2\n")});
    // The body is exactly 4 bytes long, so this also shows that maxBytes is an inclusive limit.
    const auto response = platform::CurlHttp().Get({.url = server.Url(), .maxBytes = 4});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "1\t2\n");
}

TEST(CurlHttp, ABadAnswerIsAFailureWithoutABody) {
    // The second body has 101 bytes against a limit of 100; the third promises 50 and sends 9.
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
