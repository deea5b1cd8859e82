// A copy of a web test or package (cp -r of an output folder) in a folder the engine did not make:
// it is known by its control page or manifest, which carry the engine's generator tag, and it
// gives way to a new output only when every file it holds is one that the new output has too, and
// the author agrees after being told every file. Whatever the names of an author's own files, they
// keep the folder the author's, and nothing in it is removed.
#include "copiedoutput.h"
#include "outputfolder.h"
#include "stagedoutput.h"

#include "filebytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

constexpr const char* copiedGenerator = "<meta name=\"generator\" content=\"Orvandel Engine 1.0\">";

// A web test's resources: the control page, a page with its script, control images, the style
// sheet and media under the names the engine gave them.
const std::map<std::string, std::string> copiedWebTest{
    {"control.htm", std::string("<html><head>") + copiedGenerator + "</head><body><img src=\"buttons/next0.gif\">"
                        "<script>ovShowPage('question', 'q0.htm'); document.write(location.href);</script></body></html>"},
    {"q0.htm", std::string("<html><head>") + copiedGenerator + "</head><body><img src=\"rn0.jpg\"></body></html>"},
    {"q0.htm.js", std::string("ovPageArrived('q0.htm', '<html><head>") + copiedGenerator + "</head></html>');"},
    {"buttons/next0.gif", "GIF89a"},
    {"buttons/help0.gif", "GIF89a"},
    {"style.css", "body {}"},
    {"rn0.jpg", "jpeg"},
};

// A SCORM package folder: the manifest names its start page beside it.
const std::map<std::string, std::string> copiedPackage{
    {"imsmanifest.xml", "<?xml version=\"1.0\"?><manifest><resources><resource href=\"Content/index.html\">"
                        "<file href=\"Content/index.html\"/><file href=\"Content/q0.htm\"/></resource></resources>"
                        "</manifest>"},
    {"imscp_rootv1p1p2.xsd", "<xsd/>"},
    {"Content/index.html", std::string("<html><head>") + copiedGenerator + "</head></html>"},
    {"Content/q0.htm", std::string("<html><head>") + copiedGenerator + "</head></html>"},
};

// The new output holds the copy's files and more: a test that has grown by a question.
std::map<std::string, std::string> grown(std::map<std::string, std::string> files, const std::string& folder)
{
    files[folder + "q1.htm"] = std::string("<html><head>") + copiedGenerator + "</head></html>";
    return files;
}

class CopiedOutput : public testing::Test {
protected:
    std::string parent() const { return dir.path().toStdString() + "/"; }
    std::string folder() const { return parent() + "copy"; }

    static void write(const std::string& top, const std::map<std::string, std::string>& files)
    {
        for (const auto& [name, bytes] : files) {
            fs::create_directories(fs::path(top + "/" + name).parent_path());
            ASSERT_TRUE(filebytes::write(top + "/" + name, bytes).ok);
        }
    }

    static std::vector<std::string> names(const std::map<std::string, std::string>& files)
    {
        std::vector<std::string> listed;
        for (const auto& [name, bytes] : files)
            listed.push_back(name);
        return listed;
    }

    static std::vector<std::string> filesIn(const std::string& top)
    {
        return copiedoutput::files(top).value_or(std::vector<std::string>{"(unreadable)"});
    }

    // The new output made where the engine makes it beside a copy: in a folder it made ready.
    std::string made(const std::map<std::string, std::string>& files)
    {
        const std::string path = parent() + ".made";
        EXPECT_TRUE(outputfolder::makeReady(path).ok);
        write(path, files);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(CopiedOutput, ACopyIsKnownByItsControlPageOrManifest)
{
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    EXPECT_TRUE(copiedoutput::isCopy(folder()));
    EXPECT_EQ(filesIn(folder()), names(copiedWebTest));
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedPackage));
    EXPECT_TRUE(copiedoutput::isCopy(folder()));

    const struct {
        const char* name;
        std::map<std::string, std::string> changed; // files added or replaced ("" removes one)
    } rows[] = {
        {"pages without the control page", {{"control.htm", ""}}},
        {"a control page the engine did not write", {{"control.htm", "<html><img src=\"buttons/next0.gif\"></html>"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(folder());
        std::map<std::string, std::string> files = copiedWebTest;
        for (const auto& [name, bytes] : row.changed)
            if (bytes.empty())
                files.erase(name);
            else
                files[name] = bytes;
        ASSERT_NO_FATAL_FAILURE(write(folder(), files));
        EXPECT_FALSE(copiedoutput::isCopy(folder()));
    }
    // A link, wherever it leads, is no file the engine wrote.
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    fs::create_symlink(folder() + "/rn0.jpg", folder() + "/buttons/link.gif");
    EXPECT_FALSE(copiedoutput::isCopy(folder()));
    EXPECT_EQ(copiedoutput::files(folder()), std::nullopt);
    EXPECT_FALSE(copiedoutput::isCopy(parent() + "none"));
}

// Making a copy ready is refused, and says that the folder holds a copy, without removing anything.
TEST_F(CopiedOutput, MakingACopyReadyRemovesNothing)
{
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    const outputfolder::Result ready = outputfolder::makeReady(folder());
    EXPECT_FALSE(ready.ok);
    EXPECT_TRUE(ready.heldCopy);
    EXPECT_EQ(filesIn(folder()), names(copiedWebTest));
    filebytes::write(folder() + "/control.htm", "<html>my page</html>");
    EXPECT_FALSE(outputfolder::makeReady(folder()).heldCopy) << "an author's folder";
}

// The copy gives way only to an output that writes every one of its files again. A file that it
// does not write, however it is named (like a medium the engine renames, like a dotted word of the
// pages' scripts, like a frame of the test), is the author's: the copy is refused, no question is
// asked, nothing in it is removed and the new output stays where it was made.
TEST_F(CopiedOutput, AFileTheOutputDoesNotWriteKeepsTheCopy)
{
    const struct {
        const std::map<std::string, std::string>* copy;
        std::string extra;
    } rows[] = {
        {&copiedWebTest, "rn9.gif"},         {&copiedWebTest, "document.write"}, {&copiedWebTest, "location.href"},
        {&copiedWebTest, "question"},        {&copiedWebTest, "notes.txt"},      {&copiedWebTest, "buttons/unused.gif"},
        {&copiedWebTest, "u1234.ovt.php"},   {&copiedWebTest, "q5.htm"},         {&copiedPackage, "rn77.jpg"},
        {&copiedPackage, "Content/rn77.jpg"}, {&copiedPackage, "notes.txt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.extra);
        fs::remove_all(folder());
        fs::remove_all(parent() + ".made");
        std::map<std::string, std::string> copy = *row.copy;
        copy[row.extra] = "the author's";
        ASSERT_NO_FATAL_FAILURE(write(folder(), copy));
        const std::string output = made(grown(*row.copy, row.copy == &copiedPackage ? "Content/" : ""));
        bool asked = false;
        const outputfolder::Result replaced =
            outputfolder::replaceCopy(folder(), output, [&](const std::string&, const std::vector<std::string>&) {
                asked = true;
                return true;
            });
        EXPECT_FALSE(replaced.ok);
        EXPECT_FALSE(asked);
        EXPECT_EQ(filesIn(folder()), names(copy));
        EXPECT_EQ(filebytes::read(folder() + "/" + row.extra), "the author's");
        EXPECT_TRUE(fs::exists(output + "/q0.htm") || fs::exists(output + "/Content/q0.htm"));
    }
}

// A copy of nothing but files the output writes: the author is told every one of them; No keeps
// them all, Yes puts the new output in the copy's place, where it is the engine's folder from then on.
TEST_F(CopiedOutput, TheAuthorChoosesWhetherTheCopyGivesWay)
{
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    const std::string output = made(grown(copiedWebTest, ""));
    std::vector<std::string> asked;
    for (const bool agree : {false, true}) {
        const outputfolder::Result replaced =
            outputfolder::replaceCopy(folder(), output, [&](const std::string& where, const std::vector<std::string>& files) {
                EXPECT_EQ(where, folder());
                asked = files;
                return agree;
            });
        EXPECT_EQ(asked, names(copiedWebTest));
        EXPECT_EQ(replaced.ok, agree);
        EXPECT_EQ(filesIn(folder()), names(agree ? grown(copiedWebTest, "") : copiedWebTest));
        EXPECT_EQ(fs::exists(output), !agree);
    }
    EXPECT_EQ(filebytes::read(folder() + "/q1.htm"), grown(copiedWebTest, "").at("q1.htm"));
    EXPECT_TRUE(outputfolder::makeReady(folder()).ok) << "the engine's own folder now";
    EXPECT_TRUE(fs::is_empty(folder()));
    EXPECT_EQ(outputfolder::emptyCopyQuestion("Remove it?", "/out", {"control.htm", "buttons/next0.gif"}),
              "Remove it?\r\n\r\n/out\r\n\r\ncontrol.htm\r\nbuttons/next0.gif");
    // Without anyone to ask, a copy stays as any folder of the author's.
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    EXPECT_FALSE(outputfolder::replaceCopy(folder(), made(copiedWebTest), {}).ok);
    EXPECT_EQ(filesIn(folder()), names(copiedWebTest));
}

// A SCORM package made beside its copy: the package's folder and its Content folder, both listed
// as the engine's where the copy was; the archive's name beside them is the output's too.
TEST_F(CopiedOutput, AStagedOutputTakesTheCopysPlaceWithItsFilesBeside)
{
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedPackage));
    ASSERT_TRUE(filebytes::write(parent() + "copy.htm", "the old start page").ok);
    {
        StagedOutput staging(folder());
        ASSERT_TRUE(staging.ready()) << staging.error();
        const std::string package = staging.staged(folder());
        EXPECT_NE(package, folder());
        EXPECT_EQ(fs::path(package).parent_path().parent_path(), fs::path(parent()).parent_path());
        EXPECT_EQ(staging.staged("/elsewhere/x.htm"), "/elsewhere/x.htm");
        for (const std::string& made : {package, package + "/Content"})
            ASSERT_TRUE(outputfolder::makeReady(made).ok);
        ASSERT_NO_FATAL_FAILURE(write(package, grown(copiedPackage, "Content/")));
        ASSERT_TRUE(filebytes::write(staging.staged(parent() + "copy.htm"), "the new start page").ok);
        EXPECT_EQ(filebytes::read(parent() + "copy.htm"), "the old start page") << "nothing changes before the end";
        ASSERT_TRUE(staging.finish([](const std::string&, const std::vector<std::string>&) { return true; }).ok);
    }
    EXPECT_EQ(filesIn(folder()), names(grown(copiedPackage, "Content/")));
    EXPECT_EQ(filebytes::read(parent() + "copy.htm"), "the new start page");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(parent()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"copy", "copy.htm"})) << "no work folder is left";
    for (const std::string& listed : {folder() + "/Content", folder()})
        EXPECT_TRUE(outputfolder::makeReady(listed).ok) << listed;
}

// An output that does not take the copy's place leaves nothing behind, and the copy as it was.
TEST_F(CopiedOutput, AStagedOutputThatIsRefusedLeavesNothing)
{
    std::map<std::string, std::string> copy = copiedWebTest;
    copy["notes.txt"] = "mine";
    ASSERT_NO_FATAL_FAILURE(write(folder(), copy));
    {
        StagedOutput staging(folder());
        ASSERT_TRUE(staging.ready()) << staging.error();
        ASSERT_TRUE(outputfolder::makeReady(staging.staged(folder())).ok);
        ASSERT_NO_FATAL_FAILURE(write(staging.staged(folder()), copiedWebTest));
        ASSERT_TRUE(filebytes::write(staging.staged(parent() + "copy.htm"), "the new start page").ok);
        EXPECT_FALSE(staging.finish([](const std::string&, const std::vector<std::string>&) { return true; }).ok);
    }
    EXPECT_EQ(filesIn(folder()), names(copy));
    EXPECT_EQ(filesIn(parent()), [&] {
        std::vector<std::string> all;
        for (const std::string& name : names(copy))
            all.push_back("copy/" + name);
        return all;
    }());
}

} // namespace
