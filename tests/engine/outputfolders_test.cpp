// The output folders of web output: what a web test, SCORM package or site file finds in its
// folder after makeOutputFolders, that an author's own folder is never emptied, and that the
// registry is left as the later writers need it.
#include "ovexport.h"

#include "bankjobfixture.h"
#include "controlimages.h"
#include "filebytes.h"
#include "folders.h"
#include "ovfile.h"
#include "tagtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;
using bankjobtest::element;
using bankjobtest::folderOf;
using bankjobtest::pageText;

constexpr const char* refusedText = "This folder cannot take the output.";

// A 2 by 2 bitmap of 24-bit pixels.
std::string bmpBytes()
{
    std::string bytes = "BM";
    const auto put32 = [&bytes](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const auto put16 = [&bytes](std::uint16_t value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    };
    put32(14 + 40 + 16);
    put32(0);
    put32(14 + 40);
    put32(40);
    put32(2);
    put32(2);
    put16(1);
    put16(24);
    put32(0);
    put32(16);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int row = 0; row < 2; ++row)
        bytes += std::string("\x20\x60\xC0\xF0\xF0\xF0", 6) + std::string(2, '\0');
    return bytes;
}

// Every file under folder, as paths relative to it.
std::set<std::string> filesUnder(const std::string& folder)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            files.insert(fs::relative(entry.path(), folder).generic_string());
    return files;
}

class OutputFolders : public testing::Test {
protected:
    OutputFolders()
    {
        fs::create_directories(program.path() + "Settings");
        filebytes::write(program.path() + "Settings/style.css", "body { margin: 0 }");
        fs::create_directories(documents() + "media");
        write("media/picture.jpg", bankjobtest::jpegBytes());
        write("media/diagram.bmp", bmpBytes());
        write("media/sound.mp3", "ID3\x03" + std::string(60, 'm'));
        write("media/sound.wma", "wma twin");
        write("media/my picture%1.jpg", bankjobtest::jpegBytes() + "1");
    }

    std::string documents() const { return folderOf(dir); }
    std::string output() const { return folderOf(out); }
    void write(const std::string& name, const std::string& bytes) { filebytes::write(documents() + name, bytes); }

    // A page with a sound, a picture, a bitmap and a picture whose name needs changing.
    std::string mediaPage()
    {
        const auto picture = [](const std::string& name) {
            return element("ovPicture", "<feedback>0</feedback><picFilePathAbs>/nowhere/x</picFilePathAbs><picFilePathRel>media/"
                                            + name + "</picFilePathRel>");
        };
        const std::string path = documents() + "media.ovq";
        saveOvFile(pageText("Listen and look.", picture("picture.jpg") + picture("diagram.bmp") + picture("my picture%1.jpg"),
                            "<questionAudioAbs>/nowhere/x</questionAudioAbs><questionAudioRel>media/sound.mp3</questionAudioRel>"),
                   path);
        return path;
    }

    std::string plainPage()
    {
        const std::string path = documents() + "plain.ovq";
        saveOvFile(pageText("Just words.", ""), path);
        return path;
    }

    // Prepares the pages as a web job does (with rename: output names) and makes the folders.
    outputfolder::Result exportTo(const std::string& outputPath, const std::vector<std::string>& pages, bool rename,
                                  int kind = ovExport::webTest)
    {
        sources.programFolder = program.path();
        sources.questionFiles = pages;
        sources.questionRefs.assign(pages.size(), "");
        sources.defaultControlStyle = "Standard";
        EXPECT_TRUE(exporter.prepareTest(documents(), false, rename, ovExport::wholeTest, jobText, sources).empty());
        return exporter.makeOutputFolders(outputPath, "windows-1252", kind, jobText, sources);
    }

    std::string programFile(const std::string& name) const { return filebytes::read(program.path() + name).value_or("?"); }

    QTemporaryDir dir, out;
    bankjobtest::ProgramFolder program;
    PreparationSources sources;
    ovExport exporter;
    std::string jobText = "<TestName>Quiz</TestName> <ShowFeedback>1</ShowFeedback> <LogoFileAbs>0</LogoFileAbs>"
                          " <controlStyleActual>0</controlStyleActual>"
                          " <ovSubstitutes><ovMGenTag>mine</ovMGenTag></ovSubstitutes>";
};

// What every web output carries besides its media: the spacer, logo and help page, and the 37
// control images under their names in lower case. Nothing of the engine's own: the output goes to
// people and servers as it is.
std::set<std::string> sharedFiles()
{
    std::set<std::string> files{"buttons/blank.gif", "buttons/owl.gif", "buttons/Help.htm"};
    for (const std::string_view image : controlImages) {
        std::string name(image);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        files.insert("buttons/" + name);
    }
    return files;
}

TEST_F(OutputFolders, AWebTestGetsExactlyItsFilesBesideItsStartPage)
{
    ASSERT_TRUE(exportTo(output() + "quiz.htm", {mediaPage()}, false).ok);
    EXPECT_EQ(exporter.resourceFolder, output() + "quizres") << "no separator at the end: the pages name the folder";
    EXPECT_EQ(exporter.outputKind, ovExport::webTest);
    EXPECT_EQ(exporter.outputPath, output() + "quiz.htm");
    EXPECT_EQ(exporter.htmlCharset, "windows-1252");
    EXPECT_EQ(exporter.substitutes, "<ovMGenTag>mine</ovMGenTag>");

    std::set<std::string> expected = sharedFiles();
    expected.insert({"style.css", "tick.gif", "cross.gif", "sound.mp3", "sound.wma", "picture.jpg", "diagram.jpg",
                     "my_picture_1.jpg"});
    EXPECT_EQ(filesUnder(output() + "quizres"), expected);
    EXPECT_EQ(filebytes::read(output() + "quizres/my_picture_1.jpg"), filebytes::read(documents() + "media/my picture%1.jpg"));
    EXPECT_EQ(filebytes::read(output() + "quizres/sound.wma"), "wma twin");
    EXPECT_EQ(filebytes::read(output() + "quizres/buttons/Help.htm"), programFile("buttons/Help.htm"));
    EXPECT_EQ(filebytes::read(output() + "quizres/buttons/owl.gif"), programFile("buttons/owl.gif"));
    EXPECT_EQ(filebytes::read(output() + "quizres/buttons/finish0.gif"), programFile("cbuttons/Finish0.gif"));
}

TEST_F(OutputFolders, WithOutputNamesTheSoundKeepsItsTwinAndItsSlot)
{
    ASSERT_TRUE(exportTo(output() + "quiz.htm", {mediaPage()}, true).ok);
    // Registered in this order: the style sheet, tick and cross, the page's sound, its pictures.
    // The pages name the tick and cross by their own names, so they are there under those too.
    std::set<std::string> expected = sharedFiles();
    expected.insert({"style.css", "rn1.gif", "rn2.gif", "rn3.mp3", "rn3.wma", "rn4.jpg", "rn5.jpg", "rn6.jpg", "tick.gif",
                     "cross.gif"});
    EXPECT_EQ(filesUnder(output() + "quizres"), expected);
    EXPECT_EQ(filebytes::read(output() + "quizres/tick.gif"), programFile("buttons/tick.gif"));
    EXPECT_EQ(filebytes::read(output() + "quizres/cross.gif"), programFile("buttons/cross.gif"));
    // A site file's bank is written later from the same registry: it must still carry the .mp3.
    EXPECT_EQ(exporter.mediaFiles[3], documents() + "media/sound.mp3");
}

TEST_F(OutputFolders, OfTwoMediaOfOneNameTheFirstIsCopied)
{
    fs::create_directories(documents() + "other");
    write("other/picture.jpg", bankjobtest::jpegBytes() + "other");
    const std::string path = documents() + "twins.ovq";
    const auto picture = [](const std::string& rel) {
        return element("ovPicture", "<feedback>0</feedback><picFilePathAbs>0x</picFilePathAbs><picFilePathRel>" + rel
                                        + "</picFilePathRel>");
    };
    saveOvFile(pageText("Twins", picture("media/picture.jpg") + picture("other/picture.jpg")), path);
    ASSERT_TRUE(exportTo(output() + "quiz.htm", {path}, false).ok);
    EXPECT_EQ(filebytes::read(output() + "quizres/picture.jpg"), bankjobtest::jpegBytes());
}

TEST_F(OutputFolders, ASecondExportLeavesNothingOfTheFirst)
{
    ASSERT_TRUE(exportTo(output() + "quiz.htm", {mediaPage()}, false).ok);
    ASSERT_TRUE(exportTo(output() + "quiz.htm", {plainPage()}, false).ok);
    std::set<std::string> expected = sharedFiles();
    expected.insert({"style.css", "tick.gif", "cross.gif"});
    EXPECT_EQ(filesUnder(output() + "quizres"), expected);
}

TEST_F(OutputFolders, ASurveyGetsTheSurveyHelp)
{
    jobText = setTag(jobText, "isSurvey", "1");
    ASSERT_TRUE(exportTo(output() + "survey.htm", {plainPage()}, true).ok);
    EXPECT_EQ(filebytes::read(output() + "surveyres/buttons/Help.htm"), programFile("buttons/SurveyHelp.htm"));
}

TEST_F(OutputFolders, OnlyALogoPictureReplacesTheOwl)
{
    write("logo.jpg", bankjobtest::jpegBytes());
    write("notes.gif", "these are words, not a picture");
    const struct {
        const char* logo;
        std::string expected;
    } rows[] = {
        {"0", programFile("buttons/owl.gif")},
        {"logo.jpg", bankjobtest::jpegBytes()},
        {"notes.gif", programFile("buttons/owl.gif")},
        {"missing.gif", programFile("buttons/owl.gif")},
    };
    for (const auto& row : rows) {
        jobText = setTag(jobText, "LogoFileAbs", row.logo == std::string("0") ? "0" : documents() + row.logo);
        ASSERT_TRUE(exportTo(output() + "quiz.htm", {plainPage()}, true).ok) << row.logo;
        EXPECT_EQ(filebytes::read(output() + "quizres/buttons/owl.gif"), row.expected) << row.logo;
    }
}

TEST_F(OutputFolders, TheControlStyleChoosesTheControlImages)
{
    // A style named as the default style counts as none, and a style never leads out of cbuttons/.
    for (const char* folder : {"cbuttons/Standard", "x"}) {
        fs::create_directories(program.path() + folder);
        filebytes::write(program.path() + folder + "/Forward0.gif", "GIF89a not the plain image");
    }
    const struct {
        const char* style;
        std::string source;
    } rows[] = {
        {"0", "cbuttons/Forward0.gif"},
        {"", "cbuttons/Forward0.gif"},
        {"Standard", "cbuttons/Forward0.gif"},
        {"../x", "cbuttons/Forward0.gif"},
        {"Nowhere", "cbuttons/Forward0.gif"},
        {"Meadow", "cbuttons/Meadow/Forward0.gif"},
    };
    ASSERT_NE(programFile("cbuttons/Meadow/Forward0.gif"), programFile("cbuttons/Forward0.gif"));
    for (const auto& row : rows) {
        jobText = setTag(jobText, "controlStyleActual", row.style);
        ASSERT_TRUE(exportTo(output() + "quiz.htm", {plainPage()}, true).ok) << row.style;
        EXPECT_EQ(filebytes::read(output() + "quizres/buttons/forward0.gif"), programFile(row.source)) << row.style;
    }
    EXPECT_EQ(exporter.controlImageFolder, program.path() + "cbuttons/Meadow/");
}

TEST_F(OutputFolders, AnAuthorsFolderIsNeverEmptied)
{
    // The SCORM job writes into the folder of its start page, which the author may have filled.
    const std::string content = output() + "course/Content/";
    fs::create_directories(content + "notes");
    filebytes::write(content + "essay.txt", "my essay");
    filebytes::write(content + "notes/list.txt", "my list");

    const outputfolder::Result result = exportTo(content + "index.html", {mediaPage()}, true, ovExport::scormPackage);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.folder, content);
    EXPECT_EQ(outputfolder::message(refusedText, result), std::string(refusedText) + "\r\n\r\n" + content);
    EXPECT_EQ(filesUnder(content), (std::set<std::string>{"essay.txt", "notes/list.txt"}));
    EXPECT_EQ(filebytes::read(content + "essay.txt"), "my essay");

    // A file or a link where the folder should be is no folder of ours either.
    filebytes::write(output() + "quizres", "a file");
    EXPECT_FALSE(exportTo(output() + "quiz.htm", {plainPage()}, true).ok);
    fs::create_directory_symlink(content, output() + "linkres");
    EXPECT_FALSE(exportTo(output() + "link.htm", {plainPage()}, true).ok);
    EXPECT_EQ(filesUnder(content), (std::set<std::string>{"essay.txt", "notes/list.txt"}));
}

// The engine knows its folders by their place on the disk: one that the author makes at the path
// of a deleted output folder is the author's. A folder of an earlier version, which carries its
// marker file, is the engine's, and loses the marker.
TEST_F(OutputFolders, AFolderIsTheEnginesOnlyWhereItMadeIt)
{
    ASSERT_TRUE(exportTo(output() + "quiz.htm", {plainPage()}, true).ok);
    fs::remove_all(output() + "quizres");
    fs::create_directories(output() + "quizres");
    filebytes::write(output() + "quizres/essay.txt", "my essay");
    EXPECT_FALSE(exportTo(output() + "quiz.htm", {plainPage()}, true).ok);
    EXPECT_EQ(filesUnder(output() + "quizres"), std::set<std::string>{"essay.txt"});

    fs::create_directories(output() + "oldres");
    filebytes::write(output() + "oldres/" + std::string(outputfolder::oldMarkerName), "made by the engine");
    filebytes::write(output() + "oldres/q0.htm", "an old page");
    ASSERT_TRUE(exportTo(output() + "old.htm", {plainPage()}, true).ok);
    EXPECT_FALSE(fs::exists(output() + "oldres/q0.htm"));
    EXPECT_FALSE(fs::exists(output() + "oldres/" + std::string(outputfolder::oldMarkerName)));
    ASSERT_TRUE(exportTo(output() + "old.htm", {plainPage()}, true).ok) << "made ready again";
}

TEST_F(OutputFolders, EmptyingOurFolderRemovesLinksButNotWhatTheyLeadTo)
{
    const std::string content = output() + "course/Content/";
    ASSERT_TRUE(exportTo(content + "index.html", {plainPage()}, true, ovExport::scormPackage).ok);
    EXPECT_EQ(exporter.resourceFolder, content);
    fs::create_directories(output() + "keep/inside");
    filebytes::write(output() + "keep/precious.txt", "precious");
    fs::create_symlink(output() + "keep/precious.txt", content + "file link");
    fs::create_directory_symlink(output() + "keep", content + "buttons/folder link");

    ASSERT_TRUE(exportTo(content + "index.html", {plainPage()}, true, ovExport::scormPackage).ok);
    EXPECT_FALSE(fs::exists(fs::symlink_status(content + "file link")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(content + "buttons/folder link")));
    EXPECT_EQ(filebytes::read(output() + "keep/precious.txt"), "precious");
    EXPECT_TRUE(fs::is_directory(output() + "keep/inside"));
}

TEST_F(OutputFolders, AFolderThatCannotBeMadeStopsTheJobWithTheReason)
{
    filebytes::write(output() + "plain file", "x");
    const outputfolder::Result result = exportTo(output() + "plain file/quiz.htm", {plainPage()}, true);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.folder, output() + "plain file/quizres");
    EXPECT_FALSE(result.reason.empty());
    EXPECT_NE(outputfolder::message(refusedText, result).find("\r\n" + result.reason), std::string::npos);
}

TEST_F(OutputFolders, ASiteFilesResourcesStayInThePrivateRuntimeFolder)
{
    const fs::path runtime = *platform::runtimeFolder().path;
    ASSERT_TRUE(exportTo(output() + "site.ovw", {mediaPage()}, true, ovExport::siteFile).ok);
    EXPECT_EQ(exporter.resourceFolder, runtime.string() + "/res271203ov/");
    EXPECT_TRUE(fs::exists(runtime / "res271203ov/rn3.wma"));
    EXPECT_TRUE(filesUnder(output()).empty()) << "nothing beside the site file";
    // The next site file finds the folder as its own and empties it.
    ASSERT_TRUE(exportTo(output() + "other.ovw", {plainPage()}, true, ovExport::customSiteFile).ok);
    EXPECT_FALSE(fs::exists(runtime / "res271203ov/rn3.wma"));
    EXPECT_TRUE(fs::exists(runtime / "res271203ov/buttons/owl.gif"));
}

} // namespace

// The media folder of a single page: made with its parents, every medium under the name a single
// page gives it (the style sheet keeps its own), a file already there left as it is.
TEST_F(OutputFolders, ASinglePageGetsItsMediaUnderTheNamesItUses)
{
    sources.programFolder = program.path();
    sources.questionFiles = {mediaPage()};
    sources.questionRefs = {""};
    exporter.prepareTest(documents(), false, true, ovExport::singlePage, jobText, sources);
    const std::string folder = output() + "preview/ovresources/";
    fs::create_directories(folder);
    filebytes::write(folder + "rn4.jpg", "kept");

    ASSERT_TRUE(exporter.copyMediaFiles(folder).ok);
    EXPECT_EQ(filesUnder(folder),
              (std::set<std::string>{"style.css", "rn1.mp3", "rn1.wma", "rn2.jpg", "rn3.jpg", "rn4.jpg"}));
    EXPECT_EQ(filebytes::read(folder + "rn1.mp3"), filebytes::read(documents() + "media/sound.mp3"));
    EXPECT_EQ(filebytes::read(folder + "rn2.jpg"), filebytes::read(documents() + "media/picture.jpg"));
    EXPECT_EQ(filebytes::read(folder + "rn4.jpg"), "kept");

    const outputfolder::Result refused = exporter.copyMediaFiles(documents() + "media/picture.jpg/ovresources/");
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.reason.empty());
}
