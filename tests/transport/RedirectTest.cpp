// Where redirects lead, and that nobody who is not allowed to hears a byte.
#include "platform/client/KTServerInteractionController.h"
#include "tests/transport/TransportTest.h"

namespace ktr::test {
namespace {

using platform::HttpAnswer;
using platform::HttpFailure;

constexpr int kKinds[] = {301, 302, 303, 307, 308};

class RedirectTest : public TransportTest {
  protected:
    static TestServer::Behaviour redirecting(int status, const std::string& location) {
        return answering(status, "Location: " + location + "\r\n", "moved");
    }
    static void expectCommand(const TestServer& heard) {
        ASSERT_EQ(heard.requests().size(), 1U);
        const auto sent = heard.requests()[0];
        EXPECT_EQ(sent.body, R"({"private":"body-1"})");
        EXPECT_NE(sent.head.find("Authorization: Basic c2VjcmV0\r\n"), std::string::npos);
        EXPECT_NE(sent.head.find("X-Custom: custom-1\r\n"), std::string::npos);
        EXPECT_NE(sent.head.find("Host: 127.0.0.1:" + std::to_string(heard.port()) + "\r\n"), std::string::npos);
    }
};

TEST_F(RedirectTest, EveryKindToEveryForeignTarget_IsRefusedAndTheCanaryHearsNothing) {
    TestServer canary(tls(), gladly());
    TestServer plain({}, gladly());
    const std::string secure = std::to_string(canary.port());
    const std::string open = std::to_string(plain.port());
    const std::string targets[] = {
        "https://localhost:" + secure + "/",
        "https://LOCALHOST:" + secure + "/qloxservice/friends/va/getlocations",
        "https://127.0.0.1:" + secure + "/",
        "https://2130706433:" + secure + "/",
        "//127.0.0.1:" + secure + "/",
        "//localhost:" + secure,
        "https:\\\\127.0.0.1:" + secure + "/",
        "https://user:pass@127.0.0.1:" + secure + "/",
        "https://localhost@127.0.0.1:" + secure + "/",
        "https://127.0.0.1:" + secure + "#@localhost",
        "https://localhost.:" + secure + "/",
        "HTTPS://127.0.0.1:" + secure + "/",
        "http://localhost:" + open + "/",
        "http://127.0.0.1:" + open + "/",
        "ws://127.0.0.1:" + open + "/",
        "ftp://127.0.0.1:" + open + "/",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "data:application/json,{}",
        "https://",
        "https:///path",
        "https://exa mple/",
        "https://[::1:" + secure,
        "",
    };
    const auto next = std::make_shared<std::pair<int, std::string>>();
    serve([next](QSslSocket& socket, const auto&) { redirecting(next->first, next->second)(socket, {}); });
    std::size_t asked = 0;
    for (const int kind : kKinds) {
        for (const std::string& target : targets) {
            // The server reads it only while a command waits for its answer.
            *next = {kind, target};
            const HttpAnswer answer = ask();
            EXPECT_EQ(answer.failure, HttpFailure::RedirectRefused) << kind << " " << target;
            EXPECT_EQ(answer.redirectedHost, std::nullopt);
            EXPECT_EQ(server->posts(), ++asked) << kind << " " << target;
        }
    }
    EXPECT_EQ(canary.connections(), 0);
    EXPECT_EQ(canary.received(), "");
    EXPECT_EQ(plain.connections(), 0);
    EXPECT_EQ(plain.received(), "");
}

TEST_F(RedirectTest, RefusedRedirect_IsNotRemembered) {
    TestServer canary(tls(), gladly());
    serve(redirecting(308, canary.url("/")));
    int heard = 0;
    const auto token = platform->notificationCenter->addObserver(platform::kKTCommandRedirectedNotification,
                                                                 [&](const auto&) { ++heard; });
    platform->httpTransport = std::make_shared<linux_::QtHttpTransport>([this] { return settings; });
    struct Command : platform::KTJSONCommand {
        std::string path() const override { return "/x"; }
    };
    const auto sent = std::make_shared<Command>();
    sent->setScheme("https");
    sent->setHost(server->host());
    std::promise<void> done;
    platform::KTServerInteractionController().sendCommand(sent, [&done] { done.set_value(); });
    done.get_future().wait();
    EXPECT_FALSE(sent->wasSuccessful());
    EXPECT_FALSE(sent->wasRedirected());
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(canary.connections(), 0);
    platform->httpTransport = nullptr;
}

TEST_F(RedirectTest, AllowedHost_GetsTheWholeCommandOnce) {
    for (const int kind : kKinds) {
        TestServer shard(tls(), answering(200, "", R"({"shard":true})"));
        const std::string host = "127.0.0.1:" + std::to_string(shard.port());
        settings.domains = {{host}};
        serve(redirecting(kind, "https://" + host + "/elsewhere"));
        const HttpAnswer answer = ask();
        if (kind == 307 || kind == 308) {
            EXPECT_EQ(answer.failure, HttpFailure::None) << kind;
            EXPECT_EQ(answer.redirectedHost, host);
            ASSERT_TRUE(answer.json);
            expectCommand(shard);
        } else {
            EXPECT_EQ(answer.failure, HttpFailure::RedirectRefused) << kind;
            EXPECT_EQ(shard.connections(), 0) << kind;
        }
        EXPECT_EQ(server->posts(), 1U);
    }
}

TEST_F(RedirectTest, WithinTheOrigin_IsFollowedWithoutANewHost) {
    serve([](QSslSocket& socket, const TestServer::Request& request) {
        if (request.head.starts_with("POST /qlox")) {
            answerWith(socket, 307, "Location: /other?x=1#fragment\r\n", "");
        } else {
            answerWith(socket, 200, "", "{}");
        }
    });
    const HttpAnswer answer = ask();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.redirectedHost, std::nullopt);
    ASSERT_EQ(server->requests().size(), 2U);
    EXPECT_TRUE(server->requests()[1].head.starts_with("POST /other?x=1 HTTP/1.1"));
}

TEST_F(RedirectTest, FiveHopsAreFollowedAndTheSixthIsNot) {
    for (const int hops : {5, 6}) {
        const auto left = std::make_shared<int>(hops);
        serve([left](QSslSocket& socket, const auto&) {
            if ((*left)-- > 0) {
                answerWith(socket, 308, "Location: /again\r\n", "");
            } else {
                answerWith(socket, 200, "", "{}");
            }
        });
        EXPECT_EQ(ask().failure, hops == 5 ? HttpFailure::None : HttpFailure::RedirectRefused);
        EXPECT_EQ(server->posts(), 6U);
    }
}

TEST_F(RedirectTest, AllowedHostThatRedirectsAbroad_IsRefusedThere) {
    TestServer canary(tls(), gladly());
    TestServer shard(tls(), redirecting(307, canary.url("/")));
    const std::string host = "127.0.0.1:" + std::to_string(shard.port());
    settings.domains = {{host}};
    serve(redirecting(307, "https://" + host + "/"));
    const HttpAnswer answer = ask();
    EXPECT_EQ(answer.failure, HttpFailure::RedirectRefused);
    EXPECT_EQ(answer.redirectedHost, host);
    EXPECT_EQ(canary.connections(), 0);
}

TEST_F(RedirectTest, ThereAndBack_IsNoNewHost) {
    std::string back;
    TestServer shard(
        tls(), [&back](QSslSocket& socket, const auto&) { answerWith(socket, 307, "Location: " + back + "\r\n", ""); });
    const std::string host = "127.0.0.1:" + std::to_string(shard.port());
    settings.domains = {{host}};
    const auto first = std::make_shared<bool>(true);
    serve([=](QSslSocket& socket, const auto&) {
        if (std::exchange(*first, false)) {
            answerWith(socket, 307, "Location: https://" + host + "/\r\n", "");
        } else {
            answerWith(socket, 200, "", "{}");
        }
    });
    back = server->url("/");
    const HttpAnswer answer = ask();
    EXPECT_EQ(answer.failure, HttpFailure::None);
    EXPECT_EQ(answer.redirectedHost, std::nullopt);
}

TEST_F(RedirectTest, AllowedHostWithABadCertificate_HearsNothing) {
    TestServer shard(tls("foreign"), gladly());
    const std::string host = "127.0.0.1:" + std::to_string(shard.port());
    settings.domains = {{host}};
    serve(redirecting(307, "https://" + host + "/"));
    const HttpAnswer answer = ask();
    EXPECT_EQ(answer.failure, HttpFailure::Tls);
    EXPECT_EQ(answer.redirectedHost, host);
    EXPECT_EQ(shard.received(), "");
}

TEST_F(RedirectTest, DeadlineCountsOverAllHops) {
    serve([](QSslSocket& socket, const auto&) { answerWith(socket, 308, "Location: /again\r\n", ""); });
    TestServer silent(tls(), nullptr);
    const std::string host = "127.0.0.1:" + std::to_string(silent.port());
    settings.domains = {{host}};
    serve(redirecting(307, "https://" + host + "/"));
    auto one = request();
    one.deadline = 0.5;
    EXPECT_EQ(ask(one).failure, HttpFailure::Timeout);
}

TEST_F(RedirectTest, ProxyAndOtherStatusesAreNotFollowed) {
    TestServer canary(tls(), gladly());
    for (const int status : {300, 304, 305, 306, 200, 401, 503}) {
        serve(redirecting(status, canary.url("/")));
        ask();
    }
    EXPECT_EQ(canary.connections(), 0);
}

}  // namespace
}  // namespace ktr::test
