// What the engine hands over to be uploaded, burnt or sent holds the output alone, as the run
// script makes it from the sample list (runengine, every dialog answered with its proposal): no
// file of the engine's own in a web test, a SCORM package or a zip package; every file of the
// SCORM archive named by its manifest, which strict learning management systems require; no
// absolute path of the author's machine (the list's deep folder, the output's, the program
// folder) in any file of any output, nor in the shipped sample's files; and every page of the web outputs,
// and of a web test of every question kind, parsing without error as a current browser parses it
// (html5lib). The question and control pages keep the layout of the browsers' quirks, for which
// they are written, so they alone go without a document type.
#include "filebytes.h"
#include "fourquestionsbrowser.h"
#include "ovfile.h"
#include "paths.h"
#include "runengineprocess.h"
#include "testenvironment.h"
#include "testlistfile.h"
#include "testmainwindow.h"
#include "toolrun.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

class CleanOutput : public testing::Test {
protected:
    std::string folder() const { return dir.path().toStdString() + "/"; }

    // The sample list, in a deep folder of the author's, made the job of createChoice into name.
    std::string exportSample(const std::string& name, int createChoice)
    {
        const std::string deep = folder() + "author/My tests/2024/unit 3/";
        fs::create_directories(deep);
        return webtest::runEngine(webtest::sampleList(deep + "lists " + name, createChoice), folder() + name, folder() + "user/");
    }

    // A file's text as its reader sees it: a page or list file through the envelope, any other as it stands.
    static std::string readable(const std::string& file)
    {
        const std::string bytes = filebytes::read(file).value_or("");
        return bytes.starts_with("ov2") || bytes.starts_with("ovv2") ? ovOpen(file) : bytes;
    }

    // The absolute paths of this machine that a file may not hold: the test's folder (the
    // author's lists, the outputs) and the build's (the program folder), as the file system and
    // as a link writes them.
    std::vector<std::string> machinePaths() const
    {
        const std::string build = fs::path(testenv::programFolder()).parent_path().parent_path().string();
        return {dir.path().toStdString(), build, QUrl::fromLocalFile(dir.path()).toString(QUrl::FullyEncoded).toStdString()};
    }

    void expectNoMachinePath(const std::string& file, const std::string& text) const
    {
        for (const std::string& path : machinePaths())
            EXPECT_EQ(text.find(path), std::string::npos) << file << " holds " << path;
        EXPECT_FALSE(std::regex_search(text, std::regex("Abs>/"))) << file;
    }

    // The files (not folders) of an archive, by their names in it.
    static std::vector<std::string> archived(const std::string& zip)
    {
        const ToolRun listing = runTool("unzip", {"-Z1", QString::fromStdString(zip)});
        EXPECT_EQ(listing.exitCode, 0) << listing.output;
        std::vector<std::string> files;
        std::istringstream lines(listing.output);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && !line.ends_with("/"))
                files.push_back(line);
        return files;
    }

    // The pages of outputs for the parser: those of the question page writer and the control page
    // keep the layout of the browsers' quirks, for which they are written, so they may lack the
    // document type; every other page has it.
    struct Pages {
        QStringList strict, quirks{"--doctype-optional"};
    };
    static Pages pagesOf(const std::vector<std::string>& outputs)
    {
        Pages pages;
        const std::regex writerPage(R"((^|/)(control|[pq][0-9][^/]*)\.htm$)");
        for (const std::string& output : outputs)
            for (const std::string& file : filesUnder(output))
                if (file.ends_with(".htm") || file.ends_with(".html"))
                    (std::regex_search(file, writerPage) ? pages.quirks : pages.strict) << QString::fromStdString(file);
        return pages;
    }
    static void expectEveryPageParses(const Pages& pages)
    {
        const QString parser = QString::fromStdString(testenv::testsFolder() + "support/htmlparse.py");
        for (const QStringList& files : {pages.strict, pages.quirks}) {
            const ToolRun parsed = runTool("/usr/bin/python3", QStringList{parser} + files);
            EXPECT_EQ(parsed.exitCode, 0) << parsed.output;
        }
    }

    static std::vector<std::string> filesUnder(const std::string& top)
    {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
        return files;
    }

    QTemporaryDir dir;
};

TEST_F(CleanOutput, PackagesHoldTheOutputAloneAndEveryPageParses)
{
    const std::string printed = exportSample("web", 1) + exportSample("scorm", 3) + exportSample("zip", 7)
        + exportSample("server", 2)
        + webtest::runEngineJob({"--job", "<CreateChoice>101</CreateChoice><qfile3758></qfile3758>"}, folder() + "web",
                                folder() + "user/");
    const std::string scormZip = folder() + "scorm/Sampletest.zip", packageZip = folder() + "zip/Sample test.zip";
    ASSERT_TRUE(paths::isExistingFile(scormZip)) << printed;
    ASSERT_TRUE(paths::isExistingFile(packageZip)) << printed;

    std::vector<std::string> everything;
    for (const char* output : {"web", "scorm", "server"})
        for (const std::string& file : filesUnder(folder() + output))
            everything.push_back(file);
    for (const std::string& zip : {scormZip, packageZip})
        for (const std::string& file : archived(zip))
            everything.push_back(zip + ": " + file);
    for (const std::string& file : everything)
        EXPECT_FALSE(file.ends_with(".orvandel-output")) << file;

    // The manifest names every file of the package: its own content files, itself and the
    // schema files it is checked against (with the one that they import in turn).
    std::set<std::string> named{"imsmanifest.xml"};
    const std::regex reference(R"re((?:href="([^"]+)")|(?:[\s"](\w+\.xsd)\b))re");
    for (const char* file : {"imsmanifest.xml", "imscp_rootv1p1p2.xsd"}) {
        const std::string text = filebytes::read(folder() + "scorm/Sampletest/" + file).value_or("");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), reference); match != std::sregex_iterator(); ++match)
            named.insert((*match)[1].matched ? (*match)[1].str() : (*match)[2].str());
    }
    const std::vector<std::string> packed = archived(scormZip);
    EXPECT_GT(packed.size(), 10u);
    for (const std::string& file : packed)
        EXPECT_TRUE(named.contains(file)) << file << " is in the archive but not in the manifest";

    // No file of any output, the archives unpacked, names a folder of the machine it was made
    // on; the zip package's pages name their media in the relative form alone.
    const QTemporaryDir unpacked;
    for (const std::string& zip : {scormZip, packageZip})
        ASSERT_EQ(runTool("unzip", {"-q", QString::fromStdString(zip), "-d", unpacked.path() + "/" + QString::fromStdString(
                                                                                   paths::fileName(zip))})
                      .exitCode,
                  0);
    int pages = 0, looked = 0;
    for (const std::string& top : {folder() + "web", folder() + "scorm", folder() + "server", unpacked.path().toStdString()})
        for (const std::string& file : filesUnder(top)) {
            ++looked;
            pages += file.ends_with(".ovq") && file.starts_with(unpacked.path().toStdString() + "/Sample test.zip/");
            expectNoMachinePath(file, readable(file));
        }
    EXPECT_EQ(pages, 4);
    EXPECT_GT(looked, 100);
    // The shipped sample names its pages and media relative to its folder.
    for (const std::string& file : filesUnder(testenv::programFolder() + "Samples"))
        expectNoMachinePath(file, readable(file));

    const Pages webPages = pagesOf({folder() + "web", folder() + "scorm", folder() + "server"});
    EXPECT_GT(webPages.strict.size(), 8);
    EXPECT_GT(webPages.quirks.size(), 10);
    expectEveryPageParses(webPages);
}

// A web test of every question kind the editor starts from (its question templates: multiple
// choice, true or false, text entry, drag and drop), and of a text field, select buttons, a menu
// and a drag item set up for marking, parses as the browser parses it: no page of any kind has an
// error, such as two of a button's attributes run together.
TEST_F(CleanOutput, EveryPageOfEveryQuestionKindParses)
{
    const std::string pagesFolder = folder() + "kinds/";
    fs::create_directories(pagesFolder);
    testlistfile::List list;
    for (const auto& entry : fs::directory_iterator(testenv::programFolder() + "Templates/Questions")) {
        const std::string copy = pagesFolder + entry.path().filename().string();
        fs::copy_file(entry.path(), copy);
        list.references.push_back(testlistfile::newReference(copy));
    }
    ASSERT_EQ(list.references.size(), 4u);
    {
        const TestMainWindow defaultTexts; // the page objects read their default words from it
        const std::vector<std::string> marked = fourquestions::fourQuestions();
        for (std::size_t k = 0; k < marked.size(); ++k) {
            const std::string page = pagesFolder + "marked" + std::to_string(k) + ".ovq";
            ASSERT_TRUE(saveOvFile(marked[k], page));
            list.references.push_back(testlistfile::newReference(page));
        }
    }
    std::sort(list.references.begin(), list.references.end());
    list.settingsText = "<TestName>Kinds</TestName><CreateChoice>1</CreateChoice><ShowFeedback>1</ShowFeedback>";
    ASSERT_TRUE(testlistfile::save(list, pagesFolder + "Kinds.ovl", ""));
    const std::string printed = webtest::runEngine(pagesFolder + "Kinds.ovl", folder() + "kinds web", folder() + "user/");
    ASSERT_TRUE(paths::isExistingFile(folder() + "kinds web/Kindsres/q7.htm")) << printed;

    const Pages pages = pagesOf({folder() + "kinds web"});
    EXPECT_GE(pages.quirks.size(), 10) << "the control page and the eight question pages";
    expectEveryPageParses(pages);
}

} // namespace
