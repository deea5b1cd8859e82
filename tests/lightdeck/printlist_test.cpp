// Printing a set from the simple set editor's window, read back from the PDF by real readers:
// the lines of a set of pages of every kind, protected pages, where the lines stand on the paper
// and how large they are, what Cancel and a missing set leave, the page being edited printed
// with its latest edit, and a printer that cannot start the job.
#include "lightdeckfixture.h"
#include "setfiles.h"

#include "editorprinter.h"
#include "filebytes.h"
#include "pagepasswords.h"
#include "tagtext.h"
#include "textoperations.h"
#include "toolrun.h"
#include "tovprog.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

std::string text(const std::string& name, const std::string& value)
{
    return "<ovText><id>T</id><textName>" + name + "</textName><ovString>" + value + "</ovString></ovText>";
}

std::string selectButton(const std::string& name, const std::string& ifSelected, const std::string& ifNot)
{
    return "<ovButton><ButtonName>" + name + "</ButtonName><buttonMarkIfSelected>" + ifSelected +
           "</buttonMarkIfSelected><buttonMarkIfNotSelected>" + ifNot + "</buttonMarkIfNotSelected></ovButton>";
}

std::string page(const std::string& content, const std::string& settings = "")
{
    return "<ovQuestion><qSettings><version>2</version>" + settings + "</qSettings>" + content + "</ovQuestion>";
}

// The print dialog, answered with answer and its name recorded.
struct PrintDialogAnswers : ModalDialogs {
    int showModal(QDialog& dialog) override
    {
        shown.push_back(dialog.objectName().toStdString());
        return answer;
    }
    int answer = QDialog::Accepted;
    std::vector<std::string> shown;
};

class LightdeckPrinting : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        setModalDialogs(&printDialog);
        form = makeMainForm();
        const std::pair<int, const char*> texts[] = {
            {18, "Set"},         {26, "Type here"}, {27, "Right"},     {28, "Wrong"},   {29, "True"},
            {30, "False"},       {31, "None"},      {46, "Question"},  {80, "Select"},  {81, "TF"},
            {82, "Answers"},     {83, "Items"},     {84, "Printing"},  {126, "Protected"}, {160, "Not printed"},
        };
        for (const auto& [n, text] : texts)
            form->model.messageText[n] = text;
        form->model.pagePasswords = pagepasswords::Remembered(pagepasswords::fewestRounds);
        pdf = documents.path().toStdString() + "/set.pdf";
        QPrinter& printer = editorPrinter();
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Margins stand for the printer's unprintable edges, which the page rectangle allows for.
        printer.setPageMargins(QMarginsF(12, 7, 12, 7), QPageLayout::Millimeter);
    }

    void TearDown() override
    {
        setModalDialogs(nullptr);
        LightdeckWindowFixture::TearDown();
    }

    // The set "s" of pages p0.ovq, p1.ovq ... of these file texts ("-" leaves a page's file out),
    // opened in the window.
    void openSet(const std::vector<std::string>& pages, const std::string& settings)
    {
        fs::create_directories(inDocuments("s"));
        std::string refs;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string name = "p" + std::to_string(i) + ".ovq";
            if (pages[i] != "-") {
                EXPECT_TRUE(saveOvFile(pages[i], inDocuments("s/" + name)));
            }
            refs += "<ovQuestionRef>" + reference(inDocuments("s/" + name), name) + "</ovQuestionRef>";
        }
        writeSet(inDocuments("s/s.ovl"), "<version>2</version>" + settings + "<questionFiles>" + refs + "</questionFiles>");
        form->openList(inDocuments("s/s.ovl"));
        ASSERT_EQ(form->model.currentSet, 0);
    }

    // The lines pdftotext reads from the printed file, blanks at their ends and empty lines left out.
    std::vector<std::string> printedLines() const
    {
        const ToolRun read = runTool("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        EXPECT_EQ(read.exitCode, 0) << read.output;
        std::vector<std::string> lines;
        for (const QString& line : QString::fromStdString(replaceAll(read.output, "\f", "")).split(QLatin1Char('\n'))) {
            const QString kept = line.trimmed();
            if (!kept.isEmpty())
                lines.push_back(kept.simplified().toStdString());
        }
        return lines;
    }

    // The lines of PrintArea, empty ones included.
    std::vector<std::string> composedLines() const
    {
        std::vector<std::string> lines;
        for (QTextBlock block = form->PrintArea->document()->begin(); block.isValid(); block = block.next())
            lines.push_back(block.text().toStdString());
        return lines;
    }

    // Where each printed word stands: its left, top and height in points, by the word's text
    // (the first of equal words).
    struct Box {
        double left, top, height;
    };
    std::map<std::string, Box> wordBoxes() const
    {
        const ToolRun boxes = runTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::map<std::string, Box> found;
        for (const QRegularExpressionMatch& match : word.globalMatch(QString::fromStdString(boxes.output)))
            found.emplace(match.captured(4).toStdString(),
                          Box{match.captured(1).toDouble(), match.captured(2).toDouble(),
                              match.captured(3).toDouble() - match.captured(2).toDouble()});
        return found;
    }

    std::string pdf;
    PrintDialogAnswers printDialog;
};

// A set of pages of every kind, its second file missing and its fifth one damaged: the header as
// stored ("0" prints as 0), the headings numbered by place (2 unused), each page's title, choices
// with their answers and other texts, a damaged page's heading alone; the job's title, the print
// dialog and the progress window.
TEST_F(LightdeckPrinting, ASetPrintsEveryPageItFinds)
{
    openSet({page(text("Title", "Capital of France?") + text("Choice 1", "Paris") + selectButton("Button 1", "1", "0") +
                  text("Choice 2", "Rome") + selectButton("Button 2", "0", "1")),
             "-",
             page(text("Choice 1", "The sky is blue") +
                  "<ovButton><ButtonName>Button 1</ButtonName><buttonType>1</buttonType><buttonMarkIfTrueSelected>1"
                  "</buttonMarkIfTrueSelected><buttonMarkIfFalseSelected>1</buttonMarkIfFalseSelected>"
                  "<buttonMarkIfNoTFSelection>1</buttonMarkIfNoTFSelection></ovButton>" +
                  text("Choice 2", "Pet") +
                  "<ovField><FieldName>Field 2</FieldName><fAnswers><ft1>0.5</ft1> <fa1>kitten</fa1> <ft0>1</ft0> "
                  "<fa0>cat</fa0> </fAnswers></ovField>" +
                  text("Choice 4", "Colour") +
                  "<ovMenu><MenuName>Menu 4</MenuName><mItems><mt1>0</mt1> <mi1>blue</mi1> <mt0>1</mt0> <mi0>red</mi0> "
                  "</mItems></ovMenu>"),
             page(text("-empty45646-", "Read the text.") + text("Title", "Type here")),
             page("")},
            "<TestName>0</TestName><ExaminerName>0</ExaminerName>");
    ASSERT_TRUE(filebytes::write(inDocuments("s/p4.ovq"), "ov2!!this is no envelope!!").ok);
    form->PrintList();

    const std::vector<std::string> expected = {
        "0",
        "0",
        "Question 1: p0",
        "Title: Capital of France?",
        "Choice 1: Paris Select (Right)",
        "Choice 2: Rome Select (Wrong)",
        "Question 3: p2",
        "Choice 1: The sky is blue TF (True)",
        "Choice 2: Pet Answers (cat, 1; kitten, 0.5)",
        "Choice 4: Colour Items (red, 1; blue, 0)",
        "Question 4: p3",
        "Title:",
        "Read the text.",
        "Question 5: p4",
    };
    EXPECT_EQ(printedLines(), expected);
    const ToolRun info = runTool("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_NE(info.output.find("Title:           Orvandel: 0\n"), std::string::npos) << info.output;
    EXPECT_EQ(composedLines().size(), 19u) << "with its empty lines";

    EXPECT_EQ(printDialog.shown, std::vector<std::string>{"Printy"});
    TovProg& progress = *form->forms.ovProg;
    EXPECT_EQ(progress.windowTitle().toStdString(), "Printing");
    EXPECT_EQ(progress.ProgressLabel->text().toStdString(), "Question: 4 - 5");
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(messages.empty());
}

// Pages as careless or hostile hands leave them print under the sanitizers without a fault: cut
// markers print what can be read (a text whose value is not closed prints its label), only the
// first hundred of 300 further texts print, answers beyond slot 199 and marks beyond 32 bits are
// not taken, and a page the envelope cannot open prints its heading alone.
TEST_F(LightdeckPrinting, DamagedAndOversizedPagesPrintWhatCanBeRead)
{
    std::string manyTexts = text("Title", "Many");
    for (int i = 0; i < 300; ++i)
        manyTexts += text("Note " + std::to_string(i), std::to_string(i));
    openSet({page("<ovText><textName>Title</textName><ovString>cut <ovButton><ButtonName>Title</ButtonName>"
                  "</ovText> <ovField><FieldName>Choice 1<fAnswers><fa0>x</fa0>"),
             page(manyTexts),
             page(text("Choice 1", "Far") +
                  "<ovField><FieldName>Field 1</FieldName><fAnswers><fa199>last</fa199><ft199>1</ft199><fa200>over</fa200>"
                  "<ft200>2</ft200><fa99999999999>x</fa99999999999></fAnswers></ovField>" +
                  text("Choice 2", "Big") + selectButton("Button 2", "99999999999", "1")),
             "-"},
            "<TestName>Rough</TestName>");
    ASSERT_TRUE(filebytes::write(inDocuments("s/p3.ovq"), "ov2" + std::string(40, '\xff')).ok);
    form->PrintList();

    std::vector<std::string> expected = {"Rough", "", "", "", "Question 1: p0", "Title: ",
                                         "", "Question 2: p1", "Title: Many"};
    for (int i = 0; i < 100; ++i)
        expected.push_back("Note " + std::to_string(i) + ": " + std::to_string(i));
    for (const char* line : {"", "Question 3: p2", "Choice 1: Far Answers (last, 1)", "Choice 2: Big Select (Wrong)", "",
                             "Question 4: p3"})
        expected.emplace_back(line);
    EXPECT_EQ(composedLines(), expected);
    EXPECT_TRUE(messages.empty());
}

// A protected page prints its heading and the protection line until its password is known:
// typed in this run, or remembered; a page keeping an older plain password behaves the same.
TEST_F(LightdeckPrinting, AProtectedPagePrintsOnceItsPasswordIsKnown)
{
    pagepasswords::Remembered colleague(pagepasswords::fewestRounds);
    openSet({page(text("Title", "Digest"), "<ovpsswrd>" + colleague.pageValue("Secret") + "</ovpsswrd>"),
             page(text("Title", "Plain"), "<ovpsswrd>secret</ovpsswrd>")},
            "<TestName>Locked</TestName>");
    form->PrintList();
    EXPECT_EQ(printedLines(), (std::vector<std::string>{"Locked", "Question 1: p0", "Protected", "Question 2: p1", "Protected"}));

    form->model.rememberedPasswords = "<p>SECRET</p>";
    form->PrintList();
    EXPECT_EQ(printedLines(),
              (std::vector<std::string>{"Locked", "Question 1: p0", "Title: Digest", "Question 2: p1", "Title: Plain"}));
}

// The first line starts one inch from the paper's left and top edges whatever the printer cannot
// print at its edges; a text object's line starts 10 points further in and goes on 20 points in;
// the test's name, the headings and the other lines have their three sizes; qpdf accepts the file.
TEST_F(LightdeckPrinting, LinesStandOneInchInWithTheirIndentsAndSizes)
{
    // The long word does not fit after the words before it, so it begins the second line.
    const std::string longWord(70, 'x');
    openSet({page(text("Title", "First") + text("Note", "Words that run on " + longWord + " end"))}, "<TestName>Biology</TestName><ExaminerName>Ross</ExaminerName>");
    for (const QMarginsF margins : {QMarginsF(12, 7, 12, 7), QMarginsF(0, 0, 0, 0)}) {
        SCOPED_TRACE(margins.left());
        editorPrinter().setPageMargins(margins, QPageLayout::Millimeter);
        form->PrintList();
        const std::map<std::string, Box> boxes = wordBoxes();
        ASSERT_TRUE(boxes.count("Biology") && boxes.count("Ross") && boxes.count("Question") && boxes.count("Title:") &&
                    boxes.count(longWord));
        EXPECT_NEAR(boxes.at("Biology").left, 72, 1);
        EXPECT_NEAR(boxes.at("Biology").top, 72, 1);
        EXPECT_NEAR(boxes.at("Question").left, 72, 1);
        EXPECT_NEAR(boxes.at("Title:").left, 82, 1);
        EXPECT_NEAR(boxes.at(longWord).left, 92, 1) << "the further lines of a text";

        const double name = boxes.at("Biology").height, examiner = boxes.at("Ross").height,
                     heading = boxes.at("Question").height, body = boxes.at("Title:").height;
        EXPECT_NEAR(name / body, 1.4, 0.05);
        EXPECT_NEAR(examiner / body, 1.2, 0.05);
        EXPECT_NEAR(heading / body, 1.2, 0.05);
    }
    const ToolRun check = runTool("qpdf", {"--check", QString::fromStdString(pdf)});
    EXPECT_EQ(check.exitCode, 0) << check.output;
}

// Cancel in the print dialog prints nothing and leaves the last document in PrintArea; without a
// current set nothing is asked at all.
TEST_F(LightdeckPrinting, CancelOrNoSetPrintsNothingAndKeepsTheLastDocument)
{
    openSet({page(text("Title", "Kept"))}, "<TestName>First</TestName>");
    form->PrintList();
    const std::vector<std::string> last = composedLines();
    ASSERT_TRUE(fs::remove(pdf));

    printDialog.answer = QDialog::Rejected;
    printDialog.shown.clear();
    form->PrintList();
    EXPECT_EQ(printDialog.shown, std::vector<std::string>{"Printy"});
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(composedLines(), last);

    printDialog.answer = QDialog::Accepted;
    printDialog.shown.clear();
    form->closeList();
    form->PrintList();
    EXPECT_TRUE(printDialog.shown.empty());
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_EQ(composedLines(), last);
}

// The page being edited is saved before the set is laid out: it prints with its latest edit, and
// its file then holds that edit.
TEST_F(LightdeckPrinting, ThePageBeingEditedPrintsWithItsLatestEdit)
{
    openSet({page(text("Title", "Before"))}, "<TestName>Edited</TestName>");
    ASSERT_FALSE(form->loadQuestion(0, true));
    form->model.pageText = replaceAll(getTag(form->model.pageText, "ovQuestion"), "Before", "After");
    form->model.countPageChange();
    form->PrintList();
    EXPECT_EQ(printedLines(), (std::vector<std::string>{"Edited", "Question 1: p0", "Title: After"}));
    EXPECT_NE(storedText(inDocuments("s/p0.ovq")).find("<ovString>After</ovString>"), std::string::npos);
    EXPECT_EQ(form->model.pageModified[0][0], 0);
}

// A printer that cannot start the job (here a file in a folder that does not exist) is told to
// the author instead of passing for a printed set.
TEST_F(LightdeckPrinting, APrinterThatCannotStartIsReported)
{
    openSet({}, "<TestName>Nowhere</TestName>");
    editorPrinter().setOutputFileName(QString::fromStdString(inDocuments("no such folder/set.pdf")));
    form->PrintList();
    EXPECT_EQ(messages, std::vector<std::string>{"Not printed"});
    EXPECT_EQ(composedLines().front(), "Nowhere");
    EXPECT_FALSE(form->forms.ovProg->isVisible());
}

} // namespace
