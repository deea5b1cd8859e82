// The inspector's pickers with the file dialogs answered by the test: the file buttons send their
// tag and the chosen path and remember the folder, the font and colour lists send their values,
// the pen width decides the line style, the video's control bar decides whether it may start by
// itself, and the custom pictures button fills and shows the button image picker.
#include "answeredfiledialogs.h"
#include "inspectorwindowfixture.h"
#include "modaldialogs.h"
#include "ovfile.h"
#include "usercolours.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstring>
#include <map>

namespace {

using Change = TestPageHost::ChangedSetting;

class PickersTest : public InspectorWindowTest {
protected:
    void click(const char* name)
    {
        auto* button = qobject_cast<QAbstractButton*>(focus(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }

    // Chooses entry index of the list as the author does with the keyboard.
    void choose(const char* name, int index)
    {
        auto* list = static_cast<QComboBox*>(focus(name));
        list->setCurrentIndex(index < 1 ? 1 : index - 1);
        QTest::keyClick(list, index < 1 ? Qt::Key_Up : Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), index) << name;
    }

    AnsweredFileDialogs dialogs;
};

struct FolderOf {
    const char* kind;
    std::string FakeEditorMainWindow::*folder;
};
constexpr FolderOf soundFolder{"sound", &FakeEditorMainWindow::soundFolder};
constexpr FolderOf pictureFolder{"picture", &FakeEditorMainWindow::pictureFolder};
constexpr FolderOf videoFolder{"video", &FakeEditorMainWindow::videoFolder};

// Every Add button opens its kind's dialog in that kind's remembered folder, sends the full path
// under its own tag and remembers the new folder with its separator; a picture button that
// opened the sound dialog, or remembered the wrong folder, shows here.
TEST_F(PickersTest, EveryAddButtonSendsItsTagAndTheChosenPath)
{
    struct Row {
        const char* button;
        const char* tag;
        FolderOf folder;
        const char* title;
    };
    const Row rows[] = {
        {"questionAudioAbsAdd", "questionAudioAbs", soundFolder, "Import Sound..."},
        {"FeedbackAudioAbsAdd", "FeedbackAudioAbs", soundFolder, "Import Sound..."},
        {"picAudioAbsAdd", "picAudioAbs", soundFolder, "Import Sound..."},
        {"ButtonSound1Add", "ButtonSound1", soundFolder, "Import Sound..."},
        {"ButtonSound2Add", "ButtonSound2", soundFolder, "Import Sound..."},
        {"ButtonSound3Add", "ButtonSound3", soundFolder, "Import Sound..."},
        {"bgFilePathAbsAdd", "bgFilePathAbs", pictureFolder, "Import Picture..."},
        {"tickFileAbsAdd", "tickFileAbs", pictureFolder, "Import Picture..."},
        {"crossFileAbsAdd", "crossFileAbs", pictureFolder, "Import Picture..."},
        {"picFilePathAbsAdd", "picFilePathAbs", pictureFolder, "Import Picture..."},
        {"picOverFilePathAbsAdd", "picOverFilePathAbs", pictureFolder, "Import Picture..."},
        {"picDownFilePathAbsAdd", "picDownFilePathAbs", pictureFolder, "Import Picture..."},
        {"dragFilePathAbsAdd", "dragFilePathAbs", pictureFolder, "Import Picture..."},
        {"dragOverFilePathAbsAdd", "dragOverFilePathAbs", pictureFolder, "Import Picture..."},
        {"dragDownFilePathAbsAdd", "dragDownFilePathAbs", pictureFolder, "Import Picture..."},
        {"videoFilePathAbsAdd", "videoFilePathAbs", videoFolder, "Import Video..."},
    };
    for (const Row& row : rows) {
        std::string& remembered = mainWindow.*row.folder.folder;
        remembered = std::string("/start/") + row.folder.kind + "/";
        const std::string chosen = std::string("/media/") + row.button + "/file.x";
        dialogs.answers = {{chosen}};
        dialogs.asked.clear();
        host->changedSettings.clear();
        click(row.button);
        ASSERT_EQ(dialogs.asked.size(), 1u) << row.button;
        EXPECT_EQ(dialogs.asked[0].title, row.title) << row.button;
        EXPECT_EQ(dialogs.asked[0].folder, std::string("/start/") + row.folder.kind + "/") << row.button;
        EXPECT_EQ(host->changedSettings, (std::vector<Change>{{row.tag, chosen, false}})) << row.button;
        EXPECT_EQ(remembered, std::string("/media/") + row.button + "/") << row.button;
    }
}

TEST_F(PickersTest, EveryMinButtonSendsItsTagWithNoFile)
{
    const char* const buttons[] = {"questionAudioAbsMin", "bgFilePathAbsMin",       "tickFileAbsMin",
                                   "crossFileAbsMin",     "FeedbackAudioAbsMin",    "picFilePathAbsMin",
                                   "picOverFilePathAbsMin", "picDownFilePathAbsMin", "picAudioAbsMin",
                                   "videoFilePathAbsMin", "ButtonSound1Min",        "ButtonSound2Min",
                                   "ButtonSound3Min",     "dragFilePathAbsMin",     "dragOverFilePathAbsMin",
                                   "dragDownFilePathAbsMin"};
    for (const char* button : buttons) {
        host->changedSettings.clear();
        click(button);
        const std::string tag(button, std::strlen(button) - 3);
        EXPECT_EQ(host->changedSettings, (std::vector<Change>{{tag, "0", false}})) << button;
    }
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(PickersTest, AChosenSoundIsSentWithItsFullPathAndItsFolderRemembered)
{
    dialogs.answers = {{"/media/a.wav"}};
    click("questionAudioAbsAdd");
    EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"questionAudioAbs", "/media/a.wav", false}}));
    EXPECT_EQ(mainWindow.soundFolder, "/media/");
}

// Cancelling sends nothing and keeps every remembered folder; without a page window the sound and
// picture buttons open no dialog at all, while the video chooser still remembers its folder.
TEST_F(PickersTest, ACancelledDialogOrAMissingPageChangesNothing)
{
    mainWindow.soundFolder = "/sounds/";
    mainWindow.pictureFolder = "/pictures/";
    mainWindow.videoFolder = "/videos/";
    for (const char* button : {"questionAudioAbsAdd", "bgFilePathAbsAdd", "videoFilePathAbsAdd"})
        click(button);
    EXPECT_EQ(dialogs.asked.size(), 3u);
    EXPECT_TRUE(host->changedSettings.empty());

    mainWindow.activePage = nullptr;
    dialogs.asked.clear();
    dialogs.answers = {{"/clips/c.avi"}};
    for (const char* button : {"questionAudioAbsAdd", "bgFilePathAbsAdd", "videoFilePathAbsAdd", "bgFilePathAbsMin"})
        click(button);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Import Video...");
    EXPECT_TRUE(host->changedSettings.empty());
    EXPECT_EQ(mainWindow.soundFolder, "/sounds/");
    EXPECT_EQ(mainWindow.pictureFolder, "/pictures/");
    EXPECT_EQ(mainWindow.videoFolder, "/clips/");
}

// The field, drag and menu font lists send the chosen name or size as text and a style as its
// index; a size sent as its index (or a style as its text) shows here.
TEST_F(PickersTest, FontListsSendTextsOrTheStyleIndex)
{
    for (const char* name : {"FieldFontStyle", "DragFontStyle", "MenuFontStyle"}) {
        host->changedSettings.clear();
        choose(name, 2);
        EXPECT_EQ(host->changedSettings, (std::vector<Change>{{name, "2", false}})) << name;
    }
    for (const char* name : {"FieldFontSize", "DragFontSize", "MenuFontSize"}) {
        host->changedSettings.clear();
        choose(name, 5);
        EXPECT_EQ(host->changedSettings, (std::vector<Change>{{name, "14", false}})) << name;
    }
    for (const char* name : {"FieldFontName", "DragFontName", "MenuFontName"}) {
        const auto* list = window->controlAs<QComboBox>(name);
        if (list->count() < 2)
            GTEST_SKIP() << "the machine offers fewer than two fonts";
        host->changedSettings.clear();
        choose(name, 1);
        EXPECT_EQ(host->changedSettings, (std::vector<Change>{{name, list->itemText(1).toStdString(), false}})) << name;
    }
}

// A named colour is sent by its name; a colour without one as "$" and its eight digits in the
// stored byte order; the Text tab's colour goes to the text objects, not through the tag road.
TEST_F(PickersTest, ColourListsSendTheColourText)
{
    auto* background = window->controlAs<ColourList>("bgColour");
    choose("bgColour", background->findData(0x000080));
    EXPECT_EQ(host->changedSettings.back(), (Change{"bgColour", "clMaroon", false}));

    auto* pen = window->controlAs<ColourList>("ShapePenColour");
    pen->setColour(0x00332211);
    choose("ShapePenColour", pen->findData(0x00332211));
    EXPECT_EQ(host->changedSettings.back(), (Change{"ShapePenColour", "$00332211", false}));

    host->changedSettings.clear();
    choose("TextColour", 3);
    EXPECT_TRUE(host->changedSettings.empty());
}

// The colour file is read on the first request only, and again after the count was set back to
// -1 (as the colour window does when it saved): a list reset in between keeps the colours read.
TEST_F(PickersTest, UserColoursComeFromTheColourFileUntilItIsMarkedForReading)
{
    const std::string file = usercolours::userFile();
    ASSERT_TRUE(saveOvFile("<col><cn>Zinc</cn><c>$00A0A0A0</c></col><col><cn>Amber</cn><c>$0000BFFF</c></col>", file));
    window->userColourCount = -1;
    auto* list = window->controlAs<ColourList>("bgColour");
    list->ResetColor();
    EXPECT_EQ(list->itemText(0), "Amber");
    EXPECT_EQ(list->itemData(0).toInt(), 0x0000BFFF);
    EXPECT_EQ(list->itemText(1), "Zinc");

    std::filesystem::remove(file);
    list->ResetColor();
    EXPECT_EQ(list->itemText(0), "Amber") << "read again without being marked";
    window->userColourCount = -1;
    list->ResetColor();
    EXPECT_EQ(list->itemText(0), "Black");
    EXPECT_FALSE(window->UserColours(0));
}

TEST_F(PickersTest, PenWidthOneOffersTheStoredLineStyleAndOtherWidthsNone)
{
    window->showShapeSettings("<ShapePenWidth>3</ShapePenWidth><ShapePenStyle>3</ShapePenStyle>");
    auto* lineStyle = window->controlAs<QComboBox>("ShapePenStyle");
    ASSERT_FALSE(lineStyle->isEnabled());
    choose("ShapePenWidth", 1);
    EXPECT_EQ(host->changedSettings.back(), (Change{"ShapePenWidth", "1", false}));
    EXPECT_TRUE(lineStyle->isEnabled());
    EXPECT_EQ(lineStyle->currentIndex(), 3);
    choose("ShapePenWidth", 2);
    EXPECT_EQ(host->changedSettings.back(), (Change{"ShapePenWidth", "2", false}));
    EXPECT_FALSE(lineStyle->isEnabled());
    EXPECT_EQ(lineStyle->currentIndex(), -1);
}

// Unticking the control bar greys the start box whatever the video stores; ticking it again gives
// back the stored choice; a grey control bar box sends nothing.
TEST_F(PickersTest, TheControlBarDecidesWhetherTheVideoMayStartByItself)
{
    for (const char* stored : {"1", "0"}) {
        window->showVideoSettings(std::string("<videoShowControls>1</videoShowControls><videoAutoStart>") + stored
                                  + "</videoAutoStart>");
        auto* autoStart = window->controlAs<QCheckBox>("videoAutoStart");
        host->changedSettings.clear();
        click("videoShowControls");
        EXPECT_EQ(host->changedSettings, (std::vector<Change>{{"videoShowControls", "0", false}})) << stored;
        EXPECT_EQ(autoStart->checkState(), Qt::PartiallyChecked) << stored;
        EXPECT_FALSE(autoStart->isEnabled()) << stored;
        click("videoShowControls");
        EXPECT_EQ(host->changedSettings.back(), (Change{"videoShowControls", "1", false})) << stored;
        EXPECT_TRUE(autoStart->isEnabled()) << stored;
        EXPECT_EQ(autoStart->isChecked(), std::string(stored) == "1") << stored;
    }
    window->controlAs<QCheckBox>("videoShowControls")->setCheckState(Qt::PartiallyChecked);
    host->changedSettings.clear();
    click("videoShowControls");
    EXPECT_TRUE(host->changedSettings.empty());
}

// A stand-in for the main window's button image picker: its two pages and the labels named after
// the button's picture properties, shown through the modal seam, which records what it showed.
class StandInPicker final : public ButtonPicturePicker, public ModalDialogs {
public:
    StandInPicker()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(pages);
        const std::pair<const char*, int> sheets[] = {{"Select", 3}, {"TrueFalse", 7}};
        for (const auto& [page, labels] : sheets) {
            auto* sheet = new QWidget;
            sheet->setObjectName(page);
            auto* rows = new QVBoxLayout(sheet);
            for (int n = 1; n <= labels; ++n) {
                auto* label = new QLabel(QStringLiteral("old"));
                label->setObjectName(QString::fromLatin1(page == std::string("Select") ? "s" : "tf") + QString::number(n));
                rows->addWidget(label);
            }
            pages->addWidget(sheet);
        }
        setModalDialogs(this);
    }
    ~StandInPicker() override { setModalDialogs(nullptr); }
    void showPage(const std::string& page) override
    {
        pages->setCurrentWidget(pages->findChild<QWidget*>(QString::fromStdString(page)));
    }
    QDialog& form() override { return dialog; }
    int showModal(QDialog& form) override
    {
        shownPage = pages->currentWidget()->objectName().toStdString();
        labels.clear();
        for (QLabel* label : form.findChildren<QLabel*>())
            if (label->parentWidget() == pages->currentWidget())
                labels[label->objectName().toStdString()] = label->text().toStdString();
        ++shown;
        return QDialog::Rejected;
    }

    QDialog dialog;
    QStackedWidget* pages = new QStackedWidget;
    int shown = 0;
    std::string shownPage;
    std::map<std::string, std::string> labels;
};

TEST_F(PickersTest, CustomPicturesShowTheButtonsPicturesOnThePageOfItsType)
{
    click("ButtonCustomImages"); // no picker yet: nothing happens
    StandInPicker picker;
    window->buttonPictures = &picker;
    window->showButtonSettings("<buttonType>1</buttonType><tf1>/pics/normal.gif</tf1><tf2>0</tf2>"
                               "<tf5>/pics/sub/false.jpg</tf5><s1>/pics/select.gif</s1>");
    click("ButtonCustomImages");
    EXPECT_EQ(picker.shown, 1);
    EXPECT_EQ(picker.shownPage, "TrueFalse");
    EXPECT_EQ(picker.labels, (std::map<std::string, std::string>{{"tf1", "normal.gif"}, {"tf2", ""}, {"tf3", ""},
                                                                 {"tf4", ""}, {"tf5", "false.jpg"}, {"tf6", ""},
                                                                 {"tf7", ""}}));

    window->showButtonSettings("<buttonType>0</buttonType><s1>/pics/select.gif</s1><s2>0</s2><s3>/pics/on.gif</s3>");
    click("ButtonCustomImages");
    EXPECT_EQ(picker.shownPage, "Select");
    EXPECT_EQ(picker.labels, (std::map<std::string, std::string>{{"s1", "select.gif"}, {"s2", ""}, {"s3", "on.gif"}}));
    window->buttonPictures = nullptr;
}

} // namespace
