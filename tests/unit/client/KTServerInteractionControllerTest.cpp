#include "platform/client/KTServerInteractionController.h"

#include <thread>

#include "tests/support/BackgroundLoop.h"
#include "tests/support/PlatformTest.h"

namespace ktr::test {
namespace {

using platform::Dictionary;
using platform::HttpAnswer;
using platform::HttpFailure;
using platform::KTJSONCommand;
using platform::KTServerInteractionController;

class EchoCommand : public KTJSONCommand {
  public:
    std::string path() const override { return "/echo"; }
    Dictionary jsonBodyDictionary() override {
        Dictionary body = KTJSONCommand::jsonBodyDictionary();
        body.set("a", 1);
        return body;
    }
};

class KTServerInteractionControllerTest : public PlatformTest {
  protected:
    KTServerInteractionControllerTest() {
        command->setScheme("https");
        command->setHost("service.example.org:8443");
        command->setUserName("person-1");
        command->setPassword("token-1");
    }

    void send() {
        sender->sendCommand(command, [this] { ++completions; });
    }
    HttpAnswer redirectedTo(const std::string& host, int status = 200) const {
        return {HttpFailure::None, status, Dictionary{{"ok", true}}, host};
    }

    std::shared_ptr<EchoCommand> command = platform::create<EchoCommand>(&EchoCommand::init);
    std::shared_ptr<KTServerInteractionController> sender = std::make_shared<KTServerInteractionController>();
    int completions = 0;
};

TEST_F(KTServerInteractionControllerTest, RequestCarriesEverything) {
    send();
    ASSERT_EQ(transport->requests.size(), 1U);
    const auto& request = transport->requests[0];
    EXPECT_EQ(request.scheme, "https");
    EXPECT_EQ(request.host, "service.example.org:8443");
    EXPECT_EQ(request.path, "/echo");
    EXPECT_EQ(request.body, R"({"a":1})");
    EXPECT_EQ(request.headers.size(), 3U);
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("accept"), "application/json");
    EXPECT_EQ(request.headers.value("authorization"), "Basic cGVyc29uLTE6dG9rZW4tMQ==");
}

TEST_F(KTServerInteractionControllerTest, WithoutUserNameOrPassword_ThereIsNoAuthorization) {
    command->setPassword("");
    send();
    command = platform::create<EchoCommand>(&EchoCommand::init);
    command->setHost("service.example.org");
    command->setPassword("token-1");
    send();
    ASSERT_EQ(transport->requests.size(), 2U);
    EXPECT_EQ(transport->requests[0].headers.value("Authorization"), std::nullopt);
    EXPECT_EQ(transport->requests[1].headers.value("Authorization"), std::nullopt);
}

TEST_F(KTServerInteractionControllerTest, CredentialsThatTheSchemeCannotCarryAreNotSent) {
    EXPECT_EQ(platform::basicAuthorization("a:b", "c"), std::nullopt);
    EXPECT_EQ(platform::basicAuthorization("a", "b\r\nX-Evil: 1"), std::nullopt);
    EXPECT_EQ(platform::basicAuthorization("a", "b:c"), "Basic YTpiOmM=");
    EXPECT_EQ(platform::basicAuthorization("\xC3\xA4", "b"), "Basic w6Q6Yg==");
}

TEST_F(KTServerInteractionControllerTest, SuccessNeedsStatus2xxAndAnObject) {
    struct Case {
        HttpAnswer answer;
        bool successful;
    };
    const Dictionary object{{"ok", true}};
    const Case cases[] = {
        {{HttpFailure::None, 200, object, {}}, true},
        {{HttpFailure::None, 204, object, {}}, true},
        {{HttpFailure::None, 299, object, {}}, true},
        {{HttpFailure::None, 200, platform::Value(platform::Value::Array{}), {}}, false},
        {{HttpFailure::None, 200, std::nullopt, {}}, false},
        {{HttpFailure::None, 200, platform::Value(nullptr), {}}, false},
        {{HttpFailure::None, 199, object, {}}, false},
        {{HttpFailure::None, 300, object, {}}, false},
        {{HttpFailure::None, 401, object, {}}, false},
        {{HttpFailure::None, 500, object, {}}, false},
        {{HttpFailure::Network, 200, object, {}}, false},
        {{HttpFailure::RedirectRefused, 200, object, {}}, false},
    };
    for (const Case& one : cases) {
        command = platform::create<EchoCommand>(&EchoCommand::init);
        command->setHost("service.example.org");
        send();
        transport->answer(one.answer);
        EXPECT_EQ(command->wasSuccessful(), one.successful) << one.answer.status;
    }
    EXPECT_EQ(completions, 12);
}

TEST_F(KTServerInteractionControllerTest, EmptyHost_FailsWithoutNetworkAndLater) {
    command->setHost("");
    send();
    EXPECT_EQ(completions, 0);
    time->runPosted();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(command->wasSuccessful());
    EXPECT_TRUE(transport->requests.empty());
}

TEST_F(KTServerInteractionControllerTest, WithoutTransport_Fails) {
    platform->httpTransport = nullptr;
    send();
    time->runPosted();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(command->wasSuccessful());
}

TEST_F(KTServerInteractionControllerTest, Redirect_IsPostedBeforeTheCompletion) {
    std::vector<std::string> heard;
    const auto token = platform->notificationCenter->addObserver(
        platform::kKTCommandRedirectedNotification, [&](const platform::Notification& notification) {
            const auto sent = std::dynamic_pointer_cast<KTJSONCommand>(notification.sender);
            heard.push_back(sent->originalHost() + " -> " + sent->redirectedHost());
            EXPECT_TRUE(sent->wasRedirected());
            EXPECT_EQ(completions, 0);
        });
    send();
    transport->answer(redirectedTo("shard.example.org:8443"));
    EXPECT_EQ(heard, std::vector<std::string>{"service.example.org:8443 -> shard.example.org:8443"});
    EXPECT_EQ(completions, 1);
}

TEST_F(KTServerInteractionControllerTest, Redirect_ToAHostThatCouldNotServeIsNotTold) {
    int heard = 0;
    const auto token = platform->notificationCenter->addObserver(platform::kKTCommandRedirectedNotification,
                                                                 [&](const auto&) { ++heard; });
    for (const int status : {401, 404, 500}) {
        command = platform::create<EchoCommand>(&EchoCommand::init);
        command->setHost("service.example.org");
        send();
        transport->answer(redirectedTo("shard.example.org", status));
        EXPECT_FALSE(command->wasRedirected());
    }
    EXPECT_EQ(heard, 0);
}

TEST_F(KTServerInteractionControllerTest, CompletionMayClearItselfAndIsReleasedOnTheMainThread) {
    struct Guard {
        std::thread::id* released;
        ~Guard() { *released = std::this_thread::get_id(); }
    };
    std::thread::id released;
    auto guard = std::make_shared<Guard>(Guard{&released});
    released = {};
    sender->sendCommand(command, [kept = guard, sent = command] { sent->setCompletionBlock(nullptr); });
    guard.reset();
    const std::weak_ptr<EchoCommand> watched = command;
    command.reset();
    std::thread answering([this] { transport->answer(Dictionary{{"ok", true}}); });
    answering.join();
    EXPECT_EQ(released, std::thread::id{});
    EXPECT_FALSE(watched.expired());
    time->runPosted();
    EXPECT_EQ(released, std::this_thread::get_id());
    EXPECT_TRUE(watched.expired());
}

TEST_F(KTServerInteractionControllerTest, LargeAnswer_IsGivenBackOnAWorkerOnceNobodyHasTheCommand) {
    const auto loop = std::make_shared<BackgroundLoop>(time->now());
    platform->mainLoop = loop;
    Dictionary many;
    for (int i = 0; i < 200; ++i) {
        many.set(std::to_string(i), i);
    }
    send();
    transport->answer(Dictionary{{"locations", many}});
    loop->runPosted();
    EXPECT_TRUE(loop->waiting.empty()) << "somebody may still ask for it";
    EXPECT_TRUE(command->jsonResponseDictionary());
    for (const bool isLarge : {false, true}) {
        command = platform::create<EchoCommand>(&EchoCommand::init);
        command->setHost("service.example.org");
        send();
        const std::weak_ptr<EchoCommand> watched = command;
        command.reset();
        transport->answer(Dictionary{{"locations", isLarge ? many : Dictionary{{"a", 1}}}});
        loop->runPosted();
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(loop->waiting.size(), isLarge ? 1U : 0U) << "a small one is not worth waking a worker";
    }
    loop->runOnThreads();
}

TEST_F(KTServerInteractionControllerTest, TransportGoesAway_CommandFailsAndNothingLeaks) {
    send();
    const std::weak_ptr<EchoCommand> watched = command;
    command.reset();
    platform->httpTransport = nullptr;
    transport.reset();
    EXPECT_EQ(completions, 1);
    time->runPosted();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace ktr::test
