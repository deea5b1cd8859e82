// The names and places of a web job's output: the base name, the site file's suffix, the
// remembered folder of each kind, the user list the server pages get in a run of several lists,
// and the free name a later job of a run takes.
#include "webtestnames.h"

#include <gtest/gtest.h>

namespace {

using namespace webtestnames;

TEST(WebTestNames, BaseNameDropsTheExtensionAndTheCharactersThatBreakNamesAndScripts)
{
    struct Row {
        const char* jobFile;
        const char* base;
    } rows[] = {
        {"/lists/It's, a test.ovl", "Itsatest"},
        {"/lists/a b.ovl", "ab"},
        {"/lists/say \"hi\".ovl", "sayhi"},
        {"/lists/abc", ""},           // fewer than four characters after the folder: nothing is left
        {"/lists/x.ovl", "x"},
        {"C:\\lists\\Back\\slash.ovl", "slash"}, // both separators end the folder part
        {"/lists/Unit 1.2.ovl", "Unit1.2"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(baseName(row.jobFile), row.base) << row.jobFile;
    EXPECT_EQ(cleanName("My test, v/2.htm"), "Mytestv2.htm");
}

TEST(WebTestNames, AChosenNameIsCleanedAndEndsWithTheSuffix)
{
    struct Row {
        const char* chosen;
        const char* suffix;
        const char* name;
    } rows[] = {
        {"/out/My quiz.htm", ".htm", "Myquiz.htm"},  {"/out/My quiz.html", ".htm", "Myquiz.htm"},
        {"/out/Unit 1.2", ".htm", "Unit1.2.htm"},    {"/out/It's", ".htm", "Its.htm"},
        {"/out/site.ovw", ".ovw", "site.ovw"},       {"/out/site.txt", ".ovx", "site.txt.ovx"},
        {"/out/", ".htm", ".htm"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(chosenName(row.chosen, row.suffix), row.name) << row.chosen;
}

TEST(WebTestNames, SiteFileSuffixComesFromTheConfigurationOnlyForTheCustomKind)
{
    const std::string configured = "<CustomSuffix>.ovx</CustomSuffix>";
    EXPECT_EQ(siteFileSuffix(configured, 4), ".ovx");
    EXPECT_EQ(siteFileSuffix(configured, 3), ".ovw");
    EXPECT_EQ(siteFileSuffix("<CustomSuffix></CustomSuffix>", 4), ".ovw");
    EXPECT_EQ(siteFileSuffix("", 4), ".ovw");
}

TEST(WebTestNames, RememberedFolderByTheRunsKind)
{
    struct Row {
        int createChoice, outputKind;
        RememberedFolder folder;
    } rows[] = {
        {1, 1, RememberedFolder::web},       {2, 1, RememberedFolder::activeWeb}, {3, 2, RememberedFolder::scorm},
        {4, 3, RememberedFolder::scorm},     {5, 4, RememberedFolder::scorm},     {0, 1, RememberedFolder::web},
    };
    for (const Row& row : rows)
        EXPECT_EQ(rememberedFolder(row.createChoice, row.outputKind), row.folder) << row.createChoice;
}

// In a run of web tests with server scripts only the first list carries CreateChoice 2; the
// lists queued after it carry whatever they were saved with, and still get their users.
TEST(WebTestNames, EveryListOfAServerScriptRunHandsOnItsUsers)
{
    const std::string first = "<CreateChoice>2</CreateChoice><usersLogOn>1</usersLogOn><loadUserList>1</loadUserList>";
    const std::string second = "<CreateChoice>0</CreateChoice><usersLogOn>1</usersLogOn><loadUserList>0</loadUserList>"
                               "<usrLstFileAbs>/lists/users.txt</usrLstFileAbs>";
    const std::string third = "<CreateChoice>1</CreateChoice><usersLogOn>1</usersLogOn><loadUserList>2</loadUserList>";
    EXPECT_EQ(userListReference(1, 2, first), "internal");
    EXPECT_EQ(userListReference(1, 2, second), "/lists/users.txt");
    EXPECT_EQ(userListReference(1, 2, third), "internal");

    EXPECT_EQ(userListReference(1, 1, first), "") << "a plain web test has no users";
    EXPECT_EQ(userListReference(2, 2, first), "") << "only a web test hands users on";
    EXPECT_EQ(userListReference(1, 2, "<usersLogOn>0</usersLogOn><loadUserList>1</loadUserList>"), "");
}

TEST(WebTestNames, ALaterJobOfTheRunTakesTheNextFreeName)
{
    std::set<std::string> written;
    EXPECT_EQ(freeOutputPath("/out/ab.htm", written), "/out/ab.htm");
    written = {"/out/ab.htm", "/out/ab_2.htm"};
    EXPECT_EQ(freeOutputPath("/out/ab.htm", written), "/out/ab_3.htm");
    EXPECT_EQ(freeOutputPath("/out/cd.ovw", written), "/out/cd.ovw");
    written = {"/out/Unit1.2.htm"};
    EXPECT_EQ(freeOutputPath("/out/Unit1.2.htm", written), "/out/Unit1.2_2.htm") << "the suffix goes before the extension";
}

} // namespace
