// The results report in a rich text view: each line's size, weight, slant, indent and bullet, the
// tab stops and the leading paragraph, kept in points in the document. A fault here shows the
// report garbled or loses its look when it is printed or saved.
#include "fieldentry.h"
#include "fixedmeasurer.h"
#include "ovpdf.h"
#include "resultsview.h"
#include "rtfwriter.h"
#include "tagescape.h"
#include "takentestpages.h"
#include "testmarking.h"
#include "toolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>

#include <array>
#include <map>

namespace {

struct Paragraph {
    std::string text;
    double size;
    bool bold, italic, bullet;
    double indent;
};

std::vector<Paragraph> paragraphsOf(const QTextEdit& view)
{
    std::vector<Paragraph> paragraphs;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        const QTextCharFormat characters = block.charFormat();
        const QTextCharFormat first = block.begin().atEnd() ? characters : block.begin().fragment().charFormat();
        paragraphs.push_back({block.text().toStdString(), first.fontPointSize(), first.fontWeight() == QFont::Bold,
                              first.fontItalic(), block.textList() != nullptr, block.blockFormat().leftMargin()});
    }
    return paragraphs;
}

TEST(ResultsView, EachLineBecomesAParagraphInItsFormat)
{
    QTextEdit view;
    const std::vector<std::string> lines = {
        "<line>Results</line><size>12</size><ovBold>",
        "<line>quiet</line><ovbold>",
        "<line>Name</line><ovIndent>",
        "<line>Answer\r\nsecond part</line><ovIndent2><ovIndent><ovItalic>",
        "<line>one</line><ovBullet>",
        "<line>two</line><ovBullet>",
        " ",
        "",
        "<line>after the end</line>",
    };
    renderResultsRtf(&view, lines);
    const std::vector<Paragraph> paragraphs = paragraphsOf(view);
    ASSERT_EQ(paragraphs.size(), 9u);
    const Paragraph expected[] = {
        {" ", 8, false, false, false, 0},
        {"Results", 12, true, false, false, 0},
        {"quiet", 8, false, false, false, 0},
        {"Name", 8, false, false, false, 30},
        {"Answer", 8, false, true, false, 60},
        {"second part", 8, false, true, false, 60},
        {"one", 8, false, false, true, 0},
        {"two", 8, false, false, true, 0},
        {"", 8, false, false, false, 0},
    };
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        EXPECT_EQ(paragraphs[i].text, expected[i].text) << i;
        EXPECT_EQ(paragraphs[i].size, expected[i].size) << i;
        EXPECT_EQ(paragraphs[i].bold, expected[i].bold) << i;
        EXPECT_EQ(paragraphs[i].italic, expected[i].italic) << i;
        EXPECT_EQ(paragraphs[i].bullet, expected[i].bullet) << i;
        EXPECT_EQ(paragraphs[i].indent, expected[i].indent) << i;
    }
    QTextBlock bulleted = view.document()->findBlockByNumber(6);
    EXPECT_EQ(bulleted.textList(), bulleted.next().textList()) << "neighbouring bullets form one list";
    EXPECT_EQ(bulleted.textList()->format().style(), QTextListFormat::ListDisc);

    const QList<QTextOption::Tab> tabs = view.document()->findBlockByNumber(3).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs[0].position, 240.0);
    EXPECT_EQ(tabs[1].position, 241.0);
    EXPECT_EQ(view.document()->defaultFont().family(), "Verdana");
}

TEST(ResultsView, ASecondReportReplacesTheFirst)
{
    QTextEdit view;
    renderResultsRtf(&view, std::vector<std::string>(20, "<line>first</line>"));
    renderResultsRtf(&view, {"<line>second</line>"});
    EXPECT_EQ(view.toPlainText().toStdString(), " \nsecond");
    renderResultsRtf(nullptr, {"<line>nowhere</line>"});
}

// A candidate's answer in a multi-line keyword field, holding every kind of line break, the line's
// own close marker, a format mark, "<" and "&", stored escaped in the page as the exam program
// stores it. A lone CR or LF used to add paragraphs that only the view had, so the report saved
// from the view differed from the one the exam program writes; "</line>" cut the answer short and
// a typed "<ovBold>" made the line bold. The view, the saved report and the PDF show it as typed.
TEST(ResultsView, ACandidatesAnswerShowsAsTyped)
{
    using namespace takentest;
    const std::string typed = "one\rtwo\nthree\r\nfour </line><ovBold> x < y & z";
    const std::vector<std::string> lines =
        mark(field(marking::fieldKeywords, answer(0, "one", "1"), escapeTagText(typed)), "", testmarking::objectLines).lines;

    QTextEdit view;
    renderResultsRtf(&view, lines);
    const std::string shown = view.toPlainText().toStdString();
    EXPECT_NE(shown.find("\nt36 one\ntwo\nthree\nfour </line><ovBold> x < y & z\n"), std::string::npos) << shown;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        const bool answer = block.text().startsWith(QStringLiteral("four"));
        EXPECT_FALSE(answer && block.begin().fragment().charFormat().fontWeight() == QFont::Bold);
    }

    EXPECT_EQ(rtf::write(richTextOf(*view.document()), 1252), rtf::write(resultsDocument(lines), 1252))
        << "the report saved from the view is the one written from the lines";

    QTemporaryDir folder;
    const std::string pdf = folder.filePath(QStringLiteral("report.pdf")).toStdString();
    const FixedMeasurer measurer;
    ovPDF report(ovpdf::letterWidth, ovpdf::letterHeight, measurer);
    report.AddLines(lines);
    ASSERT_TRUE(report.SaveToFile(pdf).ok);
    const ToolRun text = runTool("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    ASSERT_EQ(text.exitCode, 0) << text.output;
    std::size_t at = 0;
    for (const char* part : {"t36 one", "two", "three", "four </line><ovBold> x < y & z"}) {
        at = text.output.find(part, at);
        EXPECT_NE(at, std::string::npos) << part << " in\n" << text.output;
    }
}

// The report of a small marked test, to look at: ORVANDEL_SCREENSHOTS names a folder for it.
TEST(ResultsView, TheReportOfAMarkedTest)
{
    using namespace takentest;
    const std::map<int, std::string> english = {
        {24, "Chosen"}, {25, "Not chosen"}, {26, "No answer"}, {27, "Answered true"}, {28, "Answered false"},
        {29, "Highest possible mark:"}, {30, "Lowest possible mark:"}, {31, "Mark:"}, {34, "Text answer"},
        {35, "No answer given"}, {36, "Answer given:"}, {37, "Drag item"}, {38, "Placed on:"},
        {39, "Mark for this question:"}, {40, "out of"}, {95, "True/false button"}, {96, "Answer button"},
        {97, "Question"}, {127, "Drop-down menu"}};
    const std::array<std::string, 2> pages = {
        page(field(0, answer(0, "Paris", "2"), "paris") + trueFalseButton("1", "0", "-1", 2, "The Seine flows south"),
             "Capitals"),
        page(menu(item(0, "red", "1") + item(1, "blue", "2"), "0") + dragItem(" 0,France,1,1,1,5,5;", "0"), "Colours"),
    };
    const std::array<std::string, 2> feedback = {"", "Well done"};
    testmarking::TakenTest test;
    test.lastQuestion = 1;
    test.page = [&](int n) { return testmarking::QuestionPage{pages.at(static_cast<std::size_t>(n)), n}; };
    test.settingsText = "<VerboseResults>1</VerboseResults>";
    test.pageFeedbackTexts = feedback;
    test.texts = [&](int n) { return english.count(n) ? english.at(n) : std::string(); };
    const testmarking::TestMarks marks = testmarking::markQuestions(test);
    std::vector<std::string> lines = marks.incorrectLines;
    lines.insert(lines.end(), marks.correctLines.begin(), marks.correctLines.end());

    QTextEdit view;
    view.resize(560, 760);
    renderResultsRtf(&view, lines);
    EXPECT_NE(view.toPlainText().indexOf(QStringLiteral("Mark for this question:\t2.00 out of 3.00")), -1);
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QDir().mkpath(folder);
        view.grab().save(QString::fromLocal8Bit(folder) + "/resultsreport.png");
    }
}

} // namespace
