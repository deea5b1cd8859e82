// The candidate's help pages as a browser shows them from a web test's folder: each finds the
// control bar's pictures of the test's control style beside it.
#include "ovexport.h"

#include "bankjobfixture.h"
#include "headlessbrowser.h"
#include "filebytes.h"
#include "picture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

// The button colour of each control style at rest.
constexpr Rgb plainBlue{44, 96, 160};
constexpr Rgb meadowGreen{58, 128, 70};
// The page's heading band, which is drawn in the plain blue too.
constexpr int headingHeight = 60;

constexpr int pageWidth = 520, pageHeight = 760;

// How many pixels of page k of the shot (pages side by side) below its heading have exactly this
// colour.
int pixelsOf(const picture::Image& shot, int k, Rgb colour)
{
    int count = 0;
    for (int y = headingHeight; y < std::min(shot.height, pageHeight); ++y)
        for (int x = k * pageWidth; x < std::min(shot.width, (k + 1) * pageWidth); ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) + static_cast<std::size_t>(x)) * 4;
            count += shot.rgba[at] == colour.r && shot.rgba[at + 1] == colour.g && shot.rgba[at + 2] == colour.b;
        }
    return count;
}

class HelpPages : public testing::Test {
protected:
    // Makes a web test with the control style and survey setting; the address of its help page.
    std::string helpPageOf(const std::string& style, bool survey)
    {
        std::string jobText = "<controlStyleActual>" + style + "</controlStyleActual><isSurvey>" + (survey ? "1" : "0")
            + "</isSurvey><LogoFileAbs>0</LogoFileAbs>";
        PreparationSources sources;
        sources.programFolder = program.path();
        exporter.prepareTest("", false, true, ovExport::wholeTest, jobText, sources);
        const std::string start = out.path().toStdString() + "/" + style + (survey ? " survey" : "") + ".htm";
        EXPECT_TRUE(exporter.makeOutputFolders(start, "windows-1252", ovExport::webTest, jobText, sources).ok);
        return "file://" + exporter.resourceFolder + "/buttons/Help.htm";
    }

    // One shot of the pages side by side, as the browser shows them (one start of the browser).
    picture::Image shotOf(const std::vector<std::string>& pages)
    {
        std::string sheet = "<!DOCTYPE html><html><body style=\"margin:0;display:flex\">";
        for (const std::string& page : pages)
            sheet += "<iframe src=\"" + page + "\" style=\"border:0;width:" + std::to_string(pageWidth)
                + "px;height:" + std::to_string(pageHeight) + "px\"></iframe>";
        const std::string sheetPath = out.path().toStdString() + "/sheet.html";
        filebytes::write(sheetPath, sheet + "</body></html>");
        std::string error;
        const std::optional<std::string> png =
            testenv::screenshot("file://" + sheetPath, pageWidth * static_cast<int>(pages.size()), pageHeight, error);
        EXPECT_TRUE(png) << error;
        const picture::Decoded decoded = picture::decode(png.value_or(""));
        EXPECT_EQ(decoded.status, picture::Status::Ok);
        return decoded.image;
    }

    QTemporaryDir out;
    bankjobtest::ProgramFolder program;
    ovExport exporter;
};

TEST_F(HelpPages, ShowTheButtonsOfTheTestsControlStyle)
{
    const picture::Image shot = shotOf({helpPageOf("0", false), helpPageOf("Meadow", false), helpPageOf("0", true)});
    // Ten buttons of 24 by 24 pixels, most of each in the button colour; a picture not found
    // would show none of it.
    constexpr int someButtons = 2000;
    EXPECT_GT(pixelsOf(shot, 0, plainBlue), someButtons);
    EXPECT_EQ(pixelsOf(shot, 0, meadowGreen), 0);
    EXPECT_GT(pixelsOf(shot, 1, meadowGreen), someButtons);
    EXPECT_EQ(pixelsOf(shot, 1, plainBlue), 0);
    EXPECT_GT(pixelsOf(shot, 2, plainBlue), someButtons / 2) << "the survey's help";
}

} // namespace
