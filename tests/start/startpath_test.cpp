// The start program's own folder decides where its document is found: the folder must be right
// for Windows paths (a CD's drive) and for Linux paths alike.
#include "startpath.h"

#include <gtest/gtest.h>

namespace {

struct FolderCase {
    const char* path;
    const char* folder;
};

TEST(StartPath, TheFolderOfTheProgramsOwnPath)
{
    const FolderCase cases[] = {
        {"X:\\CD\\start.exe", "X:\\CD"},
        {"X:\\start.exe", "X:\\"},
        {"X:start.exe", "X:"},
        {"start.exe", "."},
        {"/media/cd/start", "/media/cd"},
        {"/start", "/"},
        {"/media/cd with blanks/start", "/media/cd with blanks"},
        {"X:\\CD/sub\\start.exe", "X:\\CD/sub"},
    };
    for (const FolderCase& c : cases)
        EXPECT_EQ(startpath::stripToFolder(c.path), c.folder) << c.path;
}

TEST(StartPath, TheDocumentIsTheWholeTailWithoutOnePairOfQuotes)
{
    const struct {
        std::vector<const char*> arguments;
        const char* document;
    } cases[] = {
        {{"start"}, ""},
        {{"start", "index.htm"}, "index.htm"},
        {{"start", "My", "Test.htm"}, "My Test.htm"},
        {{"start", "\"My Test.htm\""}, "My Test.htm"},
        {{"start", "\"a\"b\""}, "a\"b"},
        {{"start", "\""}, "\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(startpath::documentOf(static_cast<int>(c.arguments.size()), c.arguments.data()), c.document);
}

// The document that AUTORUN.INF names after the program, as Windows hands over the command line.
TEST(StartPath, TheCommandLineTailLeavesOutTheProgramAsWindowsDoes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"start.exe Contents.html", "Contents.html"},
        {"\"D:\\start.exe\"  \t\"My Test.htm\"", "\"My Test.htm\""},
        {"\"D:\\a b\\start.exe\"Contents.html", "Contents.html"},
        {"start.exe", ""},
        {"\"start.exe", ""},
        {"", ""},
        {"start.exe \xce\x9c\xce\xac\xce\xb8\xce\xb7\xce\xbc\xce\xb1.html", "\xce\x9c\xce\xac\xce\xb8\xce\xb7\xce\xbc\xce\xb1.html"},
    };
    for (const auto& [commandLine, tail] : cases)
        EXPECT_EQ(startpath::commandLineTail(commandLine), tail) << commandLine;
}

} // namespace
