// Printing page windows to a PDF file through the editor's printer: one page with its file under
// it, every page as thumbnails in caption order with the font shrinking as they grow more, the
// first of two windows with one caption, dialogs that cancel, and printing from the command line.
// The PDFs are read back with poppler's tools.
#include "editorfixture.h"

#include "choicewindows.h"
#include "codepage.h"
#include "editorprinter.h"
#include "ovfile.h"
#include "questionpage.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "toolrun.h"
#include "tovpageoptions.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

class PagePrinting : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        pdf = (documents.path() + "/printed.pdf").toStdString();
        QPrinter& printer = editorPrinter();
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        dialogs.answerModal = [this](QDialog& dialog) {
            shown.push_back(dialog.objectName().toStdString());
            const auto answer = answers.find(dialog.objectName().toStdString());
            dialog.setResult(answer == answers.end() ? QDialog::Accepted : answer->second);
        };
    }

    void TearDown() override
    {
        form.reset();
        editorPrinter().setOutputFileName({});
        editorPrinter().setPageOrientation(QPageLayout::Portrait);
        EditorFixture::TearDown();
    }

    // The editor started, its first page window closed: only the pages a test opens are there.
    void startEditor()
    {
        form = std::make_unique<TMainForm>();
        form->show();
        for (TMDIChild* page : form->pageWindows().windows())
            page->parentWidget()->close();
    }

    std::string pageFile(const std::string& name, const QString& folder = {})
    {
        const QString in = folder.isEmpty() ? documents.path() : documents.path() + "/" + folder;
        QDir().mkpath(in);
        const std::string path = (in + "/" + QString::fromStdString(name) + ".ovq").toStdString();
        EXPECT_TRUE(saveOvFile(questionpage::pageText(questionpage::newPageSettings, ""), path));
        return path;
    }

    std::vector<std::string> openPages(const std::vector<std::string>& names)
    {
        std::vector<std::string> paths;
        for (const std::string& name : names) {
            paths.push_back(pageFile(name));
            form->openPageFile(paths.back(), false);
        }
        return paths;
    }

    TMDIChild* active() { return form->pageWindows().activePage(); }

    bool printed() const { return QFile::exists(QString::fromStdString(pdf)); }

    std::string pdfInfo(const char* key) const
    {
        const ToolRun info = runTool("pdfinfo", {QString::fromStdString(pdf)});
        const QRegularExpression line(QString("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
        return line.match(QString::fromStdString(info.output)).captured(1).trimmed().toStdString();
    }

    bool landscape() const
    {
        const QRegularExpression size("([0-9.]+) x ([0-9.]+) pts");
        const QRegularExpressionMatch match = size.match(QString::fromStdString(pdfInfo("Page size")));
        return match.hasMatch() && match.captured(1).toDouble() > match.captured(2).toDouble();
    }

    // The printed text in the order it was drawn, page by page.
    // The printed text; ligatures the shaping made of "ff", "fi" and the like (a random folder name
    // may hold them) are spelt out, so paths compare as written.
    std::string text() const { return spelt(runTool("pdftotext", {"-raw", QString::fromStdString(pdf), "-"}).output); }

    static std::string spelt(std::string text)
    {
        const std::pair<const char*, const char*> ligatures[] = {{"\uFB00", "ff"}, {"\uFB01", "fi"}, {"\uFB02", "fl"},
                                                                 {"\uFB03", "ffi"}, {"\uFB04", "ffl"}};
        for (const auto& [ligature, letters] : ligatures) {
            const std::string from(ligature);
            for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
                text.replace(at, from.size(), letters);
        }
        return text;
    }

    // The height of the box poppler gives the first printed word holding needle, in points.
    double wordHeight(const std::string& needle) const
    {
        const std::string boxes = spelt(runTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"}).output);
        const QRegularExpression word("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>");
        for (auto it = word.globalMatch(QString::fromStdString(boxes)); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.captured(3).contains(QString::fromStdString(needle)))
                return match.captured(2).toDouble() - match.captured(1).toDouble();
        }
        return 0;
    }

    void printAll()
    {
        active()->GeneralMenuCall(active()->QuestionMenu->findChild<QAction*>("PrintAllMIC"));
    }

    AnsweredDialogs dialogs;
    std::unique_ptr<TMainForm> form;
    std::string pdf;
    std::vector<std::string> shown;
    std::map<std::string, int> answers;
};

TEST_F(PagePrinting, PrintingAPageGivesOneSheetHoldingItsFile)
{
    startEditor();
    const std::string path = openPages({"Volcanoes"}).front();
    active()->GeneralMenuCall(active()->QuestionMenu->findChild<QAction*>("Print1"));
    EXPECT_EQ(shown, std::vector<std::string>{"Printy"});
    ASSERT_TRUE(printed());
    EXPECT_EQ(pdfInfo("Pages"), "1");
    EXPECT_EQ(pdfInfo("Title"), "Orvandel: Volcanoes");
    EXPECT_NE(text().find(path), std::string::npos) << text();
}

// Thumbnails go in the order of the captions whatever the case, n by n to a landscape sheet; the
// fifth of five pages with n = 2 needs a second sheet.
TEST_F(PagePrinting, PrintAllPlacesThePagesInCaptionOrder)
{
    startEditor();
    form->thumbNailsPerPage = 2;
    const std::vector<std::string> paths = openPages({"delta", "Alpha", "charlie", "Bravo"});
    printAll();
    EXPECT_EQ(shown, std::vector<std::string>{"Printy"});
    ASSERT_TRUE(printed());
    EXPECT_EQ(pdfInfo("Pages"), "1");
    EXPECT_TRUE(landscape());
    EXPECT_EQ(pdfInfo("Title"), form->messageText(140) + ": 4 " + form->messageText(139));
    const std::string printedText = text();
    std::vector<std::size_t> at;
    for (const int i : {1, 3, 2, 0})
        at.push_back(printedText.find(paths[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(std::ranges::is_sorted(at) && at.back() != std::string::npos) << printedText;

    QFile::remove(QString::fromStdString(pdf));
    openPages({"echo"});
    printAll();
    EXPECT_EQ(pdfInfo("Pages"), "2");
    EXPECT_NE(text().find('\f' + pageFile("echo")), std::string::npos) << "the fifth on the second sheet";
    // The first sheet as a picture to look at, where pictures are kept (keptpictures.h).
    if (const QString kept = qEnvironmentVariable("ORVANDEL_SCREENSHOTS"); !kept.isEmpty()) {
        EXPECT_TRUE(QProcess::execute("pdftoppm", {"-png", "-r", "40", "-f", "1", "-l", "1", QString::fromStdString(pdf),
                                                   kept + "/orvandel-print-all"}) == 0);
    }
}

// The font shrinks by 2.5 points for each thumbnail past two in a row, to no less than 2 points:
// an 8-point window prints n = 4 in 3 points and n = 6 in 2 (read from the PDF, against n = 2).
TEST_F(PagePrinting, ThumbnailTextShrinksWithMoreThumbnails)
{
    startEditor();
    const std::string path = openPages({"Sizes"}).front();
    active()->setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    std::map<int, double> heights;
    for (const int n : {2, 4, 6}) {
        form->thumbNailsPerPage = n;
        printAll();
        heights[n] = wordHeight(path);
        QFile::remove(QString::fromStdString(pdf));
    }
    ASSERT_GT(heights[2], 0);
    EXPECT_NEAR(heights[4] / heights[2], 3.0 / 8.0, 0.03);
    EXPECT_NEAR(heights[6] / heights[2], 2.0 / 8.0, 0.03);
}

// Two windows with one caption: the first is found for both captions.
TEST_F(PagePrinting, TwoWindowsOfOneCaptionPrintTheFirstTwice)
{
    startEditor();
    const std::string first = pageFile("Maths", "year7");
    const std::string second = pageFile("Maths", "year8");
    form->openPageFile(first, false);
    form->openPageFile(second, false);
    printAll();
    const std::string printedText = text();
    const std::size_t once = printedText.find(first);
    ASSERT_NE(once, std::string::npos) << printedText;
    EXPECT_NE(printedText.find(first, once + 1), std::string::npos) << printedText;
    EXPECT_EQ(printedText.find(second), std::string::npos) << printedText;
}

// Cancelling the page options window, or the print dialog of either command, prints nothing.
TEST_F(PagePrinting, CancellingADialogPrintsNothing)
{
    startEditor();
    openPages({"Cancelled"});
    QDialog options;
    options.setObjectName(QStringLiteral("ovPageOptions"));
    form->forms.ovPageOptions = &options;
    answers = {{"ovPageOptions", 2}};
    printAll();
    EXPECT_EQ(shown, std::vector<std::string>{"ovPageOptions"}) << "no print dialog after Cancel";
    answers = {{"Printy", QDialog::Rejected}};
    printAll();
    active()->GeneralMenuCall(active()->QuestionMenu->findChild<QAction*>("Print1"));
    EXPECT_FALSE(printed());
    // The window's choice is the one taken.
    answers.clear();
    dialogs.answerModal = [this](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("ovPageOptions"))
            form->thumbNailsPerPage = 1;
        dialog.setResult(1);
    };
    printAll();
    EXPECT_EQ(pdfInfo("Pages"), "1");
    form->forms.ovPageOptions = nullptr;
}

// The page options window before Print all: "c" stops the printing; a choice of four lays the
// pages out four across and four down, so the seventeenth needs a second sheet.
TEST_F(PagePrinting, ThePageOptionsWindowChoosesTheThumbnailsOfASheet)
{
    startEditor();
    installChoiceWindows(*form);
    std::vector<std::string> names;
    for (char name = 'a'; name <= 'q'; ++name)
        names.emplace_back(1, name);
    const std::vector<std::string> paths = openPages(names);
    dialogs.answerModal = [&](QDialog& dialog) {
        shown.push_back(dialog.objectName().toStdString());
        auto* options = qobject_cast<TovPageOptions*>(&dialog);
        if (!options) {
            dialog.setResult(QDialog::Accepted);
            return;
        }
        options->show();
        options->ThumbNails->setCurrentIndex(3);
        QTest::keyClicks(options->ThumbNails, QStringLiteral("c"));
    };
    printAll();
    EXPECT_EQ(shown, std::vector<std::string>{"ovPageOptions"});
    EXPECT_FALSE(printed());
    EXPECT_EQ(form->thumbNailsPerPage, 4) << "the choice was stored before the window closed";

    dialogs.answerModal = [&](QDialog& dialog) {
        if (auto* options = qobject_cast<TovPageOptions*>(&dialog)) {
            options->show();
            QTest::keyClick(options->ThumbNails, Qt::Key_Return);
        } else {
            dialog.setResult(QDialog::Accepted);
        }
    };
    printAll();
    ASSERT_TRUE(printed());
    EXPECT_EQ(pdfInfo("Pages"), "2");
    const std::string printedText = text();
    const std::size_t sheetEnd = printedText.find('\f');
    EXPECT_LT(printedText.find(paths[15]), sheetEnd) << "the sixteenth on the first sheet";
    EXPECT_GT(printedText.find(paths[16]), sheetEnd) << "the seventeenth on the second";
}

// "OVE printShellCall page.ovq": the page is printed, with its file, before its window closes.
TEST_F(PagePrinting, PrintingFromTheCommandLinePrintsBeforeClosing)
{
    const std::string path = pageFile("Handed over");
    form = std::make_unique<TMainForm>();
    form->commandLine = {"printShellCall", path};
    form->show();
    ASSERT_TRUE(printed());
    EXPECT_NE(text().find(path), std::string::npos) << text();
    for (const TMDIChild* page : form->pageWindows().windows())
        EXPECT_NE(page->document().filePath, path) << "the printed page's window is closed";
}

} // namespace
