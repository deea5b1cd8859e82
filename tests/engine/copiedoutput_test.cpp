// A copy of a web test or package (cp -r of an output folder) in a folder the engine did not make:
// it is known by its pages, which carry the engine's generator tag, and by the files they name;
// a folder is the author's as soon as it holds anything else. The author may have such a copy
// removed: the question lists the files, and nothing else goes.
#include "copiedoutput.h"
#include "outputfolder.h"

#include "filebytes.h"
#include "folders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

constexpr const char* copiedGenerator = "<meta name=\"generator\" content=\"Orvandel Engine 1.0\">";

// A web test's resources: the control page naming the bar's picture and the first page, the
// page naming its media (one with a blank, as its link writes it), the page's script, and what
// the engine puts into every such folder, named or not (a control image the bar does not use,
// the style sheet, a medium under the name the engine gave it).
const std::map<std::string, std::string> copiedWebTest{
    {"control.htm", std::string("<html><head>") + copiedGenerator + "</head><body><img src=\"buttons/next0.gif\">"
                        "<script>ovShowPage('question', 'q0.htm');</script></body></html>"},
    {"q0.htm", std::string("<html><head>") + copiedGenerator + "</head><body><img src=\"rn0.jpg\">"
                   "<div style=\"background: url(my%20picture.jpg)\"></div></body></html>"},
    {"q0.htm.js", std::string("ovPageArrived('q0.htm', '<html><head>") + copiedGenerator + "</head></html>');"},
    {"buttons/next0.gif", "GIF89a"},
    {"buttons/help0.gif", "GIF89a"},
    {"style.css", "body {}"},
    {"rn7.gif", "GIF89a"},
    {"rn0.jpg", "jpeg"},
    {"my picture.jpg", "jpeg"},
};

// A SCORM package folder: the manifest names every file, Content/index.html among them.
const std::map<std::string, std::string> copiedPackage{
    {"imsmanifest.xml", "<?xml version=\"1.0\"?><manifest><resources><resource href=\"Content/index.html\">"
                        "<file href=\"Content/index.html\"/><file href=\"Content/q0.htm\"/></resource></resources>"
                        "</manifest> imscp_rootv1p1p2.xsd"},
    {"imscp_rootv1p1p2.xsd", "<xsd/>"},
    {"Content/index.html", std::string("<html><head>") + copiedGenerator + "</head></html>"},
    {"Content/q0.htm", std::string("<html><head>") + copiedGenerator + "</head></html>"},
};

class CopiedOutput : public testing::Test {
protected:
    std::string folder() const { return dir.path().toStdString() + "/copy"; }

    void write(const std::map<std::string, std::string>& files)
    {
        for (const auto& [name, bytes] : files) {
            fs::create_directories(fs::path(folder() + "/" + name).parent_path());
            ASSERT_TRUE(filebytes::write(folder() + "/" + name, bytes).ok);
        }
    }

    static std::vector<std::string> names(const std::map<std::string, std::string>& files)
    {
        std::vector<std::string> listed;
        for (const auto& [name, bytes] : files)
            listed.push_back(name);
        return listed;
    }

    QTemporaryDir dir;
};

TEST_F(CopiedOutput, AWebTestOrPackageAloneIsKnownByItsPagesAndWhatTheyName)
{
    ASSERT_NO_FATAL_FAILURE(write(copiedWebTest));
    EXPECT_EQ(copiedoutput::files(folder()), names(copiedWebTest));
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(copiedPackage));
    EXPECT_EQ(copiedoutput::files(folder()), names(copiedPackage));
}

TEST_F(CopiedOutput, AnythingElseMakesTheFolderTheAuthors)
{
    const struct {
        const char* name;
        std::map<std::string, std::string> changed; // files added or replaced ("" removes one)
    } rows[] = {
        {"a file of the author's", {{"essay.txt", "my essay"}}},
        {"a file that no page names", {{"buttons/unused.gif", "GIF89a"}}},
        {"a file named like a word of a page's script", {{"question", "my notes"}}},
        {"a file named like a word of a page's markup", {{"img", "my notes"}}},
        {"pages without the control page", {{"control.htm", ""}}},
        {"a control page the engine did not write", {{"control.htm", "<html><img src=\"buttons/next0.gif\"></html>"}}},
        {"a server test's users", {{"u1234.ovt.php", "<?php exit; ?>\r\nusername\tpassword\r\n"}}},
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
        ASSERT_NO_FATAL_FAILURE(write(files));
        EXPECT_EQ(copiedoutput::files(folder()), std::vector<std::string>{});
    }
    // A link, wherever it leads, is no file the engine wrote.
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(copiedWebTest));
    fs::create_symlink(folder() + "/rn0.jpg", folder() + "/buttons/link.gif");
    EXPECT_EQ(copiedoutput::files(folder()), std::vector<std::string>{});
    EXPECT_EQ(copiedoutput::files(dir.path().toStdString() + "/none"), std::vector<std::string>{});
}

// The folder is emptied only when the author agrees, after being told every file; No keeps all.
TEST_F(CopiedOutput, TheAuthorChoosesWhetherTheCopyIsRemoved)
{
    ASSERT_NO_FATAL_FAILURE(write(copiedWebTest));
    std::vector<std::string> asked;
    for (const bool agree : {false, true}) {
        const outputfolder::Result ready =
            outputfolder::makeReady(folder(), [&](const std::string& where, const std::vector<std::string>& files) {
                EXPECT_EQ(where, folder());
                asked = files;
                return agree;
            });
        EXPECT_EQ(asked, names(copiedWebTest));
        EXPECT_EQ(ready.ok, agree);
        EXPECT_EQ(fs::exists(folder() + "/control.htm"), !agree);
    }
    EXPECT_TRUE(fs::is_empty(folder()));
    EXPECT_EQ(outputfolder::emptyCopyQuestion("Remove it?", "/out", {"control.htm", "buttons/next0.gif"}),
              "Remove it?\r\n\r\n/out\r\n\r\ncontrol.htm\r\nbuttons/next0.gif");
    // Without anyone to ask, a copy is refused as any folder of the author's.
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(copiedWebTest));
    EXPECT_FALSE(outputfolder::makeReady(folder()).ok);
    EXPECT_TRUE(fs::exists(folder() + "/control.htm"));
}

} // namespace
