// The File menu's page exports on a real main window and page window: the missing definition,
// the proposed file and the dialog's folder, the written XML read back by xmllint (texts holding
// "&", "<" and "Ü", an approval element of a user name with a blank), the text export's bytes,
// a write that fails; and the bundled sample pages exported with the shipped definition.
#include "editorfixture.h"

#include "exportdefinition.h"
#include "ovfile.h"
#include "pagexmlexport.h"
#include "paths.h"
#include "recordinglauncher.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QDir>
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Drives the File menu's export actions on a real TMainForm whose file dialogs are answered by a
// hook. The fixture's hook notes what each dialog proposed in asked and answers with saveAs, so a
// test sets saveAs before it triggers an action. Pages reach the editor as files written by
// openPage, and the definition as the file useDefinition writes. Results are then read back from
// disk as raw bytes or through xmllint, and from the reports and boxes the tests compare. The last
// test works without a window and hands the sample pages straight to pageexport::xmlDocument.
std::string fileBytes(const std::string& path)
{
    // Binary mode keeps "\r\n" and single-byte letters as written. A file that cannot be opened
    // gives "", so a comparison with expected text fails instead of throwing.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// xmllint's verdict on the file: "" when it is well-formed XML, else what it says.
std::string xmllintErrors(const std::string& path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QString::fromStdString(path)});
    // Also false when xmllint cannot be started, so a machine without the tool fails the test
    // instead of passing it.
    if (!lint.waitForFinished(30000))
        return "xmllint did not run";
    const QByteArray said = lint.readAllStandardError();
    // The exit code decides, not the presence of messages. A failure without a message becomes
    // "failed", because "" means well-formed to the callers.
    return lint.exitCode() == 0 ? std::string() : said.isEmpty() ? "failed" : said.toStdString();
}

// The text goes in unescaped, so a test can put a bare "&" or "<" into the page file. The name
// "Title" gives the id "TTitle".
std::string textObject(const char* name, const char* text)
{
    return "<ovText><id>T" + std::string(name) + "</id><textName>" + name + "</textName><ovString>" + text
         + "</ovString><textLeft>10</textLeft><textTop>10</textTop></ovText>\r\n";
}

// The two marks are what the text export reads: "1", "0" comes out as "correct when selected" and
// "0", "1" as "correct when not selected".
std::string selectButton(const char* name, const char* ifSelected, const char* ifNot)
{
    return "<ovButton><id>B" + std::string(name) + "</id><ButtonName>" + name
         + "</ButtonName><buttonType>0</buttonType><buttonMarkIfSelected>" + ifSelected
         + "</buttonMarkIfSelected><buttonMarkIfNotSelected>" + ifNot
         + "</buttonMarkIfNotSelected><buttonLeft>10</buttonLeft><buttonTop>40</buttonTop></ovButton>\r\n";
}

// Not well-formed as XML, since the blank ends the element name at "ApprovalAnne". Each page made
// by openPage holds this, so an export passes xmllint only if it changes or drops the tag.
const std::string settings = "<qSettings><version>2</version><xSize>640</xSize><ySize>434</ySize>"
                             "<ApprovalAnne Marie>20110305143000</ApprovalAnne Marie></qSettings>";

class PageExports : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        form->show();
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            // Must come before fileName is overwritten below, or asked would hold the test's
            // answer instead of the editor's proposal.
            asked.push_back({dialog.objectName().toStdString(), dialog.initialDir.toStdString(),
                             dialog.fileName.toStdString()});
            dialog.fileName = QString::fromStdString(saveAs);
            return !saveAs.empty();
        });
    }

    void TearDown() override
    {
        // The hook is set through the class, not on one dialog, and captures this fixture, so it
        // must not outlive the test. The form goes next, before the base class tears down what it
        // set up.
        DialogComponent::setExecuteHook({});
        form.reset();
        EditorFixture::TearDown();
    }

    std::string documentPath(const char* name) const { return (documents.path() + "/" + name).toStdString(); }

    TMDIChild* openPage(const char* name, const std::string& objects)
    {
        const std::string path = documentPath(name);
        // EXPECT, because the ASSERT macros return without a value and so need a void function.
        EXPECT_TRUE(saveOvFile("<ovQuestion>" + settings + " " + objects + " </ovQuestion>", path));
        form->openPageFile(path, false);
        return form->pageWindows().activePage();
    }

    void useDefinition(const std::string& text)
    {
        ASSERT_TRUE(saveOvFile(text, programPath("Settings/Export_table.ovc")));
    }

    struct Asked {
        std::string dialog, folder, fileName;
    };
    // One entry for each dialog run, in order; still empty when an export stopped before asking.
    std::vector<Asked> asked;
    std::string saveAs; // "" cancels
    testenv::RecordingLauncher launcher;
    std::unique_ptr<TMainForm> form;
};

TEST_F(PageExports, WithoutADefinitionNothingIsAskedOrWritten)
{
    openPage("Page.ovq", textObject("Title", "x"));
    // A dialog opened by mistake would be accepted with this path and could write the file, which
    // gives the checks below something to catch.
    saveAs = documentPath("Out.xml");
    // "" stands for no file at all. The second definition has a replacement but an empty
    // RemoveTags, and is reported as missing just the same.
    for (const char* definition : {"", "<RemoveTags></RemoveTags><ReplacePhrases><tag><t>a</t><n>b</n></tag></ReplacePhrases>"}) {
        if (*definition)
            useDefinition(definition);
        else
            std::filesystem::remove(programPath("Settings/Export_table.ovc"));
        reports.clear();
        form->resource.action("ExportXML")->trigger();
        EXPECT_EQ(reports, std::vector<std::string>{"Error: export definition missing."});
        EXPECT_TRUE(asked.empty());
        EXPECT_FALSE(std::filesystem::exists(saveAs));
    }
}

TEST_F(PageExports, ProposesThePageOrText2WithTheExportsExtension)
{
    form->setLastPageFolder(documents.path().toStdString());
    form->openPageFile(form->messageText(65) + " 1", false); // a new page without a file
    form->resource.action("ExportXML")->trigger();
    form->resource.action("ExportQAsText")->trigger();
    openPage("Planets.ovq", textObject("Title", "x"));
    form->resource.action("ExportXML")->trigger();
    // ASSERT, since the lines below index up to asked[2].
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].dialog, "SaveXMLDialog");
    EXPECT_EQ(asked[0].fileName, form->messageText(2) + ".xml");
    EXPECT_EQ(asked[0].folder, documents.path().toStdString());
    EXPECT_EQ(asked[1].dialog, "SaveTextDialog");
    EXPECT_EQ(asked[1].fileName, form->messageText(2) + ".txt");
    // A page with a file proposes its full path with the extension exchanged, while the new page
    // above proposes a bare name and leaves the folder to the dialog.
    EXPECT_EQ(asked[2].fileName, documentPath("Planets.xml"));
    EXPECT_TRUE(QDir(documents.path()).entryList({"*.xml", "*.txt"}).isEmpty()) << "cancelled: nothing written";
}

TEST_F(PageExports, XmlExportIsWellFormedWhatEverThePageHolds)
{
    // The literal is split after \xDC because "b" and "e" are hex digits and would be read into
    // the escape. The bare "&" must come out as "&amp;", while the "&amp;" already there must not
    // be escaped a second time.
    openPage("Fish.ovq", textObject("Title", "Fish & chips < 5 \xDC" "ber") + textObject("Choice 1", "A &amp; B"));
    // Read before the loop, because useDefinition overwrites this same file.
    const std::string shipped = ovOpen(programPath("Settings/Export_table.ovc"));
    // The shipped definition, and one that leaves the page as it is.
    for (const std::string& definition : {shipped, std::string("<RemoveTags><tag>none</tag></RemoveTags>")}) {
        useDefinition(definition);
        // Without this the second pass could find the first pass's file and succeed without an
        // export.
        std::filesystem::remove(documentPath("Fish export.xml"));
        saveAs = documentPath("Fish export"); // the extension comes with the export
        form->resource.action("ExportXML")->trigger();
        const std::string path = documentPath("Fish export.xml");
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(xmllintErrors(path), "");
        const std::string xml = fileBytes(path);
        EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"" + form->language.languageHtmlCharset + "\"?>\r\n"))
            << xml;
        EXPECT_NE(xml.find("Fish &amp; chips &lt; 5 \xDC" "ber"), std::string::npos) << xml;
        EXPECT_NE(xml.find("A &amp; B"), std::string::npos) << xml;
    }
    // The file now comes from the second definition, so the blank becomes "_" even when the
    // definition asks for no such change.
    EXPECT_NE(fileBytes(documentPath("Fish export.xml")).find("<ApprovalAnne_Marie>20110305143000</ApprovalAnne_Marie>"),
              std::string::npos);
    EXPECT_EQ(form->lastPageFolder(), documents.path().toStdString() + "/");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PageExports, TextExportWritesTheParagraphs)
{
    openPage("Sums.ovq", textObject("Title", "What is 2 + 2?") + textObject("Choice 1", "Four")
                             + textObject("Choice 2", "Five") + textObject("Note", "Take your time.")
                             + selectButton("Button 1", "1", "0") + selectButton("Button 2", "0", "1"));
    saveAs = documentPath("Sums.txt");
    form->resource.action("ExportQAsText")->trigger();
    // Each paragraph is the name and text, a button line and a blank line. Title and Note have no
    // button, so their button line is empty and three line ends follow the text.
    EXPECT_EQ(fileBytes(saveAs), "Title: What is 2 + 2?\r\n\r\n\r\n"
                                 "Choice 1: Four\r\n Button (correct when selected)\r\n\r\n"
                                 "Choice 2: Five\r\n Button (correct when not selected)\r\n\r\n"
                                 "Note: Take your time.\r\n\r\n\r\n");
    EXPECT_FALSE(form->pageWindows().hasUnsavedChanges(documentPath("Sums.ovq"))) << "the export changes nothing";
}

TEST_F(PageExports, AFailedWriteIsReportedAsAFailedSave)
{
    openPage("Page.ovq", textObject("Title", "x"));
    // A folder nobody can write in, not even the super-user.
    saveAs = "/proc/Page.xml";
    form->resource.action("ExportXML")->trigger();
    saveAs = "/proc/Page.txt";
    form->resource.action("ExportQAsText")->trigger();
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{form->messageText(332) + "\r\n\r\n/proc/Page.xml",
                                                     form->messageText(332) + "\r\n\r\n/proc/Page.txt"}));
}

TEST_F(PageExports, WithoutAPageWindowNothingHappens)
{
    // Deleting the parent widget takes the page with it, as Qt parents own their children.
    for (TMDIChild* page : form->openPageWindows())
        delete page->parentWidget();
    ASSERT_EQ(form->pageWindows().activePage(), nullptr);
    form->resource.action("ExportXML")->trigger();
    form->resource.action("ExportQAsText")->trigger();
    EXPECT_TRUE(asked.empty());
    // Not even a missing definition is reported here.
    EXPECT_TRUE(reports.empty());
}

// The sample test's pages through the shipped definition: clean documents with plain names and
// none of the editor's own details.
TEST(ShippedExportDefinition, MakesCleanDocumentsOfTheSamplePages)
{
    const std::string program = testenv::programFolder();
    const auto definition = exportdefinition::read(ovOpen(program + "/Settings/Export_table.ovc"));
    ASSERT_TRUE(definition);
    QTemporaryDir out;
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(program + "/Samples")) {
        if (entry.path().extension() != ".ovq")
            continue;
        ++pages;
        const std::string xml = pageexport::xmlDocument(ovOpen(entry.path().string()), *definition, "ISO-8859-1");
        const std::string path = out.path().toStdString() + "/" + entry.path().stem().string() + ".xml";
        // The temporary stream is closed at the end of this statement, so xmllint reads a complete
        // file.
        std::ofstream(path, std::ios::binary) << xml;
        EXPECT_EQ(xmllintErrors(path), "") << path;
        EXPECT_NE(xml.find("\r\n<Question>\r\n"), std::string::npos) << path;
        // "Left>" and "Top>" match the ends of tag names, so they catch textLeft as well as
        // buttonLeft.
        for (const char* gone : {"-empty45646-", "ovpsswrd", "<ov", "Left>", "Top>", "LockPosition", "groupID"})
            EXPECT_EQ(xml.find(gone), std::string::npos) << gone << " in " << path;
    }
    // Without a page in the folder the loop would check nothing and the test would still pass.
    EXPECT_GT(pages, 0);
}

} // namespace
