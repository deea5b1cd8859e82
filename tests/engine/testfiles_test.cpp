// The test-level files: which files each kind of output gets and their bytes, a file that cannot
// be written reported, and the author's texts unable to break the control page's script.
#include "controlpage.h"
#include "controlscriptfixture.h"
#include "questionpagewriter.h"
#include "sections.h"
#include "testpagesfixture.h"
#include "webjobfixture.h"

#include "filebytes.h"
#include "textoperations.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using webtest::ControlScriptFixture;
using webtest::filesUnder;

// A job of the kind writing into a resource folder of its own, with lists that show in the files.
class TestFilesRun {
public:
    TestFilesRun(int kind, int createChoice) : fixture(kind)
    {
        fixture.job.createChoice = createChoice;
        // A Content folder, as a SCORM package's, whose manifest goes beside it.
        fixture.exporter.resourceFolder = dir.path().toStdString() + "/Content/";
        fixture.exporter.resultsFolderName = "rf42v";
        std::filesystem::create_directories(folder() + "rf42v");
        fixture.exporter.siteSettings = "<xsize>634</xsize><ysize>451</ysize><popup>0</popup>";
        TestLists& lists = fixture.lists;
        lists.prtextRow += "Name\t";
        lists.qelementtypesRow += "3\t1\t";
        lists.qresultstextRow += "Rivers\t";
        lists.elementresultstextRow += "F1\tB2\t";
        lists.qmarkerRow += "2\t";
        lists.resultsSpecRecords = "<pqst0><erText>Name</erText><qType>4</qType></pqst0>\r\n"
                                   "<qqst0><rText>Rivers</rText><erText>F1</erText><qType>3</qType></qqst0>\r\n";
    }

    std::string folder() const { return fixture.exporter.resourceFolder; }
    std::string packageFolder() const { return dir.path().toStdString() + "/"; }
    std::string file(const std::string& name) const { return filebytes::read(folder() + name).value_or("(none)"); }

    ControlScriptFixture fixture;

private:
    QTemporaryDir dir;
};

// The question file in the results folder is a guarded data file: a request for it ends at once.
const std::string resultsFolderQuestions = "<?php exit; ?>\r\nprtext\tName\t\r\nqelementtypes\t3\t1\t\r\n"
                                           "qresultstext\tRivers\t\r\nelementresultstext\tF1\tB2\t\r\nqmarker\t2\t\r\n";

TEST(TestFiles, EachKindOfOutputWritesItsFiles)
{
    const struct {
        const char* name;
        int kind, createChoice;
        std::vector<std::string> files;
    } rows[] = {
        {"web test", ovExport::webTest, 1, {"control.htm"}},
        {"SCORM package", ovExport::scormPackage, 3, {"control.htm"}},
        {"web test with server scripts", ovExport::webTest, 2, {"control.htm", "rf42v/resultsspec.ovdata.php"}},
        {"site file", ovExport::siteFile, 4, {"resultsspec.ovdata", "settings.htm"}},
        {"site file with its own suffix", ovExport::customSiteFile, 5, {"control.htm", "resultsspec.ovdata", "settings.htm"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestFilesRun run(row.kind, row.createChoice);
        writeTestFiles(run.fixture.run, "Rivers");
        EXPECT_EQ(filesUnder(run.folder()), row.files);
        EXPECT_EQ(std::filesystem::exists(run.packageFolder() + "imsmanifest.xml"), row.kind == ovExport::scormPackage);
        EXPECT_TRUE(run.fixture.output.unwritten.empty());
        if (row.createChoice == 2) {
            EXPECT_EQ(run.file("rf42v/resultsspec.ovdata.php"), resultsFolderQuestions);
        }
        if (row.kind == ovExport::siteFile || row.kind == ovExport::customSiteFile) {
            EXPECT_EQ(run.file("resultsspec.ovdata"), run.fixture.lists.resultsSpecRecords);
        }
    }
}

// settings.htm is the site's settings and the control page between ovcontrol tags: for a plain
// site file the only copy of the control page, for one with its own suffix the same bytes as
// control.htm.
TEST(TestFiles, TheSettingsPageCarriesTheControlPage)
{
    TestFilesRun custom(ovExport::customSiteFile, 5);
    writeTestFiles(custom.fixture.run, "Rivers");
    EXPECT_EQ(custom.file("settings.htm"),
              "<xsize>634</xsize><ysize>451</ysize><popup>0</popup><ovcontrol>" + custom.file("control.htm") + "</ovcontrol>");

    TestFilesRun site(ovExport::siteFile, 4);
    writeTestFiles(site.fixture.run, "Rivers");
    const std::string settings = site.file("settings.htm");
    const std::string head = "<xsize>634</xsize><ysize>451</ysize><popup>0</popup><ovcontrol><html>\r<head>\r";
    EXPECT_EQ(settings.substr(0, head.size()), head);
    EXPECT_TRUE(settings.ends_with("</body>\r</html></ovcontrol>"));
    EXPECT_NE(settings.find("<input name=\"tname\" type=\"hidden\" value=\"Rivers\">"), std::string::npos);
}

class SiteSettings : public testpagestest::TestPagesFixture {};

// A site file as the engine makes one: its settings page starts with the site's window as the
// test-level pages set it, a content key only when the job has one, then the control page.
TEST_F(SiteSettings, TheSettingsPageStartsWithTheSitesWindow)
{
    const struct {
        const char* jobText;
        const char* head;
    } rows[] = {
        {"<popUpWindow>0</popUpWindow>", "<xsize>500</xsize><ysize>309</ysize><popup>0</popup><ovcontrol><html>\r"},
        {"<popUpWindow>1</popUpWindow><isExam>1</isExam><contentkey>k7</contentkey>",
         "<fullscreen>1</fullscreen><xsize>500</xsize><ysize>309</ysize><popup>1</popup><contentkey>k7</contentkey>"
         "<ovcontrol><html>\r"},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(exportPages(row.jobText, "<xSize>506</xSize><ySize>300</ySize>", ovExport::siteFile,
                              folder() + "site.ovw"),
                  std::vector<std::string>{});
        WebJob web;
        web.jobText = job.jobText;
        web.questionCount = 1;
        web.createChoice = 4;
        EXPECT_TRUE(QuestionPageWriter(exporter, web).writeQuestionPages("Rivers").unwritten.empty());
        EXPECT_TRUE(outputFile("settings.htm").starts_with(row.head)) << outputFile("settings.htm").substr(0, 200);
    }
}

// A test-level file that cannot be written (its name taken by a folder) joins the export's
// report; the files after it are still written.
TEST(TestFiles, AFileThatCannotBeWrittenIsReported)
{
    TestFilesRun run(ovExport::customSiteFile, 5);
    std::filesystem::create_directory(run.folder() + "control.htm");
    writeTestFiles(run.fixture.run, "Rivers");
    ASSERT_EQ(run.fixture.output.unwritten.size(), 1u);
    EXPECT_EQ(run.fixture.output.unwritten[0].path, run.folder() + "control.htm");
    EXPECT_FALSE(run.fixture.output.unwritten[0].error.empty());
    EXPECT_EQ(filesUnder(run.folder()), (std::vector<std::string>{"resultsspec.ovdata", "settings.htm"}));
}

// Script blocks as the templates write them: the results code inside a function that the test
// calls, adding the custom results texts to the results page; the blocks that the fixed texts of
// other parts open or close a function around.
class ResultsTemplates : public webtest::NamedBlocks {
public:
    std::string scriptBlock(char kind, std::string_view name) override
    {
        if (kind == 'j' && (name == "10a" || name == "17a"))
            return "function part" + std::string(name) + "() {\r\n";
        if (kind == 'j' && name == "14a")
            return "}\r\n";
        if (kind == 'j' && name == "18a")
            return "function showResults() {\r\n";
        if (kind == 'j' && name == "18f")
            return "resultsText += '<div>[customresultstext1]</div><div>[customresultstext2]</div>';\r\n";
        if (kind == 'j' && name == "18g")
            return "}\r\n";
        if (kind == 'j' && name == "23a")
            return "function reportResults() { showResults(); return resultsText; }\r\n";
        return "";
    }
};

// The author's logo text, results texts and test name with quotes, a backslash, a line break and
// "</script>" leave the control script whole: run by node, the results page holds them as the
// author wrote them (HTML, the line break as "<br/>"), and the test name is an attribute value.
TEST(TestFiles, AuthorTextsCannotBreakTheControlPage)
{
    const std::string nasty = "It's \"x\" \\ </script><b>";
    TestFilesRun run(ovExport::webTest, 1);
    ResultsTemplates templates;
    run.fixture.job.templates = &templates;
    run.fixture.job.jobText = "<LogoText>" + nasty + "</LogoText><customresultstext1>" + nasty + "\r\nend"
        + "</customresultstext1><customresultstext2>resultsText</customresultstext2>";
    writeTestFiles(run.fixture.run, nasty);
    const std::string page = run.file("control.htm");

    EXPECT_NE(page.find("<input name=\"tname\" type=\"hidden\" value=\"It&#39;s &quot;x&quot; \\ &lt;/script&gt;&lt;b&gt;\">"),
              std::string::npos);
    const std::string open = "<script type=\"text/javascript\">\r";
    const std::size_t start = page.find(open) + open.size();
    const std::size_t end = page.find("</script>\r</head>");
    ASSERT_LT(start, end);
    EXPECT_EQ(page.find("</script>", start), end) << "nothing closes the script early";
    const std::string script = replaceAll(page.substr(start, end - start), "document.oncontextmenu", "var ignored");
    const std::string file = run.folder() + "control.js";
    ASSERT_TRUE(filebytes::write(file, script + "\nconsole.log(JSON.stringify(reportResults()));\n").ok);
    QProcess node;
    node.start("node", {QString::fromStdString(file)});
    ASSERT_TRUE(node.waitForFinished(30000)) << "node is installed by scripts/install-deps.sh";
    ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    const std::string html = "<div>It's \\\"x\\\" \\\\ </script><b><br/>end</div><div>resultsText</div>"
                             "<img src=\\\"buttons/owl.gif\\\" width=\\\"80\\\" height=\\\"72\\\" border=\\\"0\\\">"
                             "</td> <td><div align=\\\"center\\\"><p>It's \\\"x\\\" \\\\ </script><b></p>";
    EXPECT_EQ(node.readAllStandardOutput().toStdString(), "\"" + html + "\"\n");
}

} // namespace
