#include "linux/configuration/ConfigurationReader.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/TemporaryFolder.h"

namespace ktr::test {

using linux_::Configuration;
using linux_::ConfigurationReader;

class ConfigurationReaderTest : public ::testing::Test {
  protected:
    static Configuration good(const std::string& text) {
        const auto read = ConfigurationReader::readText(text, "/etc/ktr/config.json");
        const auto* error = std::get_if<ConfigurationReader::Error>(&read);
        EXPECT_EQ(error, nullptr) << (error != nullptr ? error->text : "");
        return error != nullptr ? Configuration() : std::get<Configuration>(read);
    }
    static std::string errorOf(const std::string& text) {
        const auto read = ConfigurationReader::readText(text, "/etc/ktr/config.json");
        const auto* error = std::get_if<ConfigurationReader::Error>(&read);
        return error != nullptr ? withoutPlace(error->text) : "no error";
    }
    /// "config.json:1:15: $.a" without its line and column, which others test.
    static std::string withoutPlace(const std::string& line) {
        return std::regex_replace(line, std::regex(R"(:1:\d+: )"), ": ");
    }
};

TEST_F(ConfigurationReaderTest, MissingFile_IsAnEmptyConfiguration) {
    const TemporaryFolder folder;
    const auto read = ConfigurationReader::readFile(folder.path() / "none.json");
    ASSERT_TRUE(std::holds_alternative<Configuration>(read));
    EXPECT_EQ(std::get<Configuration>(read), Configuration());
    EXPECT_EQ(Configuration().positions.source, Configuration::Positions::Source::GeoClue);
}

TEST_F(ConfigurationReaderTest, EveryMember_IsRead) {
    const Configuration read = good(R"({
        "account": {"personId": "1000", "userName": "ann", "host": "localhost:8443", "domains": ["a.example", "b.example"],
                    "tokenFile": "secret/token"},
        "certificates": ["ca.pem", "/abs/ca.pem"], "contacts": ["people"], "language": "en-GB", "geographicCountry": "GB",
        "restrictions": {"friendLocationRestricted": true, "friendLocationAllowed": false},
        "positions": {"source": "track", "file": "walk.gpx", "host": "gps.example", "port": 2948}, "future": 1})");
    ASSERT_TRUE(read.account.has_value());
    EXPECT_EQ(read.account->personId, "1000");
    EXPECT_EQ(read.account->userName, "ann");
    EXPECT_EQ(read.account->host, "localhost:8443");
    EXPECT_EQ(read.account->domains, (std::vector<std::string>{"a.example", "b.example"}));
    EXPECT_EQ(read.account->tokenFile, "/etc/ktr/secret/token");
    EXPECT_EQ(read.contacts, std::vector<std::string>{"/etc/ktr/people"});
    EXPECT_EQ(read.certificates, (std::vector<std::string>{"/etc/ktr/ca.pem", "/abs/ca.pem"}));
    EXPECT_EQ(read.language, "en-GB");
    EXPECT_EQ(read.geographicCountry, "GB");
    EXPECT_TRUE(read.friendLocationRestricted);
    EXPECT_FALSE(read.friendLocationAllowed);
    EXPECT_EQ(read.positions.source, Configuration::Positions::Source::Track);
    EXPECT_EQ(read.positions.file, "/etc/ktr/walk.gpx");
    EXPECT_EQ(read.positions.gpsdHost, "gps.example");
    EXPECT_EQ(read.positions.gpsdPort, 2948);
}

TEST_F(ConfigurationReaderTest, Maps_AreRead) {
    const Configuration::Maps read = good(R"({"maps": {"sources": [
        {"file": "region.mbtiles"}, {"file": "/maps/photos.mbtiles", "attribution": "© Somebody"},
        {"url": "https://tiles.example:8443/base/{z}/{x}/{y}.png?key=a", "attribution": "© Others", "coarsest": 2, "finest": 17}],
        "datum": "gcj02", "cacheMegabytes": 5}})")
                                         .maps;
    ASSERT_EQ(read.sources.size(), 3U);
    EXPECT_EQ(read.sources[0].file, "/etc/ktr/region.mbtiles");
    EXPECT_FALSE(read.sources[0].attribution.has_value());
    EXPECT_EQ(read.sources[1].file, "/maps/photos.mbtiles");
    EXPECT_EQ(read.sources[1].attribution, "© Somebody");
    EXPECT_TRUE(read.sources[2].file.empty());
    EXPECT_EQ(read.sources[2].url, "https://tiles.example:8443/base/{z}/{x}/{y}.png?key=a");
    EXPECT_EQ(read.sources[2].coarsest, 2);
    EXPECT_EQ(read.sources[2].finest, 17);
    EXPECT_EQ(read.datum, Configuration::Maps::Datum::Gcj02);
    EXPECT_EQ(read.cacheMegabytes, 5);
    EXPECT_EQ(good("{}").maps, Configuration::Maps());
    EXPECT_TRUE(Configuration().maps.sources.empty());
}

TEST_F(ConfigurationReaderTest, Maps_ErrorsNameThePlace) {
    const std::string start = "/etc/ktr/config.json: $.maps.";
    const auto source = [](const std::string& members) {
        return errorOf(R"({"maps": {"sources": [{"file": "a.mbtiles"}, {)" + members + "}]}}");
    };
    EXPECT_EQ(source(""), start + "sources[1].file: expected either a file or a url");
    EXPECT_EQ(source(R"("file": "a", "url": "https://a.example/{z}/{x}/{y}", "attribution": "b")"),
              start + "sources[1].file: expected either a file or a url");
    EXPECT_EQ(source(R"("url": "https://a.example/{z}/{x}/{y}")"),
              start + "sources[1].attribution: expected what the owner of the tiles wants to be shown, found nothing");
    for (const std::string url :
         {"http://a.example/{z}/{x}/{y}", "https://a.example/{z}/{x}", "https://a.example/{z}/{x}/{y}/{y}",
          "https://{x}.example/{z}/{y}", "https:///{z}/{x}/{y}", "https://me:secret@a.example/{z}/{x}/{y}", "{z}{x}{y}",
          "file:///{z}/{x}/{y}", "https://a.example/{z}/{x}/{y}#a"}) {
        EXPECT_EQ(source(R"("attribution": "b", "url": ")" + url + "\""),
                  start + "sources[1].url: expected an https address with {z}, {x} and {y} in its path, found \"" +
                      url + "\"");
    }
    EXPECT_EQ(errorOf(R"({"maps": {"sources": {}}})"), start + "sources: expected a list, found an object");
    EXPECT_EQ(errorOf(R"({"maps": {"sources": [1]}})"), start + "sources[0]: expected an object, found a number");
    EXPECT_EQ(errorOf(R"({"maps": {"datum": "here"}})"),
              start + "datum: expected one of \"wgs84\", \"gcj02\", found \"here\"");
    EXPECT_EQ(errorOf(R"({"maps": {"cacheMegabytes": 0}})"),
              start + "cacheMegabytes: expected a whole number from 1 to 100000");
    EXPECT_EQ(source(R"("url": "https://a.example/{z}/{x}/{y}", "attribution": "b", "coarsest": 9, "finest": 3)"),
              start + "sources[1].finest: expected a whole number from 9 to 24");
}

TEST_F(ConfigurationReaderTest, Errors_NameFileAndPlace) {
    const std::string file = "/etc/ktr/config.json";
    EXPECT_EQ(errorOf(R"({"account": {"personId": 7}})"),
              file + ": $.account.personId: expected a string, found a number");
    EXPECT_EQ(errorOf(R"({"account": {}})"),
              file + ": $.account.personId: expected the person identifier that the service knows, found nothing");
    EXPECT_EQ(errorOf(R"({"account": {"personId": "a:b"}})"),
              file + ": $.account.personId: expected a text without \":\"");
    EXPECT_EQ(errorOf(R"({"account": {"personId": "a", "domains": ["x", 3]}})"),
              file + ": $.account.domains[1]: expected a string, found a number");
    EXPECT_EQ(
        errorOf(R"({"positions": {"source": "stars"}})"),
        file + ": $.positions.source: expected one of \"geoclue\", \"gpsd\", \"track\", \"none\", found \"stars\"");
    EXPECT_EQ(errorOf(R"({"positions": {"port": 70000}})"),
              file + ": $.positions.port: expected a whole number from 1 to 65535");
    EXPECT_EQ(errorOf(R"({"restrictions": {"friendLocationAllowed": "no"}})"),
              file + ": $.restrictions.friendLocationAllowed: expected true or false, found a string");
    EXPECT_EQ(errorOf("{\n  \"account\": }").rfind(file + ":2:", 0), 0U);
    EXPECT_EQ(errorOf("[]"), file + ": $: expected an object, found a list");
}

TEST_F(ConfigurationReaderTest, Host_IsANameWithAPortAndNothingElse) {
    for (const char* host : {"friends.example", "localhost:1", "127.0.0.1:65535", "[::1]:8443", "[::1]"}) {
        EXPECT_EQ(good(R"({"account": {"personId": "a", "host": ")" + std::string(host) + "\"}}").account->host, host);
    }
    for (const char* host :
         {"https://friends.example", "friends.example/path", "user@friends.example",
          "friends.example:", "friends.example:0", "friends.example:65536", "friends.example:8x", ":80", "a b"}) {
        EXPECT_NE(
            errorOf(R"({"account": {"personId": "a", "host": ")" + std::string(host) + "\"}}").find("$.account.host"),
            std::string::npos)
            << host;
    }
}

}  // namespace ktr::test
