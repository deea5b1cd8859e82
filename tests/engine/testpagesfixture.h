#pragma once
// What the tests of the test-level pages share: a program folder of their own, a web output made
// as a web job makes it (prepareTest, makeOutputFolders, then writeTestPages) with a first page of
// the test's choosing, and the engine's texts of the fixture.

#include "ovexport.h"

#include "bankformat.h"
#include "bankjobfixture.h"
#include "enginelanguage.h"
#include "filebytes.h"
#include "languagefile.h"
#include "pagescript.h"
#include "picture.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testpagestest {

// A GIF picture of that size.
inline std::string gifBytes(int width, int height)
{
    const picture::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * 4, 200)};
    return picture::encodeGif(image).bytes;
}

// The engine's texts of the language file the programs ship with.
inline const EngineLanguage& shippedEnglish()
{
    static const EngineLanguage language = readEngineLanguage(languagefile::section(
        filebytes::read(testenv::programFolder() + "Languages/English (UK).txt").value_or(""), "output"));
    return language;
}

class TestPagesFixture : public testing::Test {
protected:
    TestPagesFixture()
    {
        exporter.versionTexts = {"Engine", "1.2.3.4", "(C) the makers"};
        job.messageText = [this](int number) {
            const auto text = texts.find(number);
            return text != texts.end() ? text->second
                                       : shippedEnglish().messageText.at(static_cast<std::size_t>(number - firstEngineText));
        };
        // The Part's examples are given for the bar's default height: no finish0.gif.
        std::filesystem::remove(program.path() + "cbuttons/Finish0.gif");
    }

    std::string folder() const { return bankjobtest::folderOf(dir); }
    std::string file(const std::string& path) const { return filebytes::read(path).value_or("(none)"); }
    std::string outputFile(const std::string& name) const { return file(exporter.resourceFolder + "/" + name); }

    // Makes the output of that kind for outputPath (NAME.htm, Content/index.html or a site file),
    // whose first question page has pageSettings, and writes its test-level pages. Settings given
    // come first, so they win over the fixture's own.
    std::vector<std::string> exportPages(const std::string& jobSettings, const std::string& pageSettings,
                                         int kind = ovExport::webTest, const std::string& outputPath = "",
                                         const std::string& title = "Rivers &amp; lakes")
    {
        job.jobText = jobSettings + " <LogoFileAbs>0</LogoFileAbs> <controlStyleActual>0</controlStyleActual>";
        PreparationSources sources;
        sources.programFolder = program.path();
        exporter.prepareTest("", false, true, ovExport::wholeTest, job.jobText, sources);
        exporter.questionList = "<" + bankfile::pageElementName(0) + "><ovQuestion><qSettings>" + pageSettings
            + "</qSettings></ovQuestion></" + bankfile::pageElementName(0) + ">\r\n";
        startPage = outputPath.empty() ? folder() + "Quiz.htm" : outputPath;
        EXPECT_TRUE(exporter.makeOutputFolders(startPage, "windows-1252", kind, job.jobText, sources).ok);
        return exporter.writeTestPages(title, startPage, userListSource, job);
    }

    // A stand-in control page in the output, as the question page writer leaves one: the page
    // and, where the frame page writes its frames, its script.
    void writeControlPage(const std::string& html)
    {
        filebytes::write(exporter.resourceFolder + "/control.htm", html);
        if (exporter.framesByScript)
            filebytes::write(exporter.resourceFolder + "/" + pagescript::fileName("control.htm"),
                             pagescript::form("control.htm", html));
    }

    QTemporaryDir dir;
    bankjobtest::ProgramFolder program;
    ovExport exporter;
    TestPageJob job;
    std::map<int, std::string> texts; // engine texts in place of the shipped ones
    std::string startPage;
    std::string userListSource; // of a web test with server scripts
};

} // namespace testpagestest
