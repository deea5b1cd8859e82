// What the engine hands over to be uploaded, burnt or sent holds the output alone, as the run
// script makes it from the sample list (runengine, every dialog answered with its proposal): no
// file of the engine's own in a web test, a SCORM package or a zip package; every file of the
// SCORM archive named by its manifest, which strict learning management systems require; no
// path of the author's machine in the zip package's pages; and every page of the web outputs
// parsing without error as a current browser parses it (html5lib). The question and control
// pages keep the layout of the browsers' quirks, for which they are written, so they alone go
// without a document type.
#include "filebytes.h"
#include "ovfile.h"
#include "paths.h"
#include "runengineprocess.h"
#include "testenvironment.h"
#include "toolrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

class CleanOutput : public testing::Test {
protected:
    std::string folder() const { return dir.path().toStdString() + "/"; }

    std::string exportSample(const std::string& name, int createChoice)
    {
        return webtest::runEngine(webtest::sampleList(folder() + "lists " + name, createChoice), folder() + name,
                                  folder() + "user/");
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

    // The zip package's pages name their media in the relative form alone.
    const QTemporaryDir unpacked;
    ASSERT_EQ(runTool("unzip", {"-q", QString::fromStdString(packageZip), "-d", unpacked.path()}).exitCode, 0);
    int pages = 0;
    for (const std::string& file : filesUnder(unpacked.path().toStdString()))
        if (file.ends_with(".ovq")) {
            ++pages;
            const std::string page = ovOpen(file);
            EXPECT_EQ(page.find(folder()), std::string::npos) << file;
            EXPECT_FALSE(std::regex_search(page, std::regex("Abs>/"))) << file << "\n" << page;
        }
    EXPECT_EQ(pages, 4);

    // Every page parses; those of the question page writer and the control page may lack the
    // document type.
    QStringList strict, quirks{"--doctype-optional"};
    const std::regex writerPage(R"((^|/)(control|[pq][0-9][^/]*)\.htm$)");
    for (const char* output : {"web", "scorm", "server"})
        for (const std::string& file : filesUnder(folder() + output))
            if (file.ends_with(".htm") || file.ends_with(".html"))
                (std::regex_search(file, writerPage) ? quirks : strict) << QString::fromStdString(file);
    EXPECT_GT(strict.size(), 8);
    EXPECT_GT(quirks.size(), 10);
    const QString parser = QString::fromStdString(testenv::testsFolder() + "support/htmlparse.py");
    for (const QStringList& files : {strict, quirks}) {
        const ToolRun parsed = runTool("/usr/bin/python3", QStringList{parser} + files);
        EXPECT_EQ(parsed.exitCode, 0) << parsed.output;
    }
}

} // namespace
