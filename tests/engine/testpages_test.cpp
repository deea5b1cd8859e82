// The test-level pages of web output, byte for byte where other pages and servers rely on them:
// the blank page, the opening call, a site file's window settings, the frame page in both
// layouts; which output gets a calling page; the logo; the guarded names; the page size.
#include "testpagesfixture.h"

#include "ovfile.h"
#include "paths.h"
#include "projectaddress.h"
#include "tagtext.h"
#include "testenvironment.h"
#include "textoperations.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using testpagestest::gifBytes;

// The bytes of the frame page up to the end of its title line. The version comes from the
// fixture's versionTexts and the title from the default argument of exportPages, so a change to
// either has to be repeated here. Tests cut this text at its title tag to put a script block in
// front of the title, and swap the charset for the server-script case.
constexpr const char* frameHead = "<!DOCTYPE html>\r\n<html>\r\n\t<head>\r\n\t\t<meta http-equiv=\"content-type\" "
                                  "content=\"text/html;charset=windows-1252\">\r\n\t\t<meta name=\"generator\" "
                                  "content=\"Orvandel Engine 1.2.3.4\"><title>Rivers &amp; lakes</title>\r\n";

// A frame of the frame page: it loads its page, or, where the frame page writes its frames, has none.
std::string frameLine(const char* name, const char* page, const char* scrolling, bool byScript)
{
    // With byScript the src attribute is left out and page goes unused; without it,
    // src="blank.htm" and the like stands before the name.
    return std::string("<frame ") + (byScript ? "" : std::string("src=\"") + page + "\" ") + "name=\"" + name
        + "\" noresize scrolling=\"" + scrolling + "\">\r\n";
}

// Layout A depends on the bar alone: the results frame gets 0 rows, the question frame takes what
// is left, and barRows is the control bar's height plus 4, so the default 26 gives 30. No page
// width appears in it, which is why rows with different page sizes can expect the same text.
std::string layoutA(int barRows, bool byScript = true)
{
    return "\t</head>\r\n\t<frameset rows=\"0,*," + std::to_string(barRows) + "\" border=\"0\">\r\n"
        "\t\t" + frameLine("results", "blank.htm", "no", byScript)
        + "\t\t" + frameLine("question", "blank.htm", "auto", byScript)
        + "\t\t" + frameLine("control", "control.htm", "no", byScript)
        + "\t</frameset>\r\n</html>";
}

// Layout B puts a block of fixed width between two star columns and two star rows. questionRows
// and barRows add up to the page height: 533 + 30 = 563 for the 1018 wide page.
std::string layoutB(int width, int questionRows, int barRows)
{
    // The closing frameset tag has one tab fewer than the opening one; the indentation is part of
    // the byte-for-byte comparison.
    return "\t</head>\r\n\t\t<frameset cols=\"*," + std::to_string(width) + ",*\" border=\"0\">\r\n"
        "\t\t<frame name=\"lside\" noresize scrolling=\"no\">\r\n"
        "\t\t<frameset rows=\"*," + std::to_string(questionRows) + "," + std::to_string(barRows) + ",*\">\r\n"
        "\t\t\t<frame name=\"top\" noresize scrolling=\"no\">\r\n"
        "\t\t\t<frame name=\"question\" noresize scrolling=\"auto\">\r\n"
        "\t\t\t<frame name=\"control\" noresize scrolling=\"no\">\r\n"
        "\t\t\t<frame name=\"results\" noresize scrolling=\"no\">\r\n"
        "\t\t</frameset>\r\n"
        "\t\t<frame name=\"rside\" noresize scrolling=\"no\">\r\n"
        "\t</frameset>\r\n</html>";
}

// Whether name is prefix, a number of 1 to 9 digits (so below 999,999,999 or just that), suffix.
bool isNumberedName(const std::string& name, const std::string& prefix, const std::string& suffix)
{
    // The size test comes first and does two jobs: it demands at least one character between
    // prefix and suffix, and it keeps the length computed below from wrapping around when the two
    // would overlap. With "r" and "ls", the name "rls" is refused and "r5ls" goes on.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    // What is left between the two ends must be digits alone; leading zeros pass, a tenth digit
    // does not.
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string::npos;
}

// Gives the script that opens target in a window and then sends the calling page back in its
// history. An exam differs by fullscreen=yes at the end of the window's features. The text ends
// without a line break, unlike the location.replace calls in the rows of the opening-call test.
std::string popUpCall(const std::string& target, int width, int height, bool exam)
{
    return "window.open('" + target + "', 'Test', 'width=" + std::to_string(width) + ",height=" + std::to_string(height)
        + ",menubar=no,scrollbars=no,status=no,resizable=no,toolbar=no,location=no,directories=no"
        + (exam ? ",fullscreen=yes" : "") + "');\r\n\t\t\t\thistory.back();";
}

// The head of a web test's frame page, which writes the pages into its frames.
class TestPages : public testpagestest::TestPagesFixture {
protected:
    // Puts the script block between the generator line and the title. The block is taken from the
    // exporter itself, so a comparison with this head proves where the block stands, not what it
    // holds.
    std::string webTestFrameHead()
    {
        const std::string head = frameHead;
        const std::size_t title = head.find("<title>");
        return head.substr(0, title) + exporter.scriptBlock('j', "ovFrames") + head.substr(title);
    }
};

// The expected numbers hang together. With the default bar of 26, the height is the area height +
// 26 - 17, and the question frame gets the height - 30. For a page of 700 by 500 that is 500 + 26
// - 17 = 509 and 509 - 30 = 479, while the width is 700 - 6 = 694.
TEST_F(TestPages, TheFramePageInBothLayoutsWithThePageSizeOfThePartsExamples)
{
    // The order of the rows matters a little: the last one gives xSize without ySize right after a
    // row that gave both, so a size left over in the exporter would show as 694 instead of 794.
    const struct {
        const char* name;
        const char* job;
        const char* page;
        int width, height, areaHeight;
        std::string frameset;
    } rows[] = {
        {"without popUpWindow: layout A", "", "<windowSize>2</windowSize>", 1018, 563, 554, layoutA(30)},
        {"popUpWindow 0: layout B", "<popUpWindow>0</popUpWindow>", "<windowSize>2</windowSize>", 1018, 563, 554,
         layoutB(1018, 533, 30)},
        {"an exam always takes layout B", "<popUpWindow>1</popUpWindow> <isExam>1</isExam>", "<windowSize>1</windowSize>",
         794, 731, 722, layoutB(794, 701, 30)},
        {"its own window: layout A; any other windowSize", "<popUpWindow>1</popUpWindow>", "<windowSize>7</windowSize>",
         634, 443, 434, layoutA(30)},
        {"the page's own size wins", "<popUpWindow>0</popUpWindow>",
         "<xSize>700</xSize><ySize>500</ySize><windowSize>2</windowSize>", 694, 509, 500, layoutB(694, 479, 30)},
        {"a size needs both", "<popUpWindow>0</popUpWindow>", "<xSize>700</xSize><windowSize>1</windowSize>", 794, 731,
         722, layoutB(794, 701, 30)},
    };
    // The rows run through one exporter and one output folder, so each export must also overwrite
    // what the row before it left.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The returned list names the files that could not be written; empty means that the pages
        // are there to be read.
        EXPECT_EQ(exportPages(row.job, row.page), std::vector<std::string>{});
        EXPECT_EQ(outputFile("frame.htm"), webTestFrameHead() + row.frameset);
        EXPECT_EQ(exporter.pageWidth, row.width);
        EXPECT_EQ(exporter.pageHeight, row.height);
        EXPECT_EQ(exporter.pageAreaHeight, row.areaHeight);
        // This is the default height, since the fixture's constructor removes the finish picture
        // from the program folder.
        EXPECT_EQ(exporter.controlBarHeight, 26);
    }
}

// The picture's height replaces the default bar height of 26 and moves the page height with it.
TEST_F(TestPages, TheControlBarIsAsHighAsTheStylesFinishPictureInAnyLetterCase)
{
    // The second picture is cut to 20 bytes. Its beginning, where a GIF states its size, is still
    // there, yet the height of 40 must not be taken from it. It follows the good picture, so a bar
    // height kept from the first row would fail here.
    const struct {
        const char* name;
        std::string finish;
        int barHeight;
    } rows[] = {
        {"Finish0.gif found as finish0.gif", gifBytes(24, 40), 40},
        {"a picture that cannot be read leaves the default", gifBytes(24, 40).substr(0, 20), 26},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Overwrites the picture of the previous row; it has to be in place before the export
        // reads the bar's height.
        filebytes::write(program.path() + "cbuttons/Finish0.gif", row.finish);
        exportPages("<popUpWindow>0</popUpWindow>", "<xSize>700</xSize><ySize>500</ySize>");
        EXPECT_EQ(exporter.controlBarHeight, row.barHeight);
        // A bar of 40 gives 500 + 40 - 17 = 523, the default bar 500 + 26 - 17 = 509.
        EXPECT_EQ(exporter.pageHeight, 500 + row.barHeight - 17);
        // The bar's height cancels out for the question frame: 523 - 44 and 509 - 30 are both 479,
        // so only the bar's own row changes.
        EXPECT_EQ(outputFile("frame.htm"), webTestFrameHead() + layoutB(694, 500 - 17 - 4, row.barHeight + 4));
    }
}

// Checks two results of the same settings: the script call in the start page, and the settings
// string kept for a site file. A web test keeps just the full-screen mark of an exam; site files
// add the window's size, whether it pops up, and a content key unless that is empty.
TEST_F(TestPages, OpeningCallAndASiteFilesWindowSettings)
{
    const std::string siteFile = folder() + "Quiz.ovw";
    const struct {
        const char* name;
        const char* job;
        int kind;
        std::string call, siteSettings;
    } rows[] = {
        {"a web test in the same window", "", ovExport::webTest, "location.replace('frame.htm');\r\n", ""},
        {"an exam in its own window", "<popUpWindow>1</popUpWindow> <isExam>1</isExam>", ovExport::webTest,
         popUpCall("frame.htm", 1018, 563, true), "<fullscreen>1</fullscreen>"},
        {"server scripts start with ovstart.php", "<CreateChoice>2</CreateChoice> <popUpWindow>1</popUpWindow>",
         ovExport::webTest, popUpCall("ovstart.php", 1018, 563, false), ""},
        {"a site file without a content key", "<contentkey></contentkey>", ovExport::siteFile,
         "location.replace('frame.htm');\r\n", "<xsize>1018</xsize><ysize>563</ysize><popup>0</popup>"},
        {"a site file of an exam", "<popUpWindow>1</popUpWindow> <isExam>1</isExam> <contentkey>maths</contentkey>",
         ovExport::siteFile, popUpCall("frame.htm", 1018, 563, true),
         "<fullscreen>1</fullscreen><xsize>1018</xsize><ysize>563</ysize><popup>1</popup><contentkey>maths</contentkey>"},
        {"a custom site file", "<popUpWindow>1</popUpWindow> <contentkey>k7</contentkey>", ovExport::customSiteFile,
         popUpCall("frame.htm", 1018, 563, false), "<xsize>1018</xsize><ysize>563</ysize><popup>1</popup><contentkey>k7</contentkey>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty path makes the fixture use Quiz.htm; the site-file kinds need a path of their
        // own.
        exportPages(row.job, "<windowSize>2</windowSize>", row.kind, row.kind == ovExport::webTest ? "" : siteFile);
        const std::string start = outputFile("index.html");
        // The final line feed follows the call's own text, so a location.replace call, which
        // brings its own line break, is followed by a second one.
        EXPECT_NE(start.find("var ovTestWindow = " + row.call + "\n"), std::string::npos) << start;
        EXPECT_EQ(exporter.siteSettings, row.siteSettings);
        // The expected mode is read from the row's job text, so a job that does not mention
        // popUpWindow must give false.
        EXPECT_EQ(exporter.popUpMode, std::string(row.job).find("<popUpWindow>1") != std::string::npos);
    }
}

// The first export fixes the whole page; the later ones look at the colour alone.
TEST_F(TestPages, TheBlankPageInTheJobsColour)
{
    exportPages("<BlankPageColour>clRed</BlankPageColour>", "");
    EXPECT_EQ(outputFile("blank.htm"),
              "<!DOCTYPE html>\r\n<html> <head><script type=\"text/javascript\">document.oncontextmenu=new Function(\"return false\");"
              "</script></head> <body bgcolor=\"#ff0000\"></body> </html>");
    // A missing or unknown colour becomes white. A number is read as blue, green, red: $00FF8000
    // has blue FF, green 80 and red 00, which the page writes in the opposite order as 0080ff.
    const std::pair<const char*, const char*> colours[] = {
        {"", "ffffff"}, {"clWindowText", "000000"}, {"$00FF8000", "0080ff"}, {"not a colour", "ffffff"}};
    for (const auto& [colour, digits] : colours) {
        exportPages(std::string("<BlankPageColour>") + colour + "</BlankPageColour>", "");
        EXPECT_NE(outputFile("blank.htm").find(std::string("bgcolor=\"#") + digits + "\""), std::string::npos) << colour;
    }
}

TEST_F(TestPages, AFrameHeadForEachKindOfSiteFile)
{
    // The configuration is read from the built program folder, not from the fixture's own. Without
    // the assertion an empty script block would make the custom site file's check below prove
    // nothing.
    job.configText = ovOpen(testenv::programFolder() + "Settings/Config.ovc");
    ASSERT_FALSE(getTag(job.configText, "jsscriptblock").empty()) << "the built configuration has one";
    // The common head stops before the title, because the two kinds differ in what stands there: a
    // [script] mark for a site file, the configuration's script block for a custom one.
    const std::string head = std::string(frameHead).substr(0, std::string(frameHead).find("<title>"));
    exportPages("", "", ovExport::siteFile, folder() + "Quiz.ovw");
    EXPECT_TRUE(outputFile("frame.htm").starts_with(head + "\t\t[script]\r\n<title>")) << outputFile("frame.htm");
    exportPages("", "", ovExport::customSiteFile, folder() + "Quiz.ovw");
    EXPECT_TRUE(outputFile("frame.htm").starts_with(head + getTag(job.configText, "jsscriptblock") + "<title>"));
}

TEST_F(TestPages, TheCallingPageOnlyForAWebTestWhosePathHasNoIndexHtml)
{
    // The folder's name contains index.html while the file's name does not, so the row fails if
    // just the file name is examined. It must exist before the loop writes a file into it.
    std::filesystem::create_directories(folder() + "my index.html pages");
    const struct {
        const char* name;
        int kind;
        std::string path;
        bool written;
    } rows[] = {
        {"a web test", ovExport::webTest, folder() + "Quiz.htm", true},
        {"a site file", ovExport::siteFile, folder() + "Quiz.ovw", false},
        {"index.html anywhere in the path", ovExport::webTest, folder() + "my index.html pages/Quiz.htm", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The target is filled beforehand, so a page that was left alone can be told from one that
        // was replaced.
        filebytes::write(row.path, "the author's own");
        exportPages("", "", row.kind, row.path);
        // Compares two truth values: the old content survives exactly where no calling page is
        // due.
        EXPECT_EQ(file(row.path) == "the author's own", !row.written);
        // For a written page the start element must be found. For the other rows the comparison
        // above decides.
        EXPECT_NE(file(row.path).find("id=\"ovStart\""), row.written ? std::string::npos : 0u);
    }
    // A SCORM package starts at the start page, which the calling page does not replace.
    exportPages("", "", ovExport::scormPackage, folder() + "Package/Content/index.html");
    // The fixture's startPage now holds the package's index.html, so the opening call must be
    // found in the very file that would otherwise be the calling page.
    EXPECT_NE(file(startPage).find("var ovTestWindow = location.replace('frame.htm');"), std::string::npos);
    EXPECT_NE(file(startPage).find("<meta name=\"generator\" content=\"Orvandel"), std::string::npos)
        << "the contents pages recognise a test by it";
}

// Every placeholder of our start and calling pages is filled in both variants; a text of the
// language file is escaped for where it lands.
TEST_F(TestPages, EveryPlaceholderOfOurPagesIsFilled)
{
    // One text lands in HTML and the other in a quoted script string, so each contains the
    // characters that would break out of its place.
    texts[1003] = "Click \"here\" & <go>";
    texts[1006] = "Pop-ups: it's \"blocked\" \\ </script>";
    // The two jobs cover both variants of the pages: no automatic start in the same window, and an
    // automatic start in a window of its own.
    for (const char* job : {"<srtAuto>0</srtAuto>", "<srtAuto>1</srtAuto> <popUpWindow>1</popUpWindow>"}) {
        SCOPED_TRACE(job);
        exportPages(job, "");
        for (const std::string& page : {outputFile("index.html"), file(startPage)}) {
            // The beginning of a placeholder is enough to find one that was left unfilled,
            // whatever its name.
            EXPECT_EQ(page.find("[ovM"), std::string::npos) << page;
            EXPECT_NE(page.find("<meta charset=\"windows-1252\">"), std::string::npos);
        }
        const std::string calling = file(startPage);
        EXPECT_NE(calling.find(">Click &quot;here&quot; &amp; &lt;go&gt;</a>"), std::string::npos) << calling;
        // In the script string, quotes and backslashes get a backslash. The slash of the closing
        // script tag gets one too, since an HTML parser ends the script at that tag even inside a
        // string.
        for (const std::string& page : {calling, outputFile("index.html")})
            EXPECT_NE(page.find("alert('Pop-ups: it\\'s \\\"blocked\\\" \\\\ <\\/script>')"), std::string::npos) << page;
        // The link is relative to the calling page, so the page and its resource folder can be
        // moved together.
        EXPECT_NE(calling.find("href=\"Quizres/index.html\""), std::string::npos);
    }
}

TEST_F(TestPages, TheLogoAtItsOwnSizeAndTheLogoText)
{
    // Three pictures: a whole one, one cut off after 30 bytes, and one that has a GIF signature
    // followed by bytes that make no picture. The last two must fall back to 80 by 72.
    filebytes::write(folder() + "logo.gif", gifBytes(120, 90));
    filebytes::write(folder() + "truncated.gif", gifBytes(120, 90).substr(0, 30));
    filebytes::write(folder() + "broken.gif", "GIF89a" + std::string(40, '\x7f'));
    // The project's address may be empty in a build; the default text then consists of the name
    // alone, without an empty link.
    const std::string defaultText =
        "<p>Orvandel</p>"
        + (projectWebAddress.empty() ? std::string()
                                     : "<p><a href=\"" + std::string(projectWebAddress) + "\" target=\"_blank\" rel=\"noopener\">"
                                           + std::string(projectWebAddress) + "</a></p>")
        + "\r\n";
    const struct {
        const char* name;
        std::string logo, logoText;
        const char* size;
        std::string shownText;
    } rows[] = {
        {"the author's logo", folder() + "logo.gif", "", "width=\"120\" height=\"90\"", defaultText},
        // "0" is no logo text, as the editor shows it: the default, never a "0" beside the logo.
        {"a truncated logo", folder() + "truncated.gif", "0", "width=\"80\" height=\"72\"", defaultText},
        {"a logo that is no picture", folder() + "broken.gif", "<b>Our school</b>", "width=\"80\" height=\"72\"",
         "<b>Our school</b>"},
        {"no logo", "0", "", "width=\"80\" height=\"72\"", defaultText},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The logo given here stands before the fixture's own LogoFileAbs of 0 in the job text,
        // and the first one wins.
        exportPages("<LogoFileAbs>" + row.logo + "</LogoFileAbs> <LogoText>" + row.logoText + "</LogoText>", "");
        // The page refers to owl.gif in every row; a logo of the author's changes the size, not
        // the name.
        const std::string element = std::string("<img src=\"Quizres/buttons/owl.gif\" ") + row.size + " border=\"0\" alt=\"\">";
        EXPECT_NE(file(startPage).find("<div>" + element + "</div><div>" + row.shownText + "</div>"), std::string::npos)
            << file(startPage);
        // The server's copy of the element is relative to the resource folder, so the folder's
        // name drops out, and its quotes are escaped for a quoted string.
        EXPECT_EQ(exporter.serverLogo, replaceAll(replaceAll(element, "Quizres/", ""), "\"", "\\\""));
    }
    exportPages("<LogoText>Say \"hi\" for $5 \\o/</LogoText>", "");
    // The dollar sign is escaped as well, because PHP would take it for the start of a variable in
    // a double-quoted string.
    EXPECT_EQ(exporter.serverLogoText, "Say \\\"hi\\\" for \\$5 \\\\o/");
}

// The user list and the results of a web test with server scripts lie on a server under these
// names, which nobody may guess.
TEST_F(TestPages, NamesThatGuardTheServersFilesDifferFromExportToExport)
{
    // Replaces the whole map, so these three texts can be recognised in the exporter's message
    // fields at the end.
    texts = {{1013, "Back"}, {1014, "No data"}, {1043, "Blocked"}};
    std::set<std::string> userLists, resultsFolders, ids;
    // Both runs use the same exporter and the same settings, so a name made once and then kept
    // would leave one entry in its set instead of two.
    for (int run = 0; run < 2; ++run) {
        exportPages("<CreateChoice>2</CreateChoice>", "");
        EXPECT_TRUE(isNumberedName(exporter.randomUserlistName, "r", "ls")) << exporter.randomUserlistName;
        EXPECT_TRUE(isNumberedName(exporter.resultsFolderName, "rf", "v")) << exporter.resultsFolderName;
        // The folder must already exist after the export, not just have a name.
        EXPECT_TRUE(std::filesystem::is_directory(exporter.resourceFolder + "/" + exporter.resultsFolderName));
        EXPECT_TRUE(exporter.testId.starts_with("ov"));
        userLists.insert(exporter.randomUserlistName);
        resultsFolders.insert(exporter.resultsFolderName);
        ids.insert(exporter.testId);
    }
    EXPECT_EQ(userLists.size(), 2u);
    EXPECT_EQ(resultsFolders.size(), 2u);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(std::vector<std::string>({exporter.linkBackText, exporter.noDataMessage, exporter.secBlockedMessage}),
              std::vector<std::string>({"Back", "No data", "Blocked"}));
    // The server-script pages write the frame page themselves, in UTF-8 as all their pages; its
    // frames load their pages from the server.
    EXPECT_FALSE(paths::isExistingFile(exporter.resourceFolder + "/frame.htm"));
    // The head has no script block here, since these frames name their pages in src.
    EXPECT_EQ(exporter.framePageHead, replaceAll(frameHead, "charset=windows-1252", "charset=utf-8"));
    EXPECT_EQ(exporter.framePageFrameset, layoutA(30, false));

    // Back to an export without server scripts on the same exporter: the results folder's name
    // must be cleared and the frame page written again.
    exportPages("<CreateChoice>1</CreateChoice>", "");
    EXPECT_EQ(exporter.resultsFolderName, "");
    EXPECT_TRUE(paths::isExistingFile(exporter.resourceFolder + "/frame.htm"));
}

TEST_F(TestPages, FilesThatCannotBeWrittenAreReported)
{
    // A normal export first, so that the exporter is prepared and knows its folders before they
    // disappear.
    exportPages("", "");
    std::filesystem::remove_all(exporter.resourceFolder);
    std::filesystem::remove(startPage);
    const std::string out = exporter.resourceFolder + "/";
    // Calls writeTestPages directly, because exportPages would make the folders again. The
    // expected list is compared in order, and it names the blank page's script as a file of its
    // own.
    EXPECT_EQ(exporter.writeTestPages("Rivers", startPage, "", job),
              (std::vector<std::string>{out + "blank.htm", out + "blank.htm.js", out + "index.html", out + "frame.htm"}));
    EXPECT_TRUE(paths::isExistingFile(startPage)) << "the calling page lies beside the folder";
}

} // namespace
