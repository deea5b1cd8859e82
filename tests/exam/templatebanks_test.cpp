// The first bank of a teacher who never picked a style: every simple set editor template that
// holds answer buttons goes into one test list, the engine (runengine, a process of its own) makes
// the bank from a fresh settings store, and the exam program, a process too, opens it as a
// candidate does. On each page the candidate clicks every answer button's best answer where the
// button lies, moves on with the arrow key and at the end finishes; the results give every page
// its full marks, of a maximum above 0. Before, such a bank took no master style, the template
// buttons had no pictures of their own, and the exam program drew them 0 by 0 pixels: marks
// counted in the maximum that no candidate could reach.
#include "banklayout.h"
#include "buttonmarking.h"
#include "drivenexam.h"
#include "newlistsettings.h"
#include "ovfile.h"
#include "shellrequests.h"
#include "tagtext.h"
#include "testlistfile.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>

namespace {

constexpr int examAllowanceMs = 600'000; // a sanitized exam program taking every page, on a loaded machine

// The elements of one kind in a page text, in page order.
std::vector<std::string> elementsOf(const std::string& page, const std::string& kind)
{
    const std::string open = "<" + kind + ">", close = "</" + kind + ">";
    std::vector<std::string> found;
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        const std::size_t end = page.find(close, at);
        if (end == std::string::npos)
            break;
        found.push_back(page.substr(at + open.size(), end - at - open.size()));
        at = end;
    }
    return found;
}

// A text the page shows that the page before it does not: the sign that the page has come.
std::string textOnlyOn(const std::string& page, const std::string& before)
{
    std::vector<std::string> earlier;
    for (const std::string& text : elementsOf(before, "ovText"))
        earlier.push_back(getTag(text, "ovString"));
    for (const std::string& text : elementsOf(page, "ovText")) {
        const std::string shown = getTag(text, "ovString");
        const bool unseen = std::none_of(earlier.begin(), earlier.end(), [&](const std::string& old) {
            return old.find(shown) != std::string::npos || shown.find(old) != std::string::npos;
        });
        if (shown.size() > 3 && shown.find_first_of("<&\r\n") == std::string::npos && unseen)
            return shown;
    }
    return "";
}

class TemplateBanks : public testing::Test {
protected:
    // The templates with answer buttons, copied beside a test list naming them all; the list.
    std::string listOfButtonTemplates()
    {
        std::string references;
        for (QDirIterator it(QString::fromStdString(testenv::programFolder() + "TemplatesSimple"), {"*.ovq"}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const std::string path = it.next().toStdString();
            if (ovOpen(path).find("<ovButton>") == std::string::npos)
                continue;
            const std::string copy = documents.path("page" + std::to_string(templates.size()) + ".ovq");
            EXPECT_TRUE(saveOvFile(ovOpen(path), copy));
            templates.push_back(path);
            references += "<ovQuestionRef>" + testlistfile::newReference(copy) + "</ovQuestionRef>";
        }
        // The settings of a new set of the simple set editor: a bank, in the master style.
        std::string settings = newlistsettings::builtIn({"ld3", "2", "0", " "});
        settings = setTag(settings, "TestName", "Templates");
        settings = setTag(settings, "questionFiles", references);
        const std::string list = documents.path("Templates.ovl");
        EXPECT_TRUE(saveOvFile("<ovTestList>" + settings + "</ovTestList>", list));
        return list;
    }

    // Where the candidate clicks the button's best answer on the page, as the bank gives the button
    // (its place, and the size of its first picture unless it is stretched to its own); nothing when
    // no answer is better than none.
    static std::optional<QPoint> bestAnswerAt(const std::string& button, const std::map<std::string, QSize>& pictures)
    {
        const marking::ButtonMarks marks = marking::buttonMarksOf(button);
        const int best = marking::bestButtonAnswer(marks);
        const std::string picture = getTag(button, marks.trueFalse ? "tf1" : "s1");
        const auto found = pictures.find(picture);
        EXPECT_NE(found, pictures.end()) << "the default style gives the button its pictures: " << picture;
        if (best == marking::noChoice || found == pictures.end())
            return std::nullopt;
        const bool stretched = getTagInt(button, "buttonStretch", 0) == 1;
        const QSize size(stretched ? getTagInt(button, "buttonWidth", 0) : found->second.width(),
                         stretched ? getTagInt(button, "buttonHeight", 0) : found->second.height());
        EXPECT_GE(size.width(), 10);
        EXPECT_GE(size.height(), 10);
        const QPoint corner(getTagInt(button, "buttonLeft", 0), getTagInt(button, "buttonTop", 0));
        // A true/false button's False half lies to the right of its middle, its True half left.
        const int x = !marks.trueFalse                 ? size.width() / 2
            : best == marking::falseChosen ? size.width() * 3 / 4
                                           : size.width() / 4;
        return corner + QPoint(x, size.height() / 2);
    }

    banktest::Folder documents;
    QTemporaryDir user;
    std::vector<std::string> templates;
};

TEST_F(TemplateBanks, EveryAnswerButtonOfAFirstBankIsSeenAndClickedToFullMarks)
{
    DrivenExam driven(user.path().toStdString());
    const std::string list = listOfButtonTemplates();
    ASSERT_GE(templates.size(), 5u);
    const std::string output = documents.path("out");
    QDir().mkpath(QString::fromStdString(output));
    QProcess engine;
    engine.setProcessEnvironment(driven.environment());
    engine.setProcessChannelMode(QProcess::MergedChannels);
    engine.start(QString::fromStdString(testenv::programFolder() + "../tools/runengine"),
                 {"--list", QString::fromStdString(list), "--output", QString::fromStdString(output)});
    ASSERT_TRUE(engine.waitForFinished(300'000) && engine.exitCode() == 0) << engine.readAll().toStdString();

    const std::string bankPath = output + "/Templates.ovb";
    const banklayout::Bank bank = banklayout::read(bankPath);
    ASSERT_EQ(bank.fault, "");
    ASSERT_EQ(bank.questions.size(), templates.size());
    std::map<std::string, QSize> pictures;
    for (const auto& [name, bytes] : bank.media)
        pictures[name] = QImage::fromData(QByteArray::fromStdString(bytes)).size();

    // Each page waited for, its buttons answered, the next page asked for with the arrow key; past
    // the last page, the program asks whether to finish, and Yes finishes. The detailed results
    // then show each question's mark.
    std::vector<std::string> steps;
    for (std::size_t n = 0; n < bank.questions.size(); ++n) {
        const std::string& page = bank.questions[n];
        const std::string sign = textOnlyOn(page, n > 0 ? bank.questions[n - 1] : "");
        ASSERT_NE(sign, "") << "page " << n << " shows no text of its own";
        steps.push_back("see " + sign);
        const std::vector<std::string> buttons = elementsOf(page, "ovButton");
        ASSERT_FALSE(buttons.empty()) << templates[n];
        for (const std::string& button : buttons)
            if (const std::optional<QPoint> at = bestAnswerAt(button, pictures))
                steps.push_back("clickat pageArea " + std::to_string(at->x()) + " " + std::to_string(at->y()));
        steps.push_back("key Right");
    }
    steps.push_back("click DlgYes");
    steps.push_back("trigger DetailedResults1");
    steps.push_back("see Mark for this question");

    QProcess exam;
    driven.start(exam, steps, {QString::fromLatin1(shellrequests::openCall), QString::fromStdString(bankPath)});
    const bool reported = QTest::qWaitFor(
        [&] { return QFile::exists(driven.reportFile()) || exam.state() == QProcess::NotRunning; }, examAllowanceMs);
    exam.kill();
    exam.waitForFinished(30'000);
    const std::string report = driven.report();
    ASSERT_TRUE(reported && report.starts_with("done\n")) << "the candidate lost the way:\n" << report;

    // Each question's "Mark for this question: T out of M", in the order taken.
    const std::regex questionMark(R"(Mark for this question:\s+([0-9.]+) out of ([0-9.]+))");
    std::vector<std::pair<std::string, std::string>> marks;
    for (auto it = std::sregex_iterator(report.begin(), report.end(), questionMark); it != std::sregex_iterator(); ++it)
        marks.emplace_back((*it)[1].str(), (*it)[2].str());
    ASSERT_EQ(marks.size(), templates.size()) << report;
    for (std::size_t n = 0; n < marks.size(); ++n) {
        SCOPED_TRACE(templates[n]);
        EXPECT_GT(std::stod(marks[n].second), 0) << "the page counts towards the maximum";
        EXPECT_EQ(marks[n].first, marks[n].second) << "the best answers reach the page's maximum";
    }
}

} // namespace
