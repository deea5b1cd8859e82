// A copy of a web test or package (cp -r of an output folder) in a folder the engine did not make:
// it is known by its control page, manifest or the page that names its media folder, which carry
// the engine's generator tag, and it gives way to a new output made whole beside it only when
// every file it holds is one that the new output makes too (by name, or by the shape of a server
// test's secret names), and the author agrees after being told every file and folder that goes.
// What the author is told is what goes; whatever the names of an author's own files, they keep the
// folder the author's and are named; a No, a refusal or a failed move leaves every byte in place;
// a work folder a killed run left behind goes with the next output there.
#include "cdfolder.h"
#include "copiedoutput.h"
#include "outputfolder.h"
#include "stagedoutput.h"
#include "workfolder.h"

#include "filebytes.h"
#include "foldersnapshot.h"
#include "unprivileged.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* copiedGenerator = "<meta name=\"generator\" content=\"Orvandel Engine 1.0\">";

using Files = std::map<std::string, std::string>; // path -> bytes; a path ending in "/" is a folder

std::string enginesPage(const std::string& body = "")
{
    return std::string("<html><head>") + copiedGenerator + "</head><body>" + body + "</body></html>";
}

// A web test's resources: the control page, a page with its script, control images, the style
// sheet and media under the names the engine gave them.
const Files copiedWebTest{
    {"control.htm", enginesPage("<img src=\"buttons/next0.gif\"><script>ovShowPage('question', 'q0.htm'); "
                                "document.write(location.href);</script>")},
    {"q0.htm", enginesPage("<img src=\"rn0.jpg\">")},
    {"q0.htm.js", std::string("ovPageArrived('q0.htm', '") + enginesPage() + "');"},
    {"buttons/next0.gif", "GIF89a"},
    {"buttons/help0.gif", "GIF89a"},
    {"style.css", "body {}"},
    {"rn0.jpg", "jpeg"},
};

// A SCORM package folder: the manifest names its start page beside it.
const Files copiedPackage{
    {"imsmanifest.xml", "<?xml version=\"1.0\"?><manifest><resources><resource href=\"Content/index.html\">"
                        "<file href=\"Content/index.html\"/><file href=\"Content/q0.htm\"/></resource></resources>"
                        "</manifest>"},
    {"imscp_rootv1p1p2.xsd", "<xsd/>"},
    {"Content/index.html", enginesPage()},
    {"Content/q0.htm", enginesPage()},
};

// The new output holds the copy's files and more: a test that has grown by a question.
Files grown(Files files, const std::string& folder)
{
    files[folder + "q1.htm"] = enginesPage();
    return files;
}

// Files under another name: "copy" of a place's files is "copy/" + name.
Files under(const std::string& folder, const Files& files)
{
    Files moved;
    for (const auto& [name, bytes] : files)
        moved[folder + "/" + name] = bytes;
    return moved;
}

std::vector<std::string> names(const Files& files)
{
    std::vector<std::string> listed;
    for (const auto& [name, bytes] : files)
        listed.push_back(name);
    return listed;
}

class CopiedOutput : public testing::Test {
protected:
    std::string place() const { return dir.path().toStdString() + "/"; }
    std::string folder() const { return place() + "copy"; }

    // Files written under their names as bytes of the file system (not of the code page).
    static void write(const std::string& top, const Files& files)
    {
        for (const auto& [name, bytes] : files) {
            const fs::path path = top + "/" + name;
            fs::create_directories(name.ends_with('/') ? path : path.parent_path());
            if (!name.ends_with('/')) {
                ASSERT_TRUE(std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())));
            }
        }
    }

    static std::string bytesOf(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Every entry below top with its bytes: what a refusal must leave as it was.
    static Files snapshot(const std::string& top)
    {
        Files entries;
        for (const auto& [name, seen] : testenv::snapshotOf(top))
            entries[name] = seen.bytes;
        return entries;
    }

    // The new output made where the engine makes it beside a copy: in a folder it made ready.
    std::string made(const Files& files)
    {
        const std::string path = place() + ".made";
        EXPECT_TRUE(outputfolder::makeReady(path).ok);
        write(path, files);
        return path;
    }

    // The output (the copy's folder's files, and files beside it) made beside the copy and put in
    // its place with the answer given; what the author was asked (nothing when not asked).
    outputfolder::Result stage(const Files& copyFiles, const Files& besideFiles, bool answer,
                               std::vector<std::string>* asked = nullptr)
    {
        StagedOutput staging(folder());
        EXPECT_TRUE(staging.ready()) << staging.error();
        EXPECT_TRUE(outputfolder::makeReady(staging.staged(folder())).ok);
        write(staging.staged(folder()), copyFiles);
        for (const auto& [name, bytes] : besideFiles)
            EXPECT_TRUE(filebytes::write(staging.staged(place() + name), bytes).ok);
        return staging.finish([&](const std::string& where, const std::vector<std::string>& goes) {
            EXPECT_EQ(where, place().substr(0, place().size() - 1));
            if (asked)
                *asked = goes;
            return answer;
        });
    }

    QTemporaryDir dir;
};

TEST_F(CopiedOutput, ACopyIsKnownByItsControlPageManifestOrPageOfItsMedia)
{
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    EXPECT_TRUE(copiedoutput::isCopy(folder()));
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedPackage));
    EXPECT_TRUE(copiedoutput::isCopy(folder()));
    // A CD's media folder, beside the contents page that the CD's AUTORUN.INF opens.
    ASSERT_NO_FATAL_FAILURE(write(place(), {{"ovresources/style.css", "body {}"}, {"Contents.html", "<html>"}}));
    EXPECT_FALSE(copiedoutput::isCopy(place() + "ovresources")) << "no CD";
    ASSERT_NO_FATAL_FAILURE(write(place(), {{"AUTORUN.INF", cdfolder::autorunText("Contents.htm", true)}}));
    EXPECT_FALSE(copiedoutput::isCopy(place() + "ovresources")) << "no page it opens";
    ASSERT_NO_FATAL_FAILURE(write(place(), {{"AUTORUN.INF", cdfolder::autorunText("Contents.html", true)}}));
    EXPECT_TRUE(copiedoutput::isCopy(place() + "ovresources"));
    EXPECT_EQ(cdfolder::openedPage(cdfolder::autorunText("My contents.html", true)), "My contents.html");
    EXPECT_EQ(cdfolder::openedPage(cdfolder::autorunText("Contents.exe", false)), std::nullopt);

    const struct {
        const char* name;
        Files changed; // files added or replaced ("" removes one)
    } rows[] = {
        {"pages without the control page", {{"control.htm", ""}}},
        {"a control page the engine did not write", {{"control.htm", "<html><img src=\"buttons/next0.gif\"></html>"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(folder());
        Files files = copiedWebTest;
        for (const auto& [name, bytes] : row.changed)
            if (bytes.empty())
                files.erase(name);
            else
                files[name] = bytes;
        ASSERT_NO_FATAL_FAILURE(write(folder(), files));
        EXPECT_FALSE(copiedoutput::isCopy(folder()));
    }
    // A control page that is a link is none of the engine's, wherever it leads.
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(folder(), {{"real.htm", copiedWebTest.at("control.htm")}}));
    fs::create_symlink(folder() + "/real.htm", folder() + "/control.htm");
    EXPECT_FALSE(copiedoutput::isCopy(folder()));
    EXPECT_FALSE(copiedoutput::isCopy(place() + "none"));
}

// Making a copy ready is refused, and says that the folder holds a copy, without removing anything.
TEST_F(CopiedOutput, MakingACopyReadyRemovesNothing)
{
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    const outputfolder::Result ready = outputfolder::makeReady(folder());
    EXPECT_FALSE(ready.ok);
    EXPECT_TRUE(ready.heldCopy);
    EXPECT_EQ(snapshot(folder()), snapshot(folder())); // sanity of the snapshot
    EXPECT_EQ(names(snapshot(folder())),
              (std::vector<std::string>{"buttons/", "buttons/help0.gif", "buttons/next0.gif", "control.htm", "q0.htm",
                                        "q0.htm.js", "rn0.jpg", "style.css"}));
    filebytes::write(folder() + "/control.htm", "<html>my page</html>");
    EXPECT_FALSE(outputfolder::makeReady(folder()).heldCopy) << "an author's folder";
}

// What goes and what keeps the copy, decided from the place and the output made: the copy goes
// whole, every file and folder named, once each of its files is one of the output's; a file of
// any other name (like a medium the engine renames, a dotted word of the pages' scripts, a frame
// of the test, a name outside the code page), a link or a server test's data written on the
// server keeps it, and is named. A server test's user list and results folder have names new for
// each output; what the output makes beside the copy replaces only plain files.
TEST_F(CopiedOutput, WhatGoesAndWhatKeepsTheCopyAreNamedEntryByEntry)
{
    const std::string outside = "q\xC5\x81.htm"; // qŁ.htm, outside the code page 1252
    const Files serverTest{{"control.htm", enginesPage()},       {"ovstart.php", "<?php"},
                           {"r123456ls.ovt.php", "<?php users"}, {"r123456ls.gpw.php", "<?php groups"},
                           {"rf98765v/.htaccess", "deny"},       {"rf98765v/index.php", "<?php"}};
    const Files serverOutput{{"control.htm", enginesPage()},  {"ovstart.php", "<?php"},
                             {"r55ls.ovt.php", "<?php users"}, {"r55ls.gpw.php", "<?php groups"},
                             {"rf7v/.htaccess", "deny"},       {"rf7v/index.php", "<?php"}};
    const struct {
        const char* name;
        Files copy, output, beside, besideOutput;
        std::vector<std::string> blocking; // besides, everything of the copy goes
    } rows[] = {
        {"only the output's own files", copiedWebTest, grown(copiedWebTest, ""), {}, {}, {}},
        {"a package", copiedPackage, grown(copiedPackage, "Content/"), {}, {}, {}},
        {"an author's file in each form", [&] {
             Files copy = copiedWebTest;
             for (const char* extra : {"rn9.gif", "document.write", "location.href", "question", "notes.txt",
                                       "buttons/unused.gif", "u1234.ovt.php", "q5.htm", ".hidden"})
                 copy[extra] = "the author's";
             return copy;
         }(),
         copiedWebTest, {}, {}, {"copy/.hidden", "copy/buttons/unused.gif", "copy/document.write", "copy/location.href",
                                "copy/notes.txt", "copy/q5.htm", "copy/question", "copy/rn9.gif", "copy/u1234.ovt.php"}},
        {"an author's file in a package", [&] {
             Files copy = copiedPackage;
             copy["rn77.jpg"] = copy["Content/rn77.jpg"] = copy["notes.txt"] = "the author's";
             return copy;
         }(),
         copiedPackage, {}, {}, {"copy/Content/rn77.jpg", "copy/notes.txt", "copy/rn77.jpg"}},
        {"a name outside the code page", [&] {
             Files copy = copiedWebTest;
             copy[outside] = "the author's";
             return copy;
         }(),
         copiedWebTest, {}, {}, {"copy/" + outside}},
        {"a name outside the code page that the output makes too", [&] {
             Files copy = copiedWebTest;
             copy[outside] = "old";
             return copy;
         }(),
         [&] {
             Files output = copiedWebTest;
             output[outside] = "new";
             return output;
         }(),
         {}, {}, {}},
        {"an empty folder of the author's", [&] {
             Files copy = copiedWebTest;
             copy["drafts/"] = "";
             copy["drafts/old/"] = "";
             return copy;
         }(),
         copiedWebTest, {}, {}, {}},
        {"a server test, its secret names new", serverTest, serverOutput, {}, {}, {}},
        {"a server test used on its server", [&] {
             Files copy = serverTest;
             copy["rf98765v/ann.ovr.php"] = "results";
             copy["r123456ls.log.php"] = "log-ons";
             copy["r7ls.ovt.php"] = "another user list";
             return copy;
         }(),
         serverOutput, {}, {}, {"copy/r123456ls.log.php", "copy/r7ls.ovt.php", "copy/rf98765v/ann.ovr.php"}},
        {"an edited start page beside, and one of a new name", copiedWebTest, copiedWebTest, {{"copy.htm", "edited"}},
         {{"copy.htm", "start"}, {"copyAdmin.htm", "admin"}}, {}},
        {"a folder where the start page goes", copiedWebTest, copiedWebTest, {{"copy.htm/mine.txt", "mine"}},
         {{"copy.htm", "start"}}, {"copy.htm/"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(folder());
        fs::remove_all(place() + "copy.htm");
        fs::remove_all(place() + ".made");
        ASSERT_NO_FATAL_FAILURE(write(folder(), row.copy));
        ASSERT_NO_FATAL_FAILURE(write(place(), row.beside));
        const std::string output = made({});
        ASSERT_NO_FATAL_FAILURE(write(output + "/copy", row.output));
        ASSERT_NO_FATAL_FAILURE(write(output, row.besideOutput));

        const copiedoutput::Replacement decided = copiedoutput::decide(place(), output, "copy");
        EXPECT_EQ(decided.error, "");
        EXPECT_EQ(decided.blocking, row.blocking);
        std::vector<std::string> goes = names(under("copy", snapshot(folder())));
        goes.push_back("copy/");
        for (const auto& [name, bytes] : row.besideOutput)
            if (row.beside.contains(name))
                goes.push_back(name);
        std::sort(goes.begin(), goes.end());
        EXPECT_EQ(decided.goes, goes);
    }
    // A link in the copy is the author's, wherever it leads, and never followed.
    for (const char* left : {"copy", "copy.htm", ".made"})
        fs::remove_all(place() + left);
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    fs::create_symlink(folder() + "/buttons", folder() + "/pictures");
    ASSERT_NO_FATAL_FAILURE(write(made({}) + "/copy", copiedWebTest));
    EXPECT_EQ(copiedoutput::decide(place(), place() + ".made", "copy").blocking, std::vector<std::string>{"copy/pictures"});
}

// The author is asked about what goes, each entry named, and what goes is what was named: after
// Yes the place holds the output and what the copy did not lose; after No (or with nobody to
// ask), or where the copy is refused, every byte is where it was and the output is gone.
TEST_F(CopiedOutput, WhatTheAuthorIsToldIsWhatGoes)
{
    const Files beside{{"copy.htm", "the author's edited start page"}, {"notes.txt", "the author's"}};
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "Yes" : "No");
        fs::remove_all(folder());
        Files copy = copiedWebTest;
        copy["drafts/"] = "";
        ASSERT_NO_FATAL_FAILURE(write(folder(), copy));
        ASSERT_NO_FATAL_FAILURE(write(place(), beside));
        const testenv::FolderSnapshot before = testenv::snapshotOf(place());
        std::vector<std::string> asked;
        const outputfolder::Result placed = stage(grown(copiedWebTest, ""), {{"copy.htm", "new start page"}}, agree, &asked);
        EXPECT_EQ(placed.ok, agree);
        EXPECT_EQ(placed.declined, !agree);
        const testenv::FolderSnapshot after = testenv::snapshotOf(place());
        if (!agree) {
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_EQ(asked, testenv::replacedOrRemoved(before, after)) << "replaced or removed, and nothing else";
        EXPECT_EQ(snapshot(place()), [&] {
            Files expected = under("copy", grown(copiedWebTest, ""));
            expected["copy/"] = expected["copy/buttons/"] = "";
            expected["copy.htm"] = "new start page";
            expected["notes.txt"] = "the author's";
            return expected;
        }());
        EXPECT_TRUE(outputfolder::makeReady(folder()).ok) << "the engine's own folder now";
    }
    // With nobody to ask, the copy stays as any folder of the author's.
    fs::remove_all(folder());
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    const Files before = snapshot(place());
    {
        StagedOutput staging(folder());
        ASSERT_TRUE(outputfolder::makeReady(staging.staged(folder())).ok);
        write(staging.staged(folder()), copiedWebTest);
        EXPECT_FALSE(staging.finish({}).ok);
    }
    EXPECT_EQ(snapshot(place()), before);
    EXPECT_EQ(outputfolder::replaceCopyQuestion("Replace it?", "/out", 62, "will go:"), "Replace it?\r\n\r\n/out\r\n\r\n62 will go:");
}

// A copy holding a file that is not the output's is refused without a question, the file named,
// every byte kept and nothing of the output left beside it.
TEST_F(CopiedOutput, ARefusedCopyNamesWhatKeepsItAndLeavesNothing)
{
    Files copy = copiedPackage;
    copy["q\xC5\x81.htm"] = "mine";
    ASSERT_NO_FATAL_FAILURE(write(folder(), copy));
    const Files before = snapshot(place());
    bool asked = false;
    {
        StagedOutput staging(folder());
        ASSERT_TRUE(outputfolder::makeReady(staging.staged(folder())).ok);
        write(staging.staged(folder()), copiedPackage);
        const outputfolder::Result placed = staging.finish([&](const std::string&, const std::vector<std::string>&) {
            asked = true;
            return true;
        });
        EXPECT_FALSE(placed.ok);
        EXPECT_FALSE(placed.declined);
        EXPECT_EQ(placed.blocking, std::vector<std::string>{"copy/q\xC5\x81.htm"});
    }
    EXPECT_FALSE(asked);
    EXPECT_EQ(snapshot(place()), before) << "no work folder is left";
}

// A SCORM package made beside its copy, with its archive: the package's folder and its Content
// folder are listed as the engine's where the copy was, the archive beside them is the output's.
TEST_F(CopiedOutput, AStagedOutputTakesTheCopysPlaceWithItsFilesBeside)
{
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedPackage));
    ASSERT_TRUE(filebytes::write(place() + "copy.zip", "the old archive").ok);
    {
        StagedOutput staging(folder());
        ASSERT_TRUE(staging.ready()) << staging.error();
        const std::string package = staging.staged(folder());
        EXPECT_NE(package, folder());
        EXPECT_TRUE(fs::path(package).parent_path().parent_path().parent_path() == fs::path(place()).parent_path());
        EXPECT_EQ(staging.staged("/elsewhere/x.htm"), "/elsewhere/x.htm");
        for (const std::string& made : {package, package + "/Content"})
            ASSERT_TRUE(outputfolder::makeReady(made).ok);
        ASSERT_NO_FATAL_FAILURE(write(package, grown(copiedPackage, "Content/")));
        ASSERT_TRUE(filebytes::write(staging.staged(place() + "copy.zip"), "the new archive").ok);
        EXPECT_EQ(filebytes::read(place() + "copy.zip"), "the old archive") << "nothing changes before the end";
        std::vector<std::string> asked;
        ASSERT_TRUE(staging.finish([&](const std::string&, const std::vector<std::string>& goes) {
                               asked = goes;
                               return true;
                           }).ok);
        EXPECT_EQ(asked.front(), "copy.zip");
    }
    Files expected = under("copy", grown(copiedPackage, "Content/"));
    expected["copy/"] = expected["copy/Content/"] = "";
    expected["copy.zip"] = "the new archive";
    EXPECT_EQ(snapshot(place()), expected) << "no work folder is left";
    for (const std::string& listed : {folder() + "/Content", folder()})
        EXPECT_TRUE(outputfolder::makeReady(listed).ok) << listed;
}

// Where a move fails half-way (here the copy's folder, which the place's user may not move, after
// the start page beside it), every move made is undone: the place is as it was.
TEST_F(CopiedOutput, AMoveThatFailsIsUndone)
{
    ASSERT_NO_FATAL_FAILURE(write(folder(), copiedWebTest));
    ASSERT_TRUE(filebytes::write(place() + "Copy.htm", "the old start page").ok); // moved first
    fs::permissions(place(), fs::perms::all);
    const Files before = snapshot(place());
    const int status = testenv::runUnprivileged([this] {
        StagedOutput staging(folder());
        std::error_code error;
        fs::create_directories(staging.staged(folder()) + "/buttons", error);
        for (const auto& [name, bytes] : copiedWebTest)
            if (error || !filebytes::write(staging.staged(folder()) + "/" + name, bytes).ok)
                return 2;
        if (!filebytes::write(staging.staged(place() + "Copy.htm"), "the new start page").ok)
            return 2;
        const outputfolder::Result placed =
            staging.finish([](const std::string&, const std::vector<std::string>&) { return true; });
        return placed.ok ? 3 : placed.reason.empty() ? 4 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(snapshot(place()), before);
}

// The engine's work folders that no run holds are what killed runs left: the next output of that
// name in that place removes them, and nothing else: not one a run holds, nor another output's,
// nor an author's hidden folder named like one, nor a name of another form, a link or a file.
TEST_F(CopiedOutput, LeftoverWorkFoldersGoWithTheNextOutputOfTheirName)
{
    ASSERT_NO_FATAL_FAILURE(write(place(), {{".copy.orvandel-Ab12Cd/new/copy/index.html", enginesPage()},
                                            {".x.zip.orvandel-zzzzzz/x.zip", "half"},
                                            {".photos.orvandel-2019ab/beach.jpg", "the author's"},
                                            {".copy.orvandel-Ab12Cd7/mine.txt", "the author's"},
                                            {".notes.orvandel-abc/mine.txt", "the author's"},
                                            {".orvandel-Ab12Cd/mine.txt", "the author's"},
                                            {"plain.orvandel-Ab12Cd/mine.txt", "the author's"}}));
    fs::create_symlink(place() + "plain.orvandel-Ab12Cd", place() + ".copy.orvandel-Li12nk");
    // A run that holds its work folder.
    ASSERT_NO_FATAL_FAILURE(write(place(), {{".copy.orvandel-He1dAb/x", "in use"}}));
    const int held = ::open((place() + ".copy.orvandel-He1dAb").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const StagedOutput staging(folder());
    ASSERT_TRUE(staging.ready());
    ::close(held);
    std::vector<std::string> left;
    const std::string own = fs::path(staging.staged(folder())).parent_path().parent_path().filename().string();
    for (const auto& entry : fs::directory_iterator(place()))
        if (entry.path().filename().string() != own)
            left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".copy.orvandel-Ab12Cd7", ".copy.orvandel-He1dAb", ".copy.orvandel-Li12nk",
                                              ".notes.orvandel-abc", ".orvandel-Ab12Cd", ".photos.orvandel-2019ab",
                                              ".x.zip.orvandel-zzzzzz", "plain.orvandel-Ab12Cd"}));
    workfolder::removeLeftovers(place(), "copy");
    EXPECT_FALSE(fs::exists(place() + ".copy.orvandel-He1dAb")) << "once nobody holds it";
    EXPECT_TRUE(fs::exists(place() + ".x.zip.orvandel-zzzzzz")) << "another output's";
    EXPECT_TRUE(fs::exists(place() + ".photos.orvandel-2019ab/beach.jpg")) << "the author's";
    EXPECT_TRUE(fs::exists(fs::path(staging.staged(folder())).parent_path())) << "the run's own, held";
}

} // namespace
