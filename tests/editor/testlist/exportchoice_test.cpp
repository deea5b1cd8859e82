// The export choice window with the test list window: the kind it shows for a number, the list
// that keeps a clicked kind, and the create commands that ask it before they hand a job to the
// engine, with its expert review box going into the job.
#include "testlistfixture.h"

#include "enginejobs.h"
#include "keyvalues.h"
#include "recordinglauncher.h"
#include "texportchoice.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <map>

namespace {

class ExportChoice : public TestListWindow {
protected:
    void SetUp() override
    {
        TestListWindow::SetUp();
        choice = std::make_unique<TExportChoice>(nullptr, [this](int kind) { window->storeOutputChoice(kind); });
        host->exportChoiceWindow = choice.get();
        dialogs.answerModal = [this](QDialog& dialog) {
            ASSERT_EQ(&dialog, choice.get());
            ++asked;
            shownChecked = checkedKind();
            dialog.show();
            answer(*choice);
            if (dialog.isVisible())
                dialog.hide();
        };
    }

    void TearDown() override
    {
        host->exportChoiceWindow = nullptr;
        choice.reset();
        TestListWindow::TearDown();
    }

    ListSlot& current() { return window->lists()[static_cast<std::size_t>(window->currentList)]; }

    // The name of the checked kind's button.
    std::string checkedKind() const
    {
        for (const QRadioButton* button : choice->findChildren<QRadioButton*>())
            if (button->isChecked())
                return button->objectName().toStdString();
        return "";
    }

    static std::map<std::string, std::string> jobs() { return keyValues(enginejobs::engineKey); }

    AnsweredDialogs dialogs;
    testenv::RecordingLauncher launcher;
    std::unique_ptr<TExportChoice> choice;
    std::function<void(TExportChoice&)> answer = [](TExportChoice&) {};
    int asked = 0;
    std::string shownChecked;
};

TEST_F(ExportChoice, ANumberShowsAsItsKindOrAsTheNearestThereIs)
{
    struct Row {
        int given;
        int kept;
        const char* checked;
    };
    const Row rows[] = {
        {0, 0, "EcCreateBank"},          {3, 3, "EcCreateScorm"},      {6, 6, "EcCreateExeTest"},
        {7, 1, "EcCreateWebPages"},      {8, 1, "EcCreateWebPages"},   {100, 1, "EcCreateWebPages"},
        // No output of the engine has a negative number: a question bank is the safe reading.
        {-3, 0, "EcCreateBank"},
    };
    for (const Row& row : rows) {
        choice->setExportChoice(4);
        EXPECT_EQ(choice->setExportChoice(row.given), row.kept) << row.given;
        EXPECT_EQ(choice->chosenKind(), row.kept) << row.given;
        EXPECT_EQ(checkedKind(), row.checked) << row.given;
    }
    choice->EcCreateServer->setEnabled(false);
    choice->setExportChoice(2);
    EXPECT_EQ(choice->setExportChoice(4), 0) << "a disabled kind falls back to a question bank";
    EXPECT_EQ(checkedKind(), "EcCreateBank");
}

// A list shows its stored kind and keeps what the window makes of it, as one change.
TEST_F(ExportChoice, AListShowsItsKindAndKeepsAClickedOne)
{
    choice->EcCreateScorm->click();
    EXPECT_EQ(choice->chosenKind(), 3) << "with no list open only the window changes";

    const std::string path = listFile("negative.ovl", {page("a.ovq")}, "<CreateChoice>-3</CreateChoice>");
    window->openTestList(path, "x");
    EXPECT_EQ(checkedKind(), "EcCreateBank");
    EXPECT_EQ(getTag(current().list.settingsText, "CreateChoice"), "0");
    const int changes = current().changeCount;
    choice->EcCreateScorm->click();
    EXPECT_EQ(getTag(current().list.settingsText, "CreateChoice"), "3");
    EXPECT_EQ(current().changeCount, changes + 1) << "the list is saved as modified";
    window->SaveTest();
    EXPECT_EQ(getTag(storedText(path), "CreateChoice"), "3");
}

// Each create command asks; OK makes the chosen kind with the review box in the job, Cancel
// writes nothing and starts nothing.
TEST_F(ExportChoice, CreateCommandsAskThenMakeTheChosenKind)
{
    const std::string path = openListOf("rivers", "ab");
    const std::vector<std::function<void()>> commands = {
        [this] { window->TICrtMi->trigger(); },
        [this] { window->LIPCreateAsMI->trigger(); },
        [this] { window->CreateButton->click(); },
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(i);
        platform::Registry().deleteKey(enginejobs::engineKey);
        launcher.started.clear();
        answer = [](TExportChoice& shown) {
            shown.EcCreateActivePages->click();
            shown.EcCancel->click();
        };
        commands[i]();
        EXPECT_TRUE(jobs().empty());
        EXPECT_TRUE(launcher.started.empty());

        answer = [](TExportChoice& shown) {
            shown.EcCreateWebPages->click();
            shown.EcExpertReview->setChecked(true);
            QTest::keyClick(shown.EcExpertReview, Qt::Key_Return);
        };
        commands[i]();
        EXPECT_EQ(jobs(), (std::map<std::string, std::string>{{"expertreview", "#1"}, {"processfile", path}}));
        EXPECT_EQ(getTag(storedText(path), "CreateChoice"), "1");
        EXPECT_EQ(launcher.started.size(), 1u);
    }
    EXPECT_EQ(asked, 6);

    answer = [](TExportChoice& shown) {
        shown.EcExpertReview->setChecked(false);
        shown.EcCreateExeTest->click();
        QTest::keyClicks(shown.EcCreateExeTest, "C");
    };
    window->TICrtMi->trigger();
    EXPECT_EQ(jobs().at("expertreview"), "#1") << "\"C\" cancels: nothing written";
    answer = [](TExportChoice& shown) { shown.EcOK->click(); };
    window->TICrtMi->trigger();
    EXPECT_EQ(jobs().at("expertreview"), "#0");
    EXPECT_EQ(getTag(storedText(path), "CreateChoice"), "6");
}

// Making every list: the first list becomes current and the window shows its kind; the lists up
// to the first never saved are queued.
TEST_F(ExportChoice, AllListsStartFromTheFirst)
{
    const std::string first = listFile("first.ovl", {page("a.ovq")}, "<CreateChoice>3</CreateChoice>");
    window->openTestList(first, "x");
    const std::string second = openListOf("second", "b");
    window->NewFile();
    openListOf("fourth", "c");
    ASSERT_EQ(window->currentList, 3);
    answer = [](TExportChoice& shown) { shown.EcOK->click(); };
    window->TICrtAll->trigger();
    EXPECT_EQ(window->currentList, 0);
    EXPECT_EQ(shownChecked, "EcCreateScorm");
    EXPECT_EQ(jobs(), (std::map<std::string, std::string>{{"expertreview", "#0"}, {"processfile", first},
                                                          {"processfile1", second}}));
    EXPECT_EQ(getTag(storedText(first), "CreateChoice"), "3");
}

// The main window's commands name their kind: the window only shows it, and a kind it has no
// button for shows as the question bank the engine makes of it.
TEST_F(ExportChoice, OutputWithoutAskingShowsTheKindInTheWindow)
{
    openListOf("lakes", "a");
    window->CreateOutput(5, false);
    EXPECT_EQ(checkedKind(), "EcCreateCustom");
    window->CreateOutput(9, false);
    EXPECT_EQ(checkedKind(), "EcCreateBank");
    EXPECT_EQ(asked, 0);
}

} // namespace
