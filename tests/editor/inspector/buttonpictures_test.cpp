// The button image picker inside the editor: the inspector's custom-images command opens it on the
// page of the selected button's type, and each pick or clear reaches that button at once through
// the page window. Set ORVANDEL_SCREENSHOTS to a folder to keep pictures of both pages.
#include "answeredfiledialogs.h"
#include "inspectorineditorfixture.h"
#include "ovbutton.h"
#include "pagekinds.h"
#include "tagtext.h"
#include "tokbottomdlg.h"

#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// A test selects one button, then acts on the picker through inPicker. The callback runs while the
// inspector's command is still under way, so a test can look at the picker inside the callback and
// at the button's settings once inPicker has returned.
class ButtonPicturesTest : public InspectorInEditorTest {
protected:
    ovObject& selectButton(const char* type)
    {
        TMDIChild& page = *form->pageWindows().activePage();
        // The type goes into the settings before the object is made, so the button already has it
        // when it is selected. Type "0" leads to the picker's Select page and "1" to TrueFalse.
        ovObject* button = page.createStoredObject(KindIndex::button, setTag(ovButton::defaultProps(), "buttonType", type),
                                                   false, "0");
        EXPECT_NE(button, nullptr);
        page.refreshPageView();
        page.selection().deselectAll();
        page.selection().selectObject(*button);
        return *button;
    }

    // Opens the picker as the inspector's button does, and works in it while it is shown.
    void inPicker(const std::function<void(TOKBottomDlg&)>& work)
    {
        // The handler holds work by reference, so it is good only until inPicker returns and is
        // set anew for the next call.
        modal.answerModal = [&work](QDialog& dialog) {
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            // The cast is unchecked: the command run below must open a TOKBottomDlg and no other
            // dialog.
            work(static_cast<TOKBottomDlg&>(dialog));
            dialog.hide();
        };
        inspector->ButtonCustomImagesClick();
    }

    static void click(TOKBottomDlg& picker, const char* button)
    {
        auto* found = picker.findChild<QToolButton*>(button);
        ASSERT_NE(found, nullptr) << button;
        // A widget on a hidden page of a stack is not visible, so this also proves that the picker
        // opened on the right page. A failed ASSERT leaves click alone, and the calling test goes
        // on.
        ASSERT_TRUE(found->isVisible()) << button << " is not on the page shown";
        QTest::mouseClick(found, Qt::LeftButton);
    }

    static QString label(TOKBottomDlg& picker, const char* name) { return picker.findChild<QLabel*>(name)->text(); }

    static void keepScreenshot(TOKBottomDlg& picker, const char* name)
    {
        // The name "select" gives the file buttonpictures-select.png. Without the variable nothing
        // is grabbed.
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
            picker.grab().save(QString::fromLocal8Bit(folder) + "/buttonpictures-" + name + ".png");
    }

    AnsweredDialogs modal;
    AnsweredFileDialogs files;
};

TEST_F(ButtonPicturesTest, APickGoesToTheButtonAndShowsOnlyTheFileName)
{
    ovObject& button = selectButton("0");
    // The button keeps only pictures that exist.
    QDir().mkpath(documents.path() + "/pictures");
    // The space in the name must come through unchanged, both in the stored path and in the label.
    writeFile(documents.path() + "/pictures/star highlighted.gif", "GIF89a");
    const std::string picture = (documents.path() + "/pictures/star highlighted.gif").toStdString();
    files.answers = {{picture}};
    // This folder has to differ from the picture's own, so that the last check can see the pick
    // replace it.
    form->lastFolders.picture = "/start/folder/";
    inPicker([&](TOKBottomDlg& picker) {
        EXPECT_EQ(picker.ButtonPages->currentWidget()->objectName(), "Select");
        click(picker, "s2a");
        EXPECT_EQ(label(picker, "s2"), "star highlighted.gif");
        keepScreenshot(picker, "select");
    });
    EXPECT_EQ(getTag(button.props, "s2"), picture);
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].folder, "/start/folder/") << "the dialog starts in the last picture folder";
    EXPECT_EQ(files.asked[0].title, "Import Picture...") << "the inspector's picture dialog";
    EXPECT_EQ(form->lastFolders.picture, (documents.path() + "/pictures/").toStdString());
}

TEST_F(ButtonPicturesTest, ClearingATrueFalsePictureSendsNone)
{
    ovObject& button = selectButton("1");
    button.props = setTag(button.props, "tf5", "/pics/false.gif");
    // The line above writes straight into the button's settings, so the inspector is shown them
    // again before it opens the picker.
    inspector->showButtonSettings(button.props);
    inPicker([&](TOKBottomDlg& picker) {
        EXPECT_EQ(picker.ButtonPages->currentWidget()->objectName(), "TrueFalse");
        EXPECT_EQ(label(picker, "tf5"), "false.gif");
        keepScreenshot(picker, "truefalse");
        click(picker, "tf5c");
        EXPECT_EQ(label(picker, "tf5"), "");
    });
    // The check asks for the old path to be gone, not for an empty value.
    EXPECT_NE(getTag(button.props, "tf5"), "/pics/false.gif") << "the button gave up its own picture";
    EXPECT_TRUE(files.asked.empty());
}

TEST_F(ButtonPicturesTest, CancellingChangesNothing)
{
    ovObject& button = selectButton("0");
    button.props = setTag(button.props, "s1", "/pics/normal.gif");
    inspector->showButtonSettings(button.props);
    // The whole settings string is kept, so a change to another tag than s1 would be noticed too.
    const std::string before = button.props;
    form->lastFolders.picture = "/start/folder/";
    inPicker([&](TOKBottomDlg& picker) {
        click(picker, "s1a"); // no answer: the author cancels
        EXPECT_EQ(label(picker, "s1"), "normal.gif");
    });
    // One request shows that the click did open the file dialog, so the unchanged settings come
    // from the cancel and not from a missed click.
    EXPECT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(button.props, before);
    EXPECT_EQ(form->lastFolders.picture, "/start/folder/");
}

} // namespace
