/*
 * Checks that events reach a file as one JSON line each, and that links open for web addresses and
 * are refused for other text.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/services/Analytics.h"
#include "platform/services/Links.h"
#include "tests/support/TestWorld.h"

namespace ll {
namespace {

TEST(AnalyticsFile, GetsOneLineAnEventAtOnce) {
    const TemporaryDirectory directory;
    const std::string file = directory.Path() + "/new/analytics.jsonl";
    const TestWorld test({.dataDirectory = directory.Path() + "/new"});

    Analytics::ReportEvent("two\nlines");
    // The parameter called "event" is dropped, so it cannot stand beside or replace the event's
    // own name.
    Analytics::ReportEvent("Level", {{"LevelIndex", 3}, {"IsComplete", true}, {"event", "not the name"}});
    EXPECT_EQ(ReadFile(file), R"({"event":"two\nlines"}
{"event":"Level","LevelIndex":3,"IsComplete":true}
)");

    std::filesystem::remove(file);
    // A directory under the file's name makes the next write fail, and the caller must hear of it
    // as an exception.
    std::filesystem::create_directory(file);
    EXPECT_THROW(Analytics::ReportEvent("lost"), std::runtime_error);
}

TEST(WebLinks, OnlyHttpAndHttpsAreOpened) {
    const TestWorld test;
    const Links& links = Service<Links>();
    EXPECT_TRUE(links.Open("https://example.org/a?b=c&d"));
    EXPECT_TRUE(links.Open("http://example.org"));
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b", "http://a\n"}) {
        EXPECT_FALSE(links.Open(address)) << address;
    }
}

}  // namespace
}  // namespace ll
