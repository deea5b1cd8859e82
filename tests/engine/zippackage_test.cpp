// The zip package: a test list's pages and media packed with zip, unpacked again and read back with
// the test list reader. Its fixture names two pages and two media alike from different folders,
// which flattened to bare names would overwrite each other and point pages at the wrong medium.
#include "ovexport.h"

#include "bankformat.h"
#include "bankjobfixture.h"
#include "filebytes.h"
#include "folders.h"
#include "ovfile.h"
#include "paths.h"
#include "recordinglauncher.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "toolrun.h"
#include "workfolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using bankjobtest::element;

std::string workFolder()
{
    return paths::storedPath(*platform::runtimeFolder().path) + "/rt6768ov3244/";
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ZipPackage : public testing::Test {
protected:
    ZipPackage()
    {
        std::filesystem::create_directories(program.path().toStdString() + "/Settings");
        filebytes::write(program.path().toStdString() + "/Settings/style.css", "body { margin: 0 }");
        progress.messageText = [](int number) { return "text " + std::to_string(number); };
        progress.initProgress = [this](int position, int maximum) {
            calls.push_back("init " + std::to_string(position) + " " + std::to_string(maximum));
        };
        progress.showProgress = [this](int position, const std::string& title, const std::string& label) {
            calls.push_back("show " + std::to_string(position) + " " + title + ", " + label);
        };
        progress.stepProgress = [this] { calls.push_back("step"); };
        progress.setPosition = [this](int position) { calls.push_back("at " + std::to_string(position)); };
        std::filesystem::create_directories(folder() + "out");
    }

    // Installs a launcher that records zip and leaves a stand-in archive, as the real one would.
    void recordZip()
    {
        launcher.emplace();
        launcher->onRun = [](const testenv::RecordingLauncher::Start& run) {
            filebytes::write(run.arguments.at(1), "an archive");
            return platform::RunResult{true, 0, {}};
        };
    }

    std::string folder() const { return dir.path().toStdString() + "/"; }
    std::string listPath() const { return folder() + "Zip test.ovl"; }
    std::string archive() const { return folder() + "out/Zip test.zip"; }

    // A file with these bytes at a path below the documents folder.
    std::string file(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(paths::folderOf(folder() + name));
        EXPECT_TRUE(filebytes::write(folder() + name, bytes).ok);
        return folder() + name;
    }

    // A page file below the documents folder, holding these objects.
    std::string page(const std::string& name, const std::string& objects)
    {
        std::filesystem::create_directories(paths::folderOf(folder() + name));
        EXPECT_TRUE(saveOvFile(element("ovQuestion", element("qSettings", "<version>2</version>") + objects), folder() + name));
        return folder() + name;
    }

    // The test list of these pages, each under a category of its own, prepared as the zip job does.
    void prepare(const std::vector<std::string>& pages)
    {
        testlistfile::List list;
        list.settingsText = "<version>2</version> <TestName>Zip test</TestName>";
        PreparationSources sources;
        sources.programFolder = program.path().toStdString() + "/";
        for (std::size_t k = 0; k < pages.size(); ++k) {
            const std::string reference = testlistfile::newReference(pages[k]) + element("Categories", element("cat", "C" + std::to_string(k)));
            list.references.push_back(reference);
            sources.questionFiles.push_back(pages[k]);
            sources.questionRefs.push_back(reference);
        }
        ASSERT_TRUE(testlistfile::save(list, listPath(), ""));
        std::string jobText = list.settingsText;
        ASSERT_TRUE(exporter.prepareTest(folder(), false, false, ovExport::package, jobText, sources).empty());
    }

    // Pages given as the values of their ovQuestion elements, with page files named as given.
    void setPages(const std::vector<std::pair<std::string, std::string>>& pages)
    {
        exporter.pageList.clear();
        exporter.pageNames.clear();
        for (std::size_t n = 0; n < pages.size(); ++n) {
            exporter.pageList += element(bankfile::pageElementName(n), element("ovQuestion", pages[n].second));
            exporter.pageNames += element("questionName" + std::to_string(n), folder() + pages[n].first);
        }
        exporter.pageCount = static_cast<int>(pages.size());
    }

    // The page of the package in the work folder, as saved.
    static std::string packed(const std::string& name)
    {
        return getTag(ovOpen(workFolder() + "Zip test/" + name), "ovQuestion");
    }

    QTemporaryDir dir, program;
    std::optional<testenv::RecordingLauncher> launcher;
    ovExport exporter;
    PackageProgress progress;
    std::vector<std::string> calls;
};

// The whole way: three pages, two of them q1.ovq from different folders, each showing its own
// pic.jpg; a button with images of its own and a plain one sharing a state image; a background;
// a settings file. Unpacked elsewhere, the list finds every page and every page its own media.
TEST_F(ZipPackage, UnpackedTheListFindsEveryPageAndEachPageItsOwnMedia)
{
    const std::string pictureA = bankjobtest::jpegBytes() + "A", pictureB = bankjobtest::jpegBytes() + "B";
    file("a/media/pic.jpg", pictureA);
    file("b/media/pic.jpg", pictureB);
    file("a/media/state.jpg", bankjobtest::jpegBytes());
    file("a/media/back.jpg", bankjobtest::jpegBytes() + "back");
    file("settingsFile.txt", "settings of the test");
    const auto picture = [](const std::string& relative) {
        return element("ovPicture", "<picFilePathAbs>/nowhere/pic.jpg</picFilePathAbs><picFilePathRel>" + relative + "</picFilePathRel>");
    };
    const std::string stateImage = "<s1>/nowhere/state.jpg</s1><s1r>media/state.jpg</s1r>";
    prepare({page("a/q1.ovq", picture("media/pic.jpg") + element("ovBackground", "<bgFilePathAbs>x</bgFilePathAbs><bgFilePathRel>media/back.jpg</bgFilePathRel>")
                                  + element("ovButton", "<buttonName>own</buttonName><ButtonStyle>1</ButtonStyle>" + stateImage)
                                  + element("ovButton", "<buttonName>plain</buttonName><ButtonStyle>0</ButtonStyle>" + stateImage)),
             page("b/q1.ovq", picture("media/pic.jpg")), page("b/q3.ovq", picture("media/pic.jpg"))});
    const ziparchive::Result result = exporter.writeZipPackage(listPath(), archive(), progress);
    ASSERT_TRUE(result.ok) << result.reason;

    const ToolRun listing = runTool("unzip", {"-l", QString::fromStdString(archive())});
    ASSERT_EQ(listing.exitCode, 0) << listing.output;
    for (const char* name : {"Zip test/", "Zip test/q1.ovq", "Zip test/q1_2.ovq", "Zip test/q3.ovq", "Zip test/Zip test.ovl",
                             "Zip test/resources/", "Zip test/resources/pic.jpg", "Zip test/resources/pic_2.jpg",
                             "Zip test/resources/state.jpg", "Zip test/resources/back.jpg", "Zip test/resources/settingsFile.txt"})
        EXPECT_NE(listing.output.find(std::string(name) + "\n"), std::string::npos) << name << " in\n" << listing.output;

    const QTemporaryDir elsewhere;
    const std::string unpacked = elsewhere.path().toStdString() + "/";
    ASSERT_EQ(runTool("unzip", {"-q", QString::fromStdString(archive()), "-d", QString::fromStdString(unpacked)}).exitCode, 0);
    const testlistfile::Read list = testlistfile::openFile(unpacked + "Zip test/Zip test.ovl");
    ASSERT_EQ(list.status, testlistfile::Status::Ok) << list.message;
    std::vector<std::string> pages, categories;
    for (std::string reference : list.list.references) {
        pages.push_back(testlistfile::resolveReference(reference, unpacked + "Zip test/Zip test.ovl"));
        categories.push_back(getTag(reference, "Categories"));
    }
    const std::string base = unpacked + "Zip test/";
    EXPECT_EQ(pages, (std::vector<std::string>{base + "q1.ovq", base + "q1_2.ovq", base + "q3.ovq"}));
    EXPECT_EQ(categories, (std::vector<std::string>{"<cat>C0</cat>", "<cat>C1</cat>", "<cat>C2</cat>"}));

    // Every pair names a file of resources/ with the bytes of the page's own medium.
    const auto mediumOf = [&base](const std::string& object, const std::string& relativeTag) {
        const std::string relative = getTag(object, relativeTag);
        EXPECT_TRUE(relative.starts_with("resources/")) << relativeTag << " = " << relative;
        return filebytes::read(base + relative).value_or("(no file " + relative + ")");
    };
    const std::string first = getTag(ovOpen(pages[0]), "ovQuestion");
    EXPECT_EQ(mediumOf(getTag(first, "ovPicture"), "picFilePathRel"), pictureA);
    EXPECT_EQ(mediumOf(getTag(first, "ovBackground"), "bgFilePathRel"), bankjobtest::jpegBytes() + "back");
    EXPECT_EQ(mediumOf(getTag(getTag(ovOpen(pages[1]), "ovQuestion"), "ovPicture"), "picFilePathRel"), pictureB);
    EXPECT_EQ(mediumOf(getTag(getTag(ovOpen(pages[2]), "ovQuestion"), "ovPicture"), "picFilePathRel"), pictureB);
    const std::string ownButton = getTag(first, "ovButton");
    ASSERT_NE(ownButton.find("<buttonName>own</buttonName>"), std::string::npos);
    EXPECT_EQ(mediumOf(ownButton, "s1r"), bankjobtest::jpegBytes());
    // The plain button's state images were never taken into the package: they keep their
    // relative path, which also takes the absolute one's place.
    std::string buttons = first, plainButton;
    while (cutNextTag(buttons, "ovButton", plainButton) && getTag(plainButton, "buttonName") != "plain") {
    }
    EXPECT_EQ(getTag(plainButton, "s1r"), "media/state.jpg");
    EXPECT_EQ(getTag(plainButton, "s1"), "media/state.jpg");
    // No page keeps an absolute path of the author's machine: each pair holds the relative form.
    EXPECT_EQ(getTag(getTag(first, "ovPicture"), "picFilePathAbs"), getTag(getTag(first, "ovPicture"), "picFilePathRel"));
    for (const std::string& path : pages)
        for (const std::string& absolute : {std::string("/nowhere/"), folder()})
            EXPECT_EQ(ovOpen(path).find(absolute), std::string::npos) << absolute << " in " << path;
    EXPECT_EQ(filebytes::read(base + "resources/settingsFile.txt"), "settings of the test");

    EXPECT_EQ(calls, (std::vector<std::string>{"init 0 8", "show 0 text 1168, text 1170", "at 0", "at 1", "at 2", "at 3", "at 4",
                                               "show -1 text 1168, text 1163", "step", "step", "step"}));
}

// The background comes first; the media elements follow the rest of the page, grouped by kind in
// the order pictures, buttons, drag items, feedback boxes, videos, each kind in page order. An
// element of 2 characters or fewer is dropped.
TEST_F(ZipPackage, MediaElementsAreRegroupedByKindInPageOrder)
{
    setPages({{"order.ovq", "<qSettings>s</qSettings><ovVideo>v-1</ovVideo><ovPicture>p-1</ovPicture><ovText>t</ovText>"
                            "<ovButton>ab</ovButton><ovPicture>p-2</ovPicture><ovFeedback>f-1</ovFeedback><ovDrag>d-1</ovDrag>"
                            "<ovButton>b-1</ovButton><ovDrag></ovDrag><ovVideo>v-2</ovVideo><ovButton>b-2</ovButton>"
                            "<ovBackground>bg</ovBackground><ovFeedback>f</ovFeedback>"},
              {"plain.ovq", "<qSettings>s</qSettings><ovText>t</ovText>"}});
    recordZip();
    ASSERT_TRUE(exporter.writeZipPackage(listPath(), archive(), progress).ok);
    EXPECT_EQ(packed("order.ovq"), "<ovBackground>bg</ovBackground> <qSettings>s</qSettings><ovText>t</ovText>"
                                   "<ovPicture>p-1</ovPicture><ovPicture>p-2</ovPicture><ovButton>b-1</ovButton><ovButton>b-2</ovButton>"
                                   "<ovDrag>d-1</ovDrag><ovFeedback>f-1</ovFeedback><ovVideo>v-1</ovVideo><ovVideo>v-2</ovVideo>");
    EXPECT_EQ(packed("plain.ovq"), "<qSettings>s</qSettings><ovText>t</ovText>") << "a page without a background gets none";
}

// The list keeps at most 1000 references; a page that is not in the package keeps its file name,
// unless a page of the package took that name, so it never names another page.
TEST_F(ZipPackage, TheListKeepsAThousandReferencesAndNeverNamesAnotherPage)
{
    std::string references = element("ovQuestionRef", "<ovFileRel>x/q1.ovq</ovFileRel>");
    for (int n = 1; n <= 1000; ++n)
        references += element("ovQuestionRef", "<ovFileRel>p" + std::to_string(n) + ".ovq</ovFileRel>");
    ASSERT_TRUE(saveOvFile("<ovTestList> <version>2</version> <questionFiles>" + references + "</questionFiles> </ovTestList>", listPath()));
    setPages({{"y/q1.ovq", "<ovText>t</ovText>"}});
    recordZip();
    ASSERT_TRUE(exporter.writeZipPackage(listPath(), archive(), progress).ok);

    const std::string list = ovOpen(workFolder() + "Zip test/Zip test.ovl");
    EXPECT_EQ(occurrences(list, "<ovQuestionRef>"), 1000u);
    const std::vector<std::string> kept = testlistfile::referencesOf(getTag(list, "questionFiles"));
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_EQ(kept.front(), "<ovFileRel>q1_2.ovq</ovFileRel>");
    EXPECT_EQ(kept.back(), "<ovFileRel>p999.ovq</ovFileRel>");
    EXPECT_FALSE(packed("q1.ovq").empty());
}

// zip runs in the work folder with an argument list: -r, an archive in a work folder of its own
// beside the target, the package folder. Packing again replaces the archive; a missing zip writes no
// archive and leaves an earlier one as it was.
TEST_F(ZipPackage, ZipIsRunWithAnArgumentListAndReplacesTheArchiveOnlyOnSuccess)
{
    setPages({{"one.ovq", "<ovText>first</ovText>"}});
    recordZip();
    ASSERT_TRUE(exporter.writeZipPackage(listPath(), archive(), progress).ok);
    ASSERT_EQ(launcher->runs.size(), 1u);
    {
        const testenv::RecordingLauncher::Start& run = launcher->runs.front();
        EXPECT_EQ(run.program, "zip");
        EXPECT_EQ(run.workingFolder, workFolder());
        ASSERT_EQ(run.arguments.size(), 3u);
        EXPECT_EQ(run.arguments[0], "-r");
        const std::filesystem::path temporary = run.arguments[1];
        EXPECT_EQ(temporary.parent_path().parent_path(), std::filesystem::path(folder() + "out"));
        EXPECT_TRUE(workfolder::isWorkFolderName(temporary.parent_path().filename().string())) << run.arguments[1];
        EXPECT_TRUE(run.arguments[1].ends_with(".zip") && run.arguments[1] != archive()) << run.arguments[1];
        EXPECT_EQ(run.arguments[2], "Zip test");
    }
    launcher.reset();

    ASSERT_TRUE(exporter.writeZipPackage(listPath(), archive(), progress).ok);
    setPages({{"two.ovq", "<ovText>second</ovText>"}});
    ASSERT_TRUE(exporter.writeZipPackage(listPath(), archive(), progress).ok);
    const std::string listing = runTool("unzip", {"-Z1", QString::fromStdString(archive())}).output;
    EXPECT_NE(listing.find("Zip test/two.ovq"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("one.ovq"), std::string::npos) << "the archive was replaced, not added to:\n" << listing;

    const std::string earlier = filebytes::read(archive()).value_or("");
    const std::string path = std::getenv("PATH");
    const QTemporaryDir empty;
    setenv("PATH", empty.path().toLocal8Bit().constData(), 1);
    const ziparchive::Result missing = exporter.writeZipPackage(listPath(), archive(), progress);
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.reason.find("cannot be started"), std::string::npos) << missing.reason;
    EXPECT_EQ(filebytes::read(archive()), earlier);
    EXPECT_EQ(paths::listFolder(folder() + "out", paths::Entries::Files), std::vector<std::string>{"Zip test.zip"});
    EXPECT_FALSE(packed("two.ovq").empty()) << "the package stays in the work folder";
}

// An archive whose name begins with "-" is still a name to zip, not an option.
TEST_F(ZipPackage, AnArchiveNamedLikeAnOptionIsPacked)
{
    setPages({{"one.ovq", "<ovText>first</ovText>"}});
    const std::string dashed = folder() + "out/-r.zip";
    const ziparchive::Result result = exporter.writeZipPackage(listPath(), dashed, progress);
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_NE(runTool("unzip", {"-Z1", QString::fromStdString(dashed)}).output.find("-r/one.ovq\n"), std::string::npos);
}

} // namespace
