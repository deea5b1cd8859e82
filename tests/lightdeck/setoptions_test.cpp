// The option controls of a set's settings tab: the rules between the check boxes with what they
// store and count, the slider list, the number edits that take only digits, and the master style.
#include "lightdeckfixture.h"
#include "setfiles.h"

#include "keptpictures.h"
#include "keyvalues.h"
#include "registrykeys.h"
#include "tagtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <map>

namespace {

using namespace setfiles;

// The options a survey or an exam disables.
const char* const disabledByExamOrSurvey[] = {"allowMarking", "allowCheating", "ShowAnswer", "showBackgroundCover",
                                     "ShowFeedback"};

class SetOptions : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        form = makeMainForm();
    }

    // A set of these settings, opened and current, nothing changed.
    void openSetWith(const std::string& settings)
    {
        const std::string path = documents.path().toStdString() + "/Birds.ovl";
        writeSet(path, "<version>2</version><TestName>Birds</TestName>" + settings);
        form->openList(path);
        ASSERT_EQ(form->model.currentSet, 0);
        ASSERT_EQ(form->model.setModified[0], 0);
    }

    QCheckBox* box(const char* tag) const { return form->optionBox(tag); }
    std::string stored(const char* tag) const { return getTag(form->model.setSettings[0], tag); }

};

// Each row opens a set with the given ticks, clicks one box as the user does and looks at what
// is stored, what stays ticked and which boxes can still be clicked.
struct OptionCase {
    const char* name;
    std::string settings;
    const char* clicked;
    std::map<std::string, std::string> storedAfter;
    bool surveyEnabled, examEnabled, answerOptionsEnabled;
};

TEST_F(SetOptions, RulesBetweenOptionsStoreEveryBoxTheyChangeAndCountOneChange)
{
    const OptionCase cases[] = {
        {"cheating while the answer is shown", "<ShowAnswer>1</ShowAnswer><allowCheating>0</allowCheating>",
         "allowCheating", {{"allowCheating", "1"}, {"ShowAnswer", "0"}}, true, true, true},
        {"the answer while cheating is allowed", "<ShowAnswer>0</ShowAnswer><allowCheating>1</allowCheating>",
         "ShowAnswer", {{"ShowAnswer", "1"}, {"allowCheating", "0"}}, true, true, true},
        // Unticking either changes nothing else, even where stored settings hold both.
        {"cheating unticked", "<ShowAnswer>1</ShowAnswer><allowCheating>1</allowCheating>", "allowCheating",
         {{"allowCheating", "0"}, {"ShowAnswer", "1"}}, true, true, true},
        // Disabled boxes keep their ticks and stored values: allowMarking stays "1".
        {"an exam", "<isExam>0</isExam><isSurvey>0</isSurvey><allowMarking>1</allowMarking>", "isExam",
         {{"isExam", "1"}, {"isSurvey", "0"}, {"allowMarking", "1"}}, false, true, false},
        {"an exam no more", "<isExam>1</isExam><isSurvey>0</isSurvey>", "isExam", {{"isExam", "0"}, {"isSurvey", "0"}},
         true, true, true},
        {"a survey", "<isExam>0</isExam><isSurvey>0</isSurvey><ShowFeedback>1</ShowFeedback>", "isSurvey",
         {{"isSurvey", "1"}, {"isExam", "0"}, {"ShowFeedback", "1"}}, true, false, false},
        {"a survey no more", "<isExam>0</isExam><isSurvey>1</isSurvey>", "isSurvey", {{"isSurvey", "0"}}, true, true, true},
    };
    for (const OptionCase& row : cases) {
        SCOPED_TRACE(row.name);
        form.reset();
        form = makeMainForm();
        openSetWith(row.settings);
        box(row.clicked)->click();
        for (const auto& [tag, value] : row.storedAfter) {
            EXPECT_EQ(stored(tag.c_str()), value) << tag;
            EXPECT_EQ(box(tag.c_str())->isChecked(), value == "1") << tag;
        }
        EXPECT_EQ(form->model.setModified[0], 1);
        EXPECT_EQ(box("isSurvey")->isEnabled(), row.surveyEnabled);
        EXPECT_EQ(box("isExam")->isEnabled(), row.examEnabled);
        for (const char* tag : disabledByExamOrSurvey)
            EXPECT_EQ(box(tag)->isEnabled(), row.answerOptionsEnabled) << tag;
    }
}

TEST_F(SetOptions, AnExamSetShowsItsSurveyAndAnswerOptionsGreyedWhenOpened)
{
    openSetWith("<isExam>1</isExam><ShowFeedback>1</ShowFeedback><helpButton>1</helpButton>");
    EXPECT_FALSE(box("isSurvey")->isEnabled());
    for (const char* tag : disabledByExamOrSurvey)
        EXPECT_FALSE(box(tag)->isEnabled()) << tag;
    EXPECT_TRUE(box("ShowFeedback")->isChecked());
    EXPECT_TRUE(box("helpButton")->isEnabled());
    // Filling the tab is no change of the set.
    EXPECT_EQ(form->model.setModified[0], 0);

    form->resize(720, 500);
    form->show();
    QApplication::processEvents();
    for (int page = 0; page < 2; ++page) {
        form->OptionTabs->setCurrentIndex(page);
        EXPECT_TRUE(keepPicture(form->grab(), QStringLiteral("lightdeck-exam-options-%1.png").arg(page)));
    }
}

TEST_F(SetOptions, WithoutACurrentSetTheOptionsStoreNothing)
{
    box("isExam")->click();
    form->sliderStatus->addItems({"None", "Line", "Line and numbers"});
    emit form->sliderStatus->activated(2);
    for (const std::string& settings : form->model.setSettings)
        EXPECT_EQ(settings, "");
}

TEST_F(SetOptions, TheSliderListStoresTheChosenEntrysIndex)
{
    // The entries come from the language file, which this window has not read.
    form->sliderStatus->addItems({"None", "Line", "Line and numbers", "All"});
    openSetWith("<sliderStatus>1</sliderStatus>");
    ASSERT_EQ(form->sliderStatus->currentIndex(), 1);
    form->sliderStatus->setFocus();
    QTest::keyClick(form->sliderStatus, Qt::Key_Down);
    EXPECT_EQ(stored("sliderStatus"), "2");
    EXPECT_EQ(form->model.setModified[0], 1);
}

// Only digits, Delete and Backspace change the number edits; whatever else arrives, typed, pasted
// or dropped, leaves the edit and the stored value as they were.
TEST_F(SetOptions, NumberEditsTakeOnlyDigits)
{
    openSetWith("<TimeLimit>3</TimeLimit>");
    QLineEdit* edit = form->TimeLimit;
    ASSERT_EQ(edit->text(), "3");
    edit->setFocus();
    edit->end(false);

    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClicks(edit, "-+.");
    EXPECT_EQ(edit->text(), "3");
    EXPECT_EQ(form->model.setModified[0], 0);

    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(edit->text(), "37");
    EXPECT_EQ(stored("TimeLimit"), "37");

    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "37");

    QMimeData dropped;
    dropped.setText(QStringLiteral("12"));
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    EXPECT_EQ(edit->text(), "37");

    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(stored("TimeLimit"), "3");
}

class MasterStyleChoice : public SetOptions {
protected:
    // Chooses the entry name in MasterStyle as the user does.
    void choose(const char* name)
    {
        form->MasterStyle->addItem(QString::fromLatin1(name));
        const int index = form->MasterStyle->count() - 1;
        form->MasterStyle->setCurrentIndex(index);
        emit form->MasterStyle->activated(index);
    }

    static std::string storedName() { return keyValues(registrykeys::common)["MasterStyleName"]; }

    void writePreview(const std::string& name)
    {
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString(programPath(name)), "JPG"));
    }
};

TEST_F(MasterStyleChoice, AChosenStyleIsTheSuitesAndShowsItsPreviewWithoutChangingTheSet)
{
    openSetWith("");
    writePreview("Styles/TidyPreview.jpg");
    choose("Tidy");
    EXPECT_EQ(form->model.masterStyleName, "Tidy");
    EXPECT_EQ(storedName(), "Tidy");
    EXPECT_FALSE(form->StyleImage->isHidden());
    EXPECT_FALSE(form->StyleImage->pixmap().isNull());
    EXPECT_EQ(form->model.setModified[0], 0);

    choose("Bare"); // no preview picture
    EXPECT_EQ(storedName(), "Bare");
    EXPECT_TRUE(form->StyleImage->isHidden());
}

// A name that climbs out of the styles folder is used in no path: a preview beside the folder,
// where "../x" would lead, stays unseen, and the name is not stored.
TEST_F(MasterStyleChoice, ANameOutsideTheStylesFolderIsNeitherStoredNorLookedFor)
{
    writePreview("xPreview.jpg");
    choose("Tidy");
    choose("../x");
    EXPECT_EQ(form->model.masterStyleName, "Tidy");
    EXPECT_EQ(storedName(), "Tidy");
    EXPECT_TRUE(form->StyleImage->isHidden());
}

} // namespace
