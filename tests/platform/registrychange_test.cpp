// A queue that several programs append to and one empties must lose nothing: each change is
// read and written in one step that no other program can come between.
#include "registry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::Registry;

TEST(RegistryChangeTest, ConcurrentAppendsFromManyProcessesAreAllKept)
{
    QTemporaryDir folder;
    const std::filesystem::path database = folder.path().toStdString() + "/registry.db";
    constexpr int processes = 6;
    constexpr int appends = 15;
    std::vector<pid_t> children;
    for (int p = 0; p < processes; ++p) {
        const pid_t child = ::fork();
        if (child == 0) {
            Registry registry(database);
            bool ok = registry.openKey("Software\\Orvandel\\Editor", true);
            for (int i = 0; i < appends && ok; ++i)
                ok = registry.changeString("shellfile", [&](const std::optional<std::string>& queue) {
                    return std::optional<std::string>(queue.value_or("") + "<" + std::to_string(p * 100 + i) + ">");
                });
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Registry registry(database);
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", false));
    const std::string queue = registry.readString("shellfile", "");
    std::set<std::string> seen;
    for (std::size_t at = queue.find('<'); at != std::string::npos; at = queue.find('<', at + 1))
        seen.insert(queue.substr(at + 1, queue.find('>', at) - at - 1));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(processes * appends));
}

TEST(RegistryChangeTest, TheChangeSeesTheTypedValueAndNothingLeavesItAlone)
{
    QTemporaryDir folder;
    Registry registry(folder.path().toStdString() + "/registry.db");
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Editor", true));
    registry.writeInteger("shellfile", 7);
    std::optional<std::string> seen = std::string("not called");
    EXPECT_TRUE(registry.changeString("shellfile", [&](const std::optional<std::string>& value) {
        seen = value;
        return std::nullopt;
    }));
    EXPECT_FALSE(seen.has_value()); // an integer is no string value
    EXPECT_EQ(registry.readInteger("shellfile"), 7);
    EXPECT_TRUE(registry.changeString("shellfile", [](const auto&) { return std::optional<std::string>("x"); }));
    EXPECT_EQ(registry.readString("shellfile"), "x");
    registry.closeKey();
    EXPECT_FALSE(registry.changeString("shellfile", [](const auto&) { return std::optional<std::string>("y"); }));
}


// A job of several values is written in one step: strings and integers are set, and an entry
// without a value removes one that an earlier writer left.
TEST(RegistryChangeTest, SeveralValuesAreWrittenTogether)
{
    QTemporaryDir folder;
    Registry registry(folder.path().toStdString() + "/registry.db");
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Engine", true));
    registry.writeString("processfile7", "/left/over.ovl");
    ASSERT_TRUE(registry.writeValues({{"processfile", std::string("/a.ovl")},
                                      {"processfile1", std::string("/b.ovl")},
                                      {"processfile7", std::monostate()},
                                      {"expertreview", 1}}));
    EXPECT_EQ(registry.valueNames(), (std::vector<std::string>{"expertreview", "processfile", "processfile1"}));
    EXPECT_EQ(registry.readString("processfile1", ""), "/b.ovl");
    EXPECT_EQ(registry.readInteger("expertreview", 0), 1);
}

// Values that already hold what is given are left as they are; every other one is written,
// whatever was stored under its name before (another type, a binary value, another spelling),
// and of two entries of one name the last counts.
TEST(RegistryChangeTest, OnlyChangedValuesAreWritten)
{
    QTemporaryDir folder;
    const std::string database = folder.path().toStdString() + "/registry.db";
    Registry registry(database);
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Exam", true));
    registry.writeString("same", "kept");
    registry.writeInteger("number", 7);
    registry.writeString("text", "7");
    registry.writeBinary("binary", "");
    registry.writeString("twice", "first");
    ASSERT_TRUE(registry.writeValues({{"same", std::string("kept")},
                                      {"number", std::string("7")},
                                      {"TEXT", 7},
                                      {"binary", std::monostate()},
                                      {"twice", std::string("second")},
                                      {"twice", std::string("first")},
                                      {"absent", std::monostate()}}));
    EXPECT_EQ(registry.valueNames(), (std::vector<std::string>{"number", "same", "text", "twice"}));
    EXPECT_EQ(registry.readString("same", ""), "kept");
    EXPECT_EQ(registry.readString("number", ""), "7");
    EXPECT_EQ(registry.readInteger("text", 0), 7);
    EXPECT_EQ(registry.readString("twice", ""), "first");

    // Writing the same again adds nothing to the store's log.
    const std::string log = database + "-wal";
    const auto logSize = std::filesystem::file_size(log);
    ASSERT_TRUE(registry.writeValues({{"same", std::string("kept")}, {"twice", std::string("first")}}));
    EXPECT_EQ(std::filesystem::file_size(log), logSize);
    ASSERT_TRUE(registry.writeValues({{"same", std::string("changed")}}));
    EXPECT_GT(std::filesystem::file_size(log), logSize);
}

} // namespace
