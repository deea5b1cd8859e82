// The object tabs for real objects on a page in the editor: each selected object fills its tab
// from its own property text, and a button's type chosen in the inspector switches the tab's page
// through the page window's property change, and back with undo. Set ORVANDEL_SCREENSHOTS to a
// folder to keep a picture of each tab.
#include "buttontabsheet.h"
#include "editorfixture.h"
#include "fakemediabackend.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovvideo.h"
#include "pagecontrol.h"
#include "tagtext.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>

#include <cstdlib>

namespace {

// The backend outlives the main window's sound player, which holds one of its devices.
struct WithFakeMedia {
    FakeMediaBackend media;
};

// The base order matters: WithFakeMedia comes first, so its backend is built before EditorFixture
// and destroyed after it.
class ObjectsInEditorTest : public WithFakeMedia, public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        form->show();
        inspector = form->inspectorWindow;
        page = form->pageWindows().activePage();
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use page
        // without checking it. TearDown still runs.
        ASSERT_NE(page, nullptr);
    }

    void TearDown() override
    {
        // The window goes before the fixture it was built on, the reverse of SetUp. From here on
        // inspector and page dangle, since both point into what form owned.
        form.reset();
        EditorFixture::TearDown();
    }

    // An object made from its kind's defaults with the given values, then selected alone.
    ovObject& select(KindIndex kind, std::string props, const std::vector<std::pair<std::string, std::string>>& values)
    {
        // props is a by-value copy, so the defaults passed in stay untouched. Tags that are not
        // listed keep their default value.
        for (const auto& [tag, value] : values)
            props = setTag(props, tag, value);
        ovObject* object = page->createStoredObject(kind, props, false, "0");
        EXPECT_NE(object, nullptr);
        page->refreshPageView();
        // Clearing first keeps an object selected by an earlier call out of the selection, so the
        // inspector has exactly one object to show.
        page->deselectAll();
        page->selectObject(*object);
        return *object;
    }

    QString currentTab() const { return inspector->Pages->page(inspector->Pages->currentIndex())->objectName(); }
    QString text(const char* name) const
    {
        // Handles line edits, labels and combo boxes only. Whatever is neither of the first two is
        // taken to be a combo box, so name must belong to one of these three kinds.
        QWidget* control = inspector->control(name);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        return qobject_cast<QComboBox*>(control)->currentText();
    }
    QString cell(const char* grid, int row, int column) const
    {
        // QTableWidget returns null for a cell that was never given an item. Such a cell reads as
        // empty text, so a comparison fails instead of crashing.
        const QTableWidgetItem* item = inspector->controlAs<QTableWidget>(grid)->item(row, column);
        return item ? item->text() : QString();
    }
    std::string buttonPage() const
    {
        return inspector->ButtonTab->ButtonOptions->currentWidget()->objectName().toStdString();
    }

    void keepScreenshot(const char* name)
    {
        // Without the variable this does nothing. Pending events are handled before the grab so
        // that the picture shows the tab just filled. The folder must already exist, because
        // saving does not create it.
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
            QApplication::processEvents();
            inspector->grab().save(QString::fromLocal8Bit(folder) + "/inspector-" + name + ".png");
        }
    }

    // Owns the main window; the two raw pointers below are borrowed from it and are valid only
    // while it lives.
    std::unique_ptr<TMainForm> form;
    TInspector* inspector = nullptr;
    TMDIChild* page = nullptr;
};

TEST_F(ObjectsInEditorTest, EachSelectedObjectFillsItsTabFromItsOwnSettings)
{
    const std::string picture = programPath("Samples/media/planet.jpg");
    const std::string sound = programPath("Samples/media/chime.wav");

    select(KindIndex::picture, ovPicture::defaultProps("0"),
           {{"PictureName", "Planet"}, {"picFilePathAbs", picture}, {"picAudioAbs", sound}, {"PictureLayer", "6"},
            {"picturebg", "2"}, {"picturebgColour", "clNavy"}, {"PictureLink", "http://example.org"}});
    EXPECT_EQ(currentTab(), "PictureTab");
    EXPECT_EQ(text("PictureName"), "Planet");
    // The property holds the full path, while the control shows just the file name.
    EXPECT_EQ(text("PictureFileName"), "planet.jpg");
    EXPECT_EQ(text("PictureSoundFile"), "chime.wav");
    EXPECT_EQ(inspector->controlAs<QComboBox>("PictureLayer")->currentIndex(), 6);
    keepScreenshot("picture");

    select(KindIndex::video, ovVideo::defaultProps(), {{"videoShowControls", "0"}, {"videoAutoStart", "1"}});
    EXPECT_EQ(currentTab(), "VideoTab");
    // Auto start is stored as 1, yet with the controls turned off the box shows its third state
    // and is disabled, whatever the stored value.
    EXPECT_EQ(inspector->controlAs<QCheckBox>("videoAutoStart")->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(inspector->control("videoAutoStart")->isEnabled());
    keepScreenshot("video");

    ovObject& field = select(KindIndex::field, ovField::defaultProps(),
                             {{"FieldName", "Capital"},
                              {"fAnswers", "<fa0>Paris</fa0><ft0>1</ft0><fa1>paris</fa1><ft1>0.50</ft1>"},
                              {"FieldResultsText", "The capital of France"}});
    EXPECT_EQ(currentTab(), "FieldTab");
    // The expected position is read from the object's own properties, so the check does not depend
    // on the default value.
    EXPECT_EQ(text("FieldLeft").toStdString(), getTag(field.props, "FieldLeft"));
    EXPECT_EQ(cell("FieldTargetGrid", 1, 0), "Paris");
    // Entries start at grid row 1, so fa1 and ft1 land in row 2. The stored 0.50 is shown as 0.5.
    EXPECT_EQ(cell("FieldTargetGrid", 2, 1), "0.5");
    keepScreenshot("field");

    select(KindIndex::menu, ovMenu::defaultProps(),
           {{"MenuName", "Colour"}, {"mItems", "<mi0>Red</mi0><mt0>1</mt0><mi1>Green</mi1><mt1>0</mt1>"},
            {"MenuStyle", "1"}});
    EXPECT_EQ(currentTab(), "MenuTab");
    EXPECT_EQ(cell("MenuTargetGrid", 2, 0), "Green");
    // isHidden reports the control's own hidden flag, not whether its parents are on screen.
    EXPECT_FALSE(inspector->control("MenuFontName")->isHidden());
    keepScreenshot("menu");

    ovObject& button = select(KindIndex::button, ovButton::defaultProps(),
                              {{"ButtonName", "True or false"}, {"buttonType", "1"}, {"ButtonSound2", sound}});
    EXPECT_EQ(currentTab(), "ButtonTab");
    EXPECT_EQ(buttonPage(), "TrueFalse");
    EXPECT_EQ(text("ButtonSound2"), "chime.wav");
    EXPECT_EQ(text("buttonTop").toStdString(), getTag(button.props, "buttonTop"));
    keepScreenshot("button");

    select(KindIndex::drag, ovDrag::defaultProps(),
           {{"DragName", "Card"}, {"targets", " 0,Left box,1,20,300,100,100;1,Right box,,200,300,100,100;"}});
    EXPECT_EQ(currentTab(), "DragTab");
    EXPECT_EQ(cell("DragTargetGrid", 1, 0), "Left box");
    // The second target, "1,Right box,,200,...", has nothing between its name and 200, and that
    // empty value shows as 0.
    EXPECT_EQ(cell("DragTargetGrid", 2, 1), "0");
    keepScreenshot("drag");
}

TEST_F(ObjectsInEditorTest, ChangingAButtonsTypeSwitchesItsPageAndUndoSwitchesItBack)
{
    ovObject& button = select(KindIndex::button, ovButton::defaultProps(), {{"buttonType", "0"}});
    ASSERT_EQ(buttonPage(), "Select");
    auto* type = inspector->controlAs<QComboBox>("buttonType");
    type->setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test sends it
    // by hand to stand in for a click.
    emit type->activated(1);
    EXPECT_EQ(getTag(button.props, "buttonType"), "1");
    EXPECT_EQ(buttonPage(), "TrueFalse");
    EXPECT_EQ(currentTab(), "ButtonTab");

    page->UndoClick();
    // The reference taken before the change is read again here, so undo has to restore the
    // properties of that same object.
    EXPECT_EQ(getTag(button.props, "buttonType"), "0");
    EXPECT_EQ(buttonPage(), "Select");
    // The type list must follow the undo as well, not just the stored value and the page.
    EXPECT_EQ(type->currentIndex(), 0);
}

} // namespace
