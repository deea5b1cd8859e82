// The approval report: the lines it composes and prints for a list's pages, read back from the
// PDF by real readers; where its first line stands on the paper; what Cancel leaves; and pages
// that are missing, damaged or mutated.
#include "testlistfixture.h"

#include "textoperations.h"

#include "approvalreport.h"
#include "editorprinter.h"
#include "fixedclock.h"
#include "modaldialogs.h"
#include "toolrun.h"
#include "tovprog.h"

#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

const std::string reportRule(31, '_');

// A page with a title text object and the approval elements given (as tag text).
std::string approvalPage(const std::string& title, const std::string& approvals)
{
    return "<ovQuestion> <ovPageWidth>640</ovPageWidth> " + approvals +
           " <ovText><id>T1</id><textName>Intro</textName><ovString>Not the title</ovString></ovText>"
           " <ovText><id>T2</id><textName>Title</textName><ovString>" + title + "</ovString></ovText> </ovQuestion>";
}

std::vector<std::string> reportLinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

class ApprovalReport : public TestListWindow, public ModalDialogs {
protected:
    void SetUp() override
    {
        TestListWindow::SetUp();
        setModalDialogs(this);
        clock.time = {2026, 7, 3, 9, 5, 0, 0};
        platform::setClock(&clock);
        host->progress = &progress;
        pdf = root + "/report.pdf";
        QPrinter& printer = editorPrinter();
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Margins stand for the printer's unprintable edges, which the page rectangle allows for.
        printer.setPageMargins(QMarginsF(12, 7, 12, 7), QPageLayout::Millimeter);
    }

    void TearDown() override
    {
        platform::setClock(nullptr);
        setModalDialogs(nullptr);
        TestListWindow::TearDown();
    }

    // The print dialog, answered with printDialogAnswer.
    int showModal(QDialog& form) override
    {
        const auto* dialog = qobject_cast<QPrintDialog*>(&form);
        shownDialogs.push_back(form.objectName().toStdString());
        collated = dialog && dialog->testOption(QAbstractPrintDialog::PrintCollateCopies) &&
                   dialog->printer()->collateCopies();
        return printDialogAnswer;
    }

    std::string pageFile(const std::string& name, const std::string& text)
    {
        const std::string path = root + "/" + name;
        EXPECT_TRUE(saveOvFile(text, path));
        return path;
    }

    // A list of these pages, opened and current, with the test's and examiner's names.
    void openList(const std::vector<std::string>& pages, const std::string& testName = "Biology")
    {
        window->openTestList(listFile("report.ovl", pages), "x");
        ASSERT_EQ(window->currentList, 0);
        std::string& settings = window->lists()[0].list.settingsText;
        settings = setTag(setTag(settings, "TestName", testName), "ExaminerName", "Dr Ross");
    }

    // The lines of the report as composed, empty ones included.
    std::vector<std::string> composedLines() const
    {
        std::vector<std::string> lines;
        for (QTextBlock block = window->PrintArea->begin(); block.isValid(); block = block.next())
            lines.push_back(block.text().toStdString());
        return lines;
    }

    // The lines pdftotext reads from the printed file, empty ones and page breaks left out.
    std::vector<std::string> printedLines() const
    {
        const ToolRun text = runTool("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        EXPECT_EQ(text.exitCode, 0) << text.output;
        std::vector<std::string> lines;
        for (const std::string& line : reportLinesOf(replaceAll(text.output, "\f", ""))) {
            const std::size_t end = line.find_last_not_of(' ');
            if (end != std::string::npos)
                lines.push_back(line.substr(0, end + 1));
        }
        return lines;
    }

    std::string printedTitle() const
    {
        const ToolRun info = runTool("pdfinfo", {QString::fromStdString(pdf)});
        const QRegularExpressionMatch title =
            QRegularExpression(QStringLiteral("^Title: +(.*)$"), QRegularExpression::MultilineOption)
                .match(QString::fromStdString(info.output));
        return title.captured(1).toStdString();
    }

    FixedClock clock;
    TovProg progress;
    std::string pdf;
    int printDialogAnswer = QDialog::Accepted;
    std::vector<std::string> shownDialogs;
    bool collated = false;
};

// The whole report of four pages as composed and as printed: the heading with the fixed time of
// printing, a page approved without a suffix (two blanks where the name would stand), two
// suffixed approvals stored as "Zoe" before "bob" that only a sort without regard to case
// puts the other way round, a page whose "0" adds no line and has no title, and a missing page
// left out while the pages after it keep their numbers.
TEST_F(ApprovalReport, FourPagesPrintTheirBlocksInListOrder)
{
    openList({pageFile("approved.ovq", approvalPage("Cells", "<Approval>20260703140500</Approval>")),
              root + "/missing.ovq",
              pageFile("two people.ovq", approvalPage("Plants", "<ApprovalZoe>20251130235900</ApprovalZoe> "
                                                                "<Approvalbob>20240102030400</Approvalbob>")),
              pageFile("open.ovq", "<ovQuestion> <Approval>0</Approval> </ovQuestion>")});
    window->PrintApprovalReportMI->trigger();

    const std::vector<std::string> expected = {
        "T491: Biology",
        "Dr Ross",
        "T496: 09:05 3/7/2026",
        "",
        reportRule,
        "",
        "T2 1: approved",
        "T493: Cells",
        "",
        "T494  T495 14:05 03/07/2026",
        reportRule,
        "",
        "T2 3: two people",
        "T493: Plants",
        "",
        "T494 bob T495 03:04 02/01/2024",
        "T494 Zoe T495 23:59 30/11/2025",
        reportRule,
        "",
        "T2 4: open",
        "T493: ",
        "",
        reportRule,
    };
    EXPECT_EQ(composedLines(), expected);

    // The reader rebuilds blanks from where words stand: runs of them come back as one.
    std::vector<std::string> printed;
    for (const std::string& line : expected)
        if (!line.empty())
            printed.push_back(line == "T493: " ? "T493:" : replaceAll(line, "  ", " "));
    EXPECT_EQ(printedLines(), printed);
    EXPECT_EQ(printedTitle(), "Orvandel: Biology");

    EXPECT_EQ(shownDialogs, std::vector<std::string>{"PrinterTL"});
    EXPECT_TRUE(collated);
    EXPECT_EQ(progress.windowTitle().toStdString(), "T490");
    EXPECT_EQ(progress.ProgressLabel->text().toStdString(), "T2: 3 - 4");
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(boxes.shown.empty()) << "a missing page is left out without a message";
}

// A list whose name is stored as "0" prints the 0 as it stands, in the report and in the job's
// title, which a check for an empty name or a fallback to the file name would change.
TEST_F(ApprovalReport, AStoredZeroNamePrintsAsZero)
{
    openList({}, "0");
    window->PrintApprovalReport();
    EXPECT_EQ(printedLines(), (std::vector<std::string>{"T491: 0", "Dr Ross", "T496: 09:05 3/7/2026", reportRule}));
    EXPECT_EQ(printedTitle(), "Orvandel: 0");
}

// The first line starts one inch from the paper's left and top edges whatever the printer cannot
// print at its edges: a rectangle that forgot the unprintable margin would stand that much
// further in. Only the first row shows the fault; the second shows no margin at all works too.
TEST_F(ApprovalReport, TheFirstLineStandsOneInchFromThePapersCorner)
{
    openList({});
    for (const QMarginsF margins : {QMarginsF(12, 7, 12, 7), QMarginsF(0, 0, 0, 0)}) {
        SCOPED_TRACE(margins.left());
        editorPrinter().setPageMargins(margins, QPageLayout::Millimeter);
        window->PrintApprovalReport();
        const ToolRun boxes = runTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
        const QRegularExpressionMatch word =
            QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>T491:</word>"))
                .match(QString::fromStdString(boxes.output));
        ASSERT_TRUE(word.hasMatch()) << boxes.output;
        EXPECT_NEAR(word.captured(1).toDouble(), 72, 1);
        EXPECT_NEAR(word.captured(2).toDouble(), 72, 1);
    }
}

// A report longer than a page goes on over the following pages: every line printed once, in
// order, each page's text within one inch of the top and bottom edges (the margins are alike at
// top and bottom), so no line is cut off, printed twice or shifted at a page break.
TEST_F(ApprovalReport, ALongReportGoesOnOverPagesWithinTheSameRectangle)
{
    std::vector<std::string> pages;
    for (int i = 0; i < 40; ++i)
        pages.push_back(pageFile("page" + std::to_string(i) + ".ovq",
                                 approvalPage("Title " + std::to_string(i), "<Approval>20260703140500</Approval>")));
    openList(pages);
    window->PrintApprovalReport();

    std::vector<std::string> composed;
    for (const std::string& line : composedLines())
        if (!line.empty())
            composed.push_back(replaceAll(line, "  ", " "));
    EXPECT_EQ(printedLines(), composed);

    const ToolRun boxes = runTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    const QStringList printedPages = QString::fromStdString(boxes.output).split(QStringLiteral("<page "));
    ASSERT_GE(printedPages.size(), 3) << "at least two pages";
    const QRegularExpression word(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\""));
    for (qsizetype page = 1; page < printedPages.size(); ++page) {
        SCOPED_TRACE(page);
        const double height = QRegularExpression(QStringLiteral("height=\"([0-9.]+)\""))
                                  .match(printedPages[page]).captured(1).toDouble();
        double top = height, bottom = 0;
        for (const QRegularExpressionMatch& match : word.globalMatch(printedPages[page])) {
            top = std::min(top, match.captured(1).toDouble());
            bottom = std::max(bottom, match.captured(2).toDouble());
        }
        // A page may begin with a block's empty line, so its first word stands a line lower.
        EXPECT_GE(top, 71);
        EXPECT_LE(top, 72 + 2 * 12);
        EXPECT_LE(bottom, height - 72 + 1);
    }
}

// Cancel in the save question or in the print dialog prints nothing and leaves the last report in
// PrintArea; without a current list nothing is asked at all.
TEST_F(ApprovalReport, CancelPrintsNothingAndKeepsTheLastReport)
{
    struct Row {
        const char* name;
        int saveAnswer;
        int printAnswer;
        bool closeList;
        std::vector<std::string> dialogs;
    };
    for (const Row& row : {Row{"save question", MessageBoxes::resultCancel, QDialog::Accepted, false, {}},
                           Row{"print dialog", MessageBoxes::resultNo, QDialog::Rejected, false, {"PrinterTL"}},
                           Row{"no list", MessageBoxes::resultNo, QDialog::Accepted, true, {}}}) {
        SCOPED_TRACE(row.name);
        printDialogAnswer = QDialog::Accepted;
        const std::string page = pageFile("page.ovq", approvalPage("Cells", ""));
        openList({page});
        window->PrintApprovalReport();
        const std::vector<std::string> lastReport = composedLines();
        ASSERT_TRUE(std::filesystem::remove(pdf));

        if (row.closeList)
            window->CloseFile();
        host->unsavedPages = {page};
        boxes.answer = row.saveAnswer;
        printDialogAnswer = row.printAnswer;
        shownDialogs.clear();
        window->PrintApprovalReport();
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_EQ(composedLines(), lastReport);
        EXPECT_EQ(shownDialogs, row.dialogs);
        EXPECT_TRUE(host->savedPages.empty());
        window->CloseFile();
        host->unsavedPages.clear();
    }
}

// A printer that cannot start the job (here a file in a folder that does not exist) is told to
// the author instead of passing for a printed report.
TEST_F(ApprovalReport, APrinterThatCannotStartIsReported)
{
    openList({});
    editorPrinter().setOutputFileName(QString::fromStdString(root + "/no such folder/report.pdf"));
    window->PrintApprovalReport();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T566"});
    EXPECT_EQ(composedLines().front(), "T491: Biology");
    EXPECT_FALSE(progress.isVisible());
}

// Finding a page whose absolute path went stale through its relative one brings the reference up
// to date in the list held in memory, without counting a change of the list.
TEST_F(ApprovalReport, FindingAPageUpdatesItsReferenceWithoutChangingTheList)
{
    const std::string page = pageFile("moved.ovq", approvalPage("Moved", ""));
    openList({page});
    ListSlot& slot = window->lists()[0];
    slot.list.references[0] = "<ovFileAbs>/nowhere/moved.ovq</ovFileAbs><ovFileRel>moved.ovq</ovFileRel>";
    slot.changeCount = 0;
    window->PrintApprovalReport();
    EXPECT_EQ(getTag(slot.list.references[0], "ovFileAbs"), page);
    EXPECT_EQ(slot.changeCount, 0);
    EXPECT_EQ(composedLines()[7], "T493: Moved");
}

// Page files cut short or with bytes changed, and pages whose tag text is broken: the envelope
// refuses the first kind (left out), the second prints what can be read; no page stops the
// report, and the sanitizers see no fault on the way.
TEST_F(ApprovalReport, DamagedPagesAreLeftOutOrPrintWhatCanBeRead)
{
    const std::string good = pageFile("good.ovq", approvalPage("Good", "<Approvalann>20260101101000</Approvalann>"));
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto writeBytes = [&](const std::string& name, const std::string& content) {
        const std::string path = root + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    };
    std::string flipped = bytes;
    for (std::size_t i = 10; i < flipped.size(); i += 7)
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5a);

    openList({writeBytes("truncated.ovq", bytes.substr(0, bytes.size() / 2)), writeBytes("flipped.ovq", flipped),
              writeBytes("empty.ovq", ""),
              pageFile("cut tags.ovq", "<ovQuestion> <ovText><textName>Title</textName><ovString>Half"),
              pageFile("stray.ovq", "x><x>1</x> <Approval>2026</Approval> <Approval"), good});
    window->PrintApprovalReport();

    const std::vector<std::string> lines = composedLines();
    const auto printedPage = [&](const std::string& heading) {
        return std::find(lines.begin(), lines.end(), heading) != lines.end();
    };
    EXPECT_FALSE(printedPage("T2 1: truncated"));
    EXPECT_FALSE(printedPage("T2 2: flipped"));
    EXPECT_FALSE(printedPage("T2 3: empty"));
    EXPECT_TRUE(printedPage("T2 4: cut tags"));
    EXPECT_TRUE(printedPage("T2 5: stray"));
    EXPECT_TRUE(printedPage("T494  T495 "));
    EXPECT_TRUE(printedPage("T2 6: good"));
    EXPECT_TRUE(printedPage("T494 ann T495 10:10 01/01/2026"));
    EXPECT_TRUE(boxes.shown.empty());
}

// The block of one page from its tag text alone: which text object gives the title, which
// elements give approval lines, and where both searches stop.
TEST(ApprovalReportBlock, TitleAndApprovalsComeFromThePageText)
{
    const approvalreport::Texts texts{"Q", "Test", "Title", "By", "on", "Printed"};
    std::string sixtyOthers;
    for (int i = 0; i < 60; ++i)
        sixtyOthers += "<ovText><textName>Text" + std::to_string(i) + "</textName><ovString>x</ovString></ovText>";
    std::string hundredAndOne;
    for (int i = 0; i < 101; ++i)
        hundredAndOne += "<Approval" + std::to_string(100 + i) + ">20260101000000</Approval" + std::to_string(100 + i) + ">";
    struct Row {
        const char* name;
        std::string page;
        std::string title;
        std::vector<std::string> approvals;
    };
    const std::vector<Row> rows = {
        {"the first object named Title", "<ovText><textName>Title</textName><ovString>One</ovString></ovText>"
                                         "<ovText><textName>Title</textName><ovString>Two</ovString></ovText>",
         "One", {}},
        {"the empty marker is no title", "<ovText><textName>Title</textName><ovString>-empty45646-</ovString></ovText>",
         "", {}},
        {"only the first sixty objects", sixtyOthers + "<ovText><textName>Title</textName><ovString>Late</ovString></ovText>",
         "", {}},
        {"a name that merely begins with Title", "<ovText><textName>Titles</textName><ovString>No</ovString></ovText>",
         "", {}},
        {"0 is not approved, the others are", "<Approval>0</Approval><ApprovalA>20260102030400</ApprovalA>",
         "", {"By A on 03:04 02/01/2026"}},
        {"an empty approval ends the search", "<ApprovalA></ApprovalA><ApprovalB>20260102030400</ApprovalB>", "", {}},
        {"no approval element, another element first", "<Other>20260102030400</Other>", "", {}},
        {"a mutated start that no search should take for an approval", "x><x>20260102030400</x>", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<approvalreport::Line> block = approvalreport::pageBlock(texts, 2, "page", row.page);
        ASSERT_GE(block.size(), 5u);
        EXPECT_EQ(block[1].text, "Q 2: page");
        EXPECT_EQ(block[2].text, "Title: " + row.title);
        std::vector<std::string> approvals;
        for (std::size_t i = 4; i + 1 < block.size(); ++i)
            approvals.push_back(block[i].text);
        EXPECT_EQ(approvals, row.approvals);
    }
    EXPECT_EQ(approvalreport::pageBlock(texts, 1, "many", hundredAndOne).size(), 4u + 100u + 1u);
}

// The emphasis the report gives its lines, as the PDF's readers see it: the test name bold and
// larger, the examiner larger still but plain, page headings bold, and every other line plain and
// of the normal size again.
TEST_F(ApprovalReport, OnlyTheNamedLinesStandOut)
{
    openList({pageFile("page.ovq", approvalPage("Cells", "<Approval>20260703140500</Approval>"))});
    window->PrintApprovalReport();
    const QTextDocument& report = *window->PrintArea;
    const auto fontOf = [&](int line) { return report.findBlockByNumber(line).charFormat().font(); };
    const double normal = window->font().pointSizeF();
    struct Row {
        int line;
        bool bold;
        double size;
    };
    for (const Row row : {Row{0, true, normal + 4}, Row{1, false, normal + 6}, Row{2, false, normal},
                          Row{3, false, normal}, Row{4, false, normal}, Row{6, true, normal}, Row{7, false, normal},
                          Row{9, false, normal}, Row{10, false, normal}}) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(fontOf(row.line).bold(), row.bold);
        EXPECT_DOUBLE_EQ(fontOf(row.line).pointSizeF(), row.size);
        const QTextBlock block = report.findBlockByNumber(row.line);
        if (!block.text().isEmpty()) {
            const QTextCharFormat shown = block.begin().fragment().charFormat();
            EXPECT_EQ(shown.font().bold(), row.bold);
            EXPECT_DOUBLE_EQ(shown.font().pointSizeF(), row.size);
        }
    }
}

} // namespace
