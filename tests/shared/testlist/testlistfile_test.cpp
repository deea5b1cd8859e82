// The test list file: what a list read from disk holds, what writing it back changes (only the
// version and the page paths) and what it must never do (lose pages, open a damaged file as an
// empty list that a later save would write over).
#include "testlistfile.h"

#include "envelope.h"
#include "filebytes.h"
#include "ovfile.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "unprivileged.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using testlistfile::Status;

std::string fixtureText()
{
    // The fixture lies on disk as plain tag text; placeFixture stores it in the form of a real
    // list file.
    return filebytes::read(testenv::testsFolder() + "shared/testlist/fixtures/geography.txt").value();
}

// The elements at the top level of a tag text, by name (values as they stand).
std::map<std::string, std::string> elements(std::string_view text)
{
    // Steps from one element to the next by jumping past its close marker, so nested elements stay
    // inside their parent's value. In "<a>1</a> <b>2</b>" the first value is found at 3 and the
    // search goes on at 8. The text must be whole, since the close marker is taken to exist, and a
    // name met twice keeps its last value.
    std::map<std::string, std::string> found;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::size_t nameEnd = text.find('>', at);
        const std::string name(text.substr(at + 1, nameEnd - at - 1));
        const std::string close = "</" + name + ">";
        const std::size_t end = text.find(close, nameEnd);
        found[name] = std::string(text.substr(nameEnd + 1, end - nameEnd - 1));
        at = end + close.size();
    }
    return found;
}

std::vector<std::string> referencesIn(const std::string& settings)
{
    return testlistfile::referencesOf(getTag(settings, "questionFiles"));
}

// Gives each test a temporary folder of its own, which QTemporaryDir removes together with the
// fixture object. The root path has no slash at its end, so tests add "/name" to it.
class TestListFile : public testing::Test {
protected:
    void SetUp() override { root = temporary.path().toStdString(); }

    // The fixture list in folder, with the three pages it names.
    std::string placeFixture(const std::string& folder)
    {
        // The pages must really exist: saving records a new absolute path only for a page it
        // finds, and leaves the reference of a missing one alone.
        for (const char* page : {"pages/rivers.ovq", "pages/mountains.ovq", "capitals.ovq"})
            make(folder + "/" + page);
        const std::string path = folder + "/geography.ovl";
        // A gtest ASSERT cannot stand in a function that returns a value, so a failed save is
        // reported here and the test goes on.
        EXPECT_TRUE(saveOvFile(fixtureText(), path));
        return path;
    }

    void make(const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(filebytes::write(path, "<ovQuestion></ovQuestion>").ok);
    }

    // Opens the envelope a saved list is kept in, so that tests compare its tag text and not the
    // stored bytes.
    static std::string storedText(const std::string& path) { return envelope::openFile(path).text; }

    QTemporaryDir temporary;
    std::string root;
};

TEST_F(TestListFile, AListWrittenBackDiffersOnlyInItsVersionAndPagePaths)
{
    const std::string path = placeFixture(root + "/Geography");
    testlistfile::Read read = testlistfile::openFile(path);
    ASSERT_EQ(read.status, Status::Ok) << read.message;
    // Empty rules tell save to keep the displayRules the list already holds, which the comparison
    // below depends on.
    ASSERT_TRUE(testlistfile::save(read.list, path, ""));

    const auto before = elements(getTag(fixtureText(), "ovTestList"));
    const auto after = elements(getTag(storedText(path), "ovTestList"));
    // Equal counts, together with finding each old name in the new text below, prove that no
    // element was added and none lost.
    ASSERT_EQ(before.size(), after.size());
    for (const auto& [name, value] : before) {
        if (name == "version") {
            // Reading sets the version to 2, whatever the file said; saving just writes it out.
            EXPECT_EQ(after.at(name), "2");
        } else if (name != "questionFiles") {
            EXPECT_EQ(after.at(name), value) << name;
        }
    }
    // Each page keeps its relative path and categories; its absolute path is where it now is.
    const auto oldReferences = referencesIn(getTag(fixtureText(), "ovTestList"));
    // questionFiles was passed over above because its absolute paths do change; here it is
    // compared reference by reference.
    const auto newReferences = referencesIn(getTag(storedText(path), "ovTestList"));
    ASSERT_EQ(newReferences.size(), 3u);
    // In the order of the references in the fixture, since the loop pairs them by index.
    const char* const places[] = {"/Geography/pages/rivers.ovq", "/Geography/pages/mountains.ovq", "/Geography/capitals.ovq"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(getTag(newReferences[i], "ovFileRel"), getTag(oldReferences[i], "ovFileRel"));
        EXPECT_EQ(getTag(newReferences[i], "Categories"), getTag(oldReferences[i], "Categories"));
        EXPECT_EQ(getTag(newReferences[i], "ovFileAbs"), root + places[i]);
    }
}

TEST_F(TestListFile, AListMovedWithItsPagesFindsThemAndRecordsTheirNewPlace)
{
    placeFixture(root + "/Geography");
    std::filesystem::create_directories(root + "/archive");
    // The list has not been saved by testlistfile since it was placed, so it holds no path into
    // this temporary folder. The pages can only be found starting from where the list now lies.
    std::filesystem::rename(root + "/Geography", root + "/archive/Geo");
    const std::string moved = root + "/archive/Geo/geography.ovl";

    testlistfile::Read read = testlistfile::openFile(moved);
    ASSERT_EQ(read.status, Status::Ok);
    // The reference is taken by non-const reference because resolving also writes the path it
    // found into ovFileAbs, as the check after the loop shows. An empty result would mean the page
    // was not found.
    for (std::string& reference : read.list.references)
        EXPECT_FALSE(testlistfile::resolveReference(reference, moved).empty()) << reference;
    EXPECT_EQ(getTag(read.list.references[0], "ovFileAbs"), root + "/archive/Geo/pages/rivers.ovq");

    ASSERT_TRUE(testlistfile::save(read.list, moved, ""));
    const auto written = referencesIn(getTag(storedText(moved), "ovTestList"));
    // The third page lies beside the list and not in its pages folder, so both places are covered.
    EXPECT_EQ(getTag(written[2], "ovFileAbs"), root + "/archive/Geo/capitals.ovq");
}

// Builds "<ovQuestionRef>" elements for pages p0 ... p(count-1).
std::string pageReferences(int count)
{
    // Numbering starts at p0 in each call, so two calls in one text give the same names twice.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<ovQuestionRef><ovFileAbs>p" + std::to_string(i) + ".ovq</ovFileAbs></ovQuestionRef>";
    return text;
}

std::vector<std::string> categoryNames(int count)
{
    // Serves both as input, through categoryElements, and as the expected result: the first 30 of
    // 32 names are exactly categoryNames(30).
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("c" + std::to_string(i));
    return names;
}

std::string categoryElements(int count)
{
    std::string text;
    for (const std::string& name : categoryNames(count))
        text += "<ovCategory>" + name + "</ovCategory>";
    return text;
}

TEST(TestListParse, ReadCases)
{
    struct Case {
        const char* name;
        std::string text;
        Status status;
        std::size_t references;
        std::vector<std::string> categories;
    };
    // The counts show what takes a place: 1003 pages give 1000, and 2 pages, an empty reference
    // and 3 more give 5, the empty one not counted.
    const Case cases[] = {
        {"an empty text is an empty list", "", Status::Ok, 0, {}},
        {"a text without ovTestList is an empty list", "<TestName>x</TestName>", Status::Ok, 0, {}},
        {"version 2 is read", "<ovTestList> <version>2</version> </ovTestList>", Status::Ok, 0, {}},
        {"version 3 is refused", "<ovTestList> <version>3</version> </ovTestList>", Status::NewerVersion, 0, {}},
        {"a blank questionFiles holds no page", "<ovTestList><questionFiles> </questionFiles></ovTestList>", Status::Ok, 0, {}},
        {"pages beyond the 1000th are not read",
         "<ovTestList><questionFiles>" + pageReferences(1003) + "</questionFiles></ovTestList>", Status::Ok, 1000, {}},
        // Regression: an empty reference used to end the list, and the pages after it were
        // dropped from the file at the next save.
        {"an empty reference does not hide the pages after it",
         "<ovTestList><questionFiles>" + pageReferences(2) + "<ovQuestionRef></ovQuestionRef>" + pageReferences(3)
             + "</questionFiles></ovTestList>",
         Status::Ok, 5, {}},
        {"categories are trimmed and blank ones take no place",
         "<ovTestList><ovCategories><ovCategory> Water </ovCategory><ovCategory>  </ovCategory>"
         "<ovCategory>Hills</ovCategory></ovCategories></ovTestList>",
         Status::Ok, 0, {"Water", "Hills"}},
        {"category text without a category element ends the reading",
         "<ovTestList><ovCategories>no categories here</ovCategories></ovTestList>", Status::Ok, 0, {}},
        {"at most 30 categories", "<ovTestList><ovCategories>" + categoryElements(32) + "</ovCategories></ovTestList>",
         Status::Ok, 0, categoryNames(30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testlistfile::Read read = testlistfile::parse(c.text);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.list.references.size(), c.references);
        EXPECT_EQ(read.list.categories, c.categories);
        // Even a list read from an empty text carries version 2 afterwards. A refused list hands
        // back no version, so its settings cannot pass for a list that was read.
        EXPECT_EQ(getTag(read.list.settingsText, "version"), c.status == Status::Ok ? "2" : "");
    }
}

TEST(TestListParse, TheReferencesAfterAnEmptyOneKeepTheirOrder)
{
    const auto read = testlistfile::parse("<ovTestList><questionFiles>" + pageReferences(1)
                                          + "<ovQuestionRef></ovQuestionRef>" + pageReferences(2) + "</questionFiles></ovTestList>");
    ASSERT_EQ(read.list.references.size(), 3u);
    // This p0 is the first page of the second call, the one right after the empty reference; index
    // 0 holds the p0 of the first call.
    EXPECT_EQ(getTag(read.list.references[1], "ovFileAbs"), "p0.ovq");
    EXPECT_EQ(getTag(read.list.references[2], "ovFileAbs"), "p1.ovq");
}

TEST_F(TestListFile, FilesThatAreNoListAreRefusedNotOpenedEmpty)
{
    const std::string damaged = root + "/damaged.ovl";
    ASSERT_TRUE(filebytes::write(damaged, "ov2!!!! this is no envelope").ok);
    EXPECT_EQ(testlistfile::openFile(damaged).status, Status::Damaged);
    EXPECT_EQ(testlistfile::openFile(root + "/missing.ovl").status, Status::Missing);
    const std::string empty = root + "/empty.ovl";
    ASSERT_TRUE(filebytes::write(empty, "").ok);
    EXPECT_EQ(testlistfile::openFile(empty).status, Status::Ok); // nothing in it to lose

    const std::string newer = root + "/newer.ovl";
    ASSERT_TRUE(saveOvFile("<ovTestList> <version>3</version> </ovTestList>", newer));
    EXPECT_EQ(testlistfile::openFile(newer).status, Status::NewerVersion);

    const std::string locked = root + "/locked.ovl";
    ASSERT_TRUE(saveOvFile("<ovTestList> <version>2</version> </ovTestList>", locked));
    using std::filesystem::perms;
    std::filesystem::permissions(locked, perms::none);
    // The temporary folder is open to its owner alone. Another user needs the execute permission
    // to reach files in it, or the folder and not the locked file would be what stops the read.
    std::filesystem::permissions(root, perms::owner_all | perms::group_exec | perms::others_exec);
    // The superuser can read a file whatever its permissions, so the check has to run without
    // those rights. The status travels as an int and is cast back for the comparison.
    const int status = testenv::runUnprivileged([&] { return static_cast<int>(testlistfile::openFile(locked).status); });
    EXPECT_EQ(status, static_cast<int>(Status::Unreadable));
}

TEST(TestListWrite, WhatWritingChanges)
{
    struct Case {
        const char* name;
        std::string settings;
        std::string rules;
        std::string expectedTestName;
        std::string expectedRules;
    };
    // "0" stands for a name never set and is replaced by the file's name without folder and
    // ending, while an empty name counts as chosen and stays. Empty rules leave "old" in place;
    // only rules given replace it.
    const Case cases[] = {
        {"an unset test name becomes the list's name", "<TestName>0</TestName><displayRules>old</displayRules>", "",
         "Rivers of Europe", "old"},
        {"an empty test name stays empty", "<TestName></TestName><displayRules>old</displayRules>", "", "", "old"},
        {"a test name stays", "<TestName>Rivers</TestName>", "", "Rivers", ""},
        {"rules given replace the stored ones", "<TestName>x</TestName><displayRules>old</displayRules>", "<dRule>new</dRule>",
         "x", "<dRule>new</dRule>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testlistfile::List list{"<version>1</version> " + c.settings, {}, {"Water"}};
        // The path serves only to give the list its name here: neither the folder nor the file has
        // to exist.
        const std::string text = testlistfile::fileText(list, "/nowhere/Rivers of Europe.ovl", c.rules);
        const std::string& settings = list.settingsText;
        // fileText also updates the settings inside the list it is given, and the text it returns
        // is those settings between the outer markers.
        EXPECT_EQ(text, "<ovTestList> " + settings + " </ovTestList>");
        EXPECT_EQ(getTag(settings, "TestName"), c.expectedTestName);
        EXPECT_EQ(getTag(settings, "displayRules"), c.expectedRules);
        EXPECT_EQ(getTag(settings, "version"), "1"); // only reading makes a list version 2
        // The categories come from the list's own vector; the settings passed in had no such
        // element.
        EXPECT_EQ(getTag(settings, "ovCategories"), "<ovCategory>Water</ovCategory>");
    }
}

TEST(TestListWrite, AMissingPageKeepsItsReferenceAsItWas)
{
    // A reference is held without its ovQuestionRef markers, which writing puts back around it.
    // The page exists nowhere, so both paths must come through unchanged, backslashes included.
    const std::string missing = "<ovFileAbs>C:\\gone\\q.ovq</ovFileAbs><ovFileRel>gone/q.ovq</ovFileRel>";
    testlistfile::List list{"<TestName>t</TestName>", {missing}, {}};
    const std::string text = testlistfile::fileText(list, "/nowhere/t.ovl", "");
    EXPECT_EQ(getTag(text, "questionFiles"), "<ovQuestionRef>" + missing + "</ovQuestionRef>");
}

TEST_F(TestListFile, AFailedWriteReportsFalseAndLeavesTheOldFile)
{
    const std::string path = root + "/kept.ovl";
    ASSERT_TRUE(saveOvFile("<ovTestList> <TestName>old</TestName> </ovTestList>", path));
    const std::string before = filebytes::read(path).value();
    using std::filesystem::perms;
    // Without write permission on the folder no file can be created or renamed in it, while read
    // and execute still let another user reach the old list.
    std::filesystem::permissions(root, perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
    testlistfile::List list{"<TestName>new</TestName>", {}, {}};
    const int saved = testenv::runUnprivileged([&] { return testlistfile::save(list, path, "") ? 1 : 0; });
    // The permissions come back before the checks, so that the old file can be read again and the
    // temporary folder removed even when a check fails.
    std::filesystem::permissions(root, perms::owner_all);
    EXPECT_EQ(saved, 0);
    // Compares the stored bytes and not the text inside, so a file that was touched at all would
    // show.
    EXPECT_EQ(filebytes::read(path).value(), before);
    // The folder is writable again, so this save fails only because its target folder does not
    // exist: save does not create one.
    EXPECT_FALSE(testlistfile::save(list, root + "/no folder/x.ovl", ""));
}

} // namespace
