#include "host/links/LinkPolicy.h"

#include <gtest/gtest.h>

namespace ktr::host {

namespace {

using From = LinkPolicy::From;
using Target = LinkPolicy::Target;

const From kEverybody[] = {From::Conversation, From::Outside, From::FriendPage};

TEST(LinkPolicyTest, EverythingAfterFriendIsTheHandleAsItStands) {
    for (const From from : kEverybody) {
        for (const char* handle : {"ann@harbour.example", "+44 1632 960018", "a/b?c#d", "%2B44", "(NULL)", " ", "ليلى",
                                   "https://brin.example/", "(null)x"}) {
            EXPECT_EQ(LinkPolicy::decide(std::string("wayloc://friend/") + handle, from),
                      Target(LinkPolicy::Friend{handle}));
        }
    }
}

TEST(LinkPolicyTest, NoHandleIsOnesOwnPage) {
    for (const From from : kEverybody) {
        EXPECT_EQ(LinkPolicy::decide("wayloc://friend/", from), Target(LinkPolicy::Self{}));
        EXPECT_EQ(LinkPolicy::decide("wayloc://friend/(null)", from), Target(LinkPolicy::Self{}));
    }
}

TEST(LinkPolicyTest, TheListIsTheListAlone) {
    EXPECT_EQ(LinkPolicy::decide("wayloc://friends/", From::Conversation), Target(LinkPolicy::Friends{}));
    EXPECT_EQ(LinkPolicy::decide("wayloc://friends", From::Outside), Target(LinkPolicy::Friends{}));
    EXPECT_EQ(LinkPolicy::decide("wayloc://friends/ann", From::Outside), Target(LinkPolicy::Refused{}));
    EXPECT_EQ(LinkPolicy::decide("wayloc://friendship/ann", From::Outside), Target(LinkPolicy::Refused{}));
    EXPECT_EQ(LinkPolicy::decide("wayloc://hide/", From::Outside), Target(LinkPolicy::Refused{}));
    EXPECT_EQ(LinkPolicy::decide("wayloc:friend/ann", From::Outside), Target(LinkPolicy::Refused{}));
}

TEST(LinkPolicyTest, SchemeAndHostHaveNoCase_AHandleHas) {
    EXPECT_EQ(LinkPolicy::decide("WAYLOC://Friend/Ann@Harbour.example", From::Outside),
              Target(LinkPolicy::Friend{"Ann@Harbour.example"}));
    EXPECT_EQ(LinkPolicy::decide("Wayloc://FRIENDS/", From::Outside), Target(LinkPolicy::Friends{}));
}

TEST(LinkPolicyTest, SecurePagesAreTheDesktopsMatter) {
    for (const From from : kEverybody) {
        EXPECT_EQ(LinkPolicy::decide("https://brin.example/a?b=c#d", from),
                  Target(LinkPolicy::Elsewhere{"https://brin.example/a?b=c#d"}));
    }
}

TEST(LinkPolicyTest, NothingElseIsOpened) {
    for (const From from : kEverybody) {
        for (const char* url : {"",
                                "http://brin.example/",
                                "file:///etc/passwd",
                                "javascript:alert(1)",
                                "ftp://brin.example/",
                                "data:text/html,hello",
                                "vnd.example:x",
                                "https://",
                                "https:///path",
                                "https:brin.example",
                                "https://ann:secret@brin.example/",
                                "https://ann@brin.example/",
                                " https://brin.example/",
                                "brin.example",
                                "ssh://brin.example",
                                "smb://brin.example/x",
                                "sms:+441632960018",
                                "-help",
                                "https://brin.example/\nx",
                                "wayloc://friend/ann\r\nx",
                                "https://brin.example/\x7F",
                                "https://brin.exa mple/"}) {
            EXPECT_EQ(LinkPolicy::decide(url, from), Target(LinkPolicy::Refused{})) << url;
        }
    }
}

TEST(LinkPolicyTest, PlacesNumbersAndAddressesAreOfTheFriendsPageAlone) {
    for (const char* url : {"geo:50.2104,-3.12", "tel:+441632960018", "mailto:ann@harbour.example", "GEO:1,2"}) {
        EXPECT_EQ(LinkPolicy::decide(url, From::Conversation), Target(LinkPolicy::Refused{})) << url;
        EXPECT_EQ(LinkPolicy::decide(url, From::Outside), Target(LinkPolicy::Refused{})) << url;
        EXPECT_EQ(LinkPolicy::decide(url, From::FriendPage), Target(LinkPolicy::Elsewhere{url}));
    }
}

TEST(LinkPolicyTest, TooLongOrNoText_IsRefused) {
    const std::string longest = "wayloc://friend/" + std::string(LinkPolicy::kLongest - 16, 'a');
    EXPECT_NE(LinkPolicy::decide(longest, From::Outside), Target(LinkPolicy::Refused{}));
    EXPECT_EQ(LinkPolicy::decide(longest + 'a', From::Outside), Target(LinkPolicy::Refused{}));
    EXPECT_EQ(LinkPolicy::decide("wayloc://friend/\xC3", From::Outside), Target(LinkPolicy::Refused{}));
    EXPECT_EQ(LinkPolicy::decide(std::string("wayloc://friend/a\0b", 19), From::Outside),
              Target(LinkPolicy::Refused{}));
}

}  // namespace

}  // namespace ktr::host
