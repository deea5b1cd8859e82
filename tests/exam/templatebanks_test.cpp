// The first bank of a teacher who never picked a style: every simple set editor template that
// holds answer buttons goes into one test list, the engine (runengine, a process of its own) makes
// the bank from a fresh settings store, and the exam window shows each page. Every answer button
// is seen and can be clicked where it lies, and its best answer gives the page its full marks.
// Before, such a bank took no master style, the template buttons had no pictures of their own,
// and the exam program drew them 0 by 0 pixels: marks counted in the maximum that no candidate
// could reach.
#include "examfixture.h"

#include "buttonmarking.h"
#include "enginetool.h"
#include "imagewidget.h"
#include "newlistsettings.h"
#include "ovbutton.h"
#include "ovfile.h"
#include "plainbuttonface.h"
#include "tagtext.h"
#include "testlistfile.h"

#include <QDirIterator>
#include <QTest>

namespace {

using examtest::ExamFixture;

class TemplateBanks : public ExamFixture {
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

    // The window on the bank, its test running from its first question in the bank's order.
    std::unique_ptr<TMainForm> openTest(const std::string& bank, int questions)
    {
        std::unique_ptr<TMainForm> form = start();
        form->ActionTimer->stop();
        EXPECT_TRUE(form->openBank(bank));
        form->clearPage();
        ExamState& state = TestSessionProbe::state(form->session);
        state.currentPage = -1;
        state.lastQuestion = questions - 1;
        state.phase = RunPhase::test;
        for (int n = 0; n < questions; ++n)
            state.questionOrder[static_cast<std::size_t>(n)] = n;
        return form;
    }

    // The button's best answer clicked where the candidate would click it: the check box or radio
    // button of a plain face, else the face's middle (a true/false face's True or False half).
    static void clickBestAnswer(runtime::ovButton& button, QWidget& face)
    {
        const int best = marking::bestButtonAnswer(marking::buttonMarksOf(button.properties()));
        if (best == marking::noChoice)
            return;
        const bool falseHalf = best == marking::falseChosen;
        QWidget* target = &face;
        QPoint at = face.rect().center();
        if (const runtime::PlainButtonFace* plain = button.plainFace()) {
            target = plain->choice(falseHalf);
            at = target->rect().center();
        } else if (button.isTrueFalse()) {
            at.setX(falseHalf ? face.width() * 3 / 4 : face.width() / 4);
        }
        // What lies at that point of the page is the button: nothing covers it.
        QWidget* page = face.parentWidget();
        QWidget* onTop = page->childAt(target->mapTo(page, at));
        ASSERT_TRUE(onTop == target || target->isAncestorOf(onTop)) << "something lies over the button";
        QTest::mouseClick(onTop, Qt::LeftButton, {}, onTop->mapFrom(target, at));
        EXPECT_EQ(button.state(), best);
    }

    std::vector<std::string> templates;
};

TEST_F(TemplateBanks, EveryAnswerButtonOfAFirstBankIsSeenAndClickedToFullMarks)
{
    const std::string list = listOfButtonTemplates();
    ASSERT_GE(templates.size(), 5u);
    const std::string output = documents.path("out");
    QDir().mkpath(QString::fromStdString(output));
    const enginetool::Run run = enginetool::run(testenv::programFolder(), output, list);
    ASSERT_TRUE(run.ended) << run.output;

    const int questions = static_cast<int>(templates.size());
    std::unique_ptr<TMainForm> form = openTest(output + "/Templates.ovb", questions);
    form->show();
    for (int n = 0; n < questions; ++n) {
        form->goToPage(n);
        SCOPED_TRACE(getTag(form->state.currentPageText, "ovString"));
        ASSERT_FALSE(form->pageObjects.buttons.empty());
        for (std::size_t i = 0; i < form->pageObjects.buttons.size(); ++i) {
            auto& button = dynamic_cast<runtime::ovButton&>(form->pageObjects.buttons[i]);
            QWidget* face = button.picture(1) ? static_cast<QWidget*>(button.picture(1)) : button.plainFace();
            ASSERT_TRUE(face);
            EXPECT_TRUE(face->isVisible());
            EXPECT_GE(face->width(), 10);
            EXPECT_GE(face->height(), 10);
            EXPECT_TRUE(button.picture(1)) << "the default style gives the button its pictures";
            clickBestAnswer(button, *face);
        }
    }
    form->savePage();
    form->markTest(false);
    const TakenAttempt attempt = form->session.attempt();
    for (int n = 0; n < questions; ++n) {
        SCOPED_TRACE(templates[static_cast<std::size_t>(n)]);
        EXPECT_GT(attempt.questionMaxima[static_cast<std::size_t>(n)], 0);
        EXPECT_EQ(attempt.questionTotals[static_cast<std::size_t>(n)], attempt.questionMaxima[static_cast<std::size_t>(n)]);
    }
}

} // namespace
