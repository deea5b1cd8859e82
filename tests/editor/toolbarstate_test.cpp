// The main window around the active page: the tool bars, buttons, inspector tabs and tool windows
// in each of the page's four states and with no page, the tools disabled when the last page
// closes, the logo behind the page windows, and the hints as they appear.
#include "editorfixture.h"

#include "feedbacktabsheet.h"
#include "hinttexts.h"
#include "keptpictures.h"
#include "pagecontrol.h"
#include "pagestate.h"
#include "questiontabsheet.h"
#include "resultstabsheet.h"
#include "texttabsheet.h"
#include "thistory.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTableWidget>
#include <QTest>

namespace {

// Runs the real main window and compares its bars, buttons, tabs and background with what the
// active page's state calls for. A test calls start() itself, because one of them has to change
// the program folder before the window is built. It then acts through page() or on the page
// windows and reads the widgets back. page() dereferences the active page, so it may be used only
// while a page window is open; start() leaves one open.
class MainWindowAroundThePage : public EditorFixture {
protected:
    void start()
    {
        form = std::make_unique<TMainForm>();
        findWindow.setObjectName("ovFind");
        // The form gets the plain widget as its find window before it is shown, so the tests can
        // see it being enabled and disabled.
        form->forms.ovFind = &findWindow;
        form->resize(1000, 700);
        form->show();
        // Lets the first paint happen, which the logo tests depend on.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // Members outlive TearDown(), so without this reset the window would still exist while the
        // fixture is taken down.
        form.reset();
        EditorFixture::TearDown();
    }

    TMDIChild& page() { return *form->pageWindows().activePage(); }

    bool tabShown(QWidget* sheet) const
    {
        // Asks about the tab and not the sheet: a sheet behind another one is hidden although its
        // tab can be seen.
        PageControl& tabs = *form->inspectorWindow->Pages;
        return tabs.isTabVisible(tabs.indexOf(sheet));
    }

    static std::vector<bool> enabled(const std::vector<QToolButton*>& buttons)
    {
        std::vector<bool> found;
        for (const QToolButton* button : buttons)
            found.push_back(button->isEnabled());
        return found;
    }

    // Declared before form and so destroyed after it, because the form holds a pointer to this
    // widget.
    QWidget findWindow;
    std::unique_ptr<TMainForm> form;
};

// A state that showed the wrong bar, left the wrong buttons usable, or kept the wrong tab or tool
// window open fails its row.
TEST_F(MainWindowAroundThePage, ToolBarsButtonsTabsAndToolWindowsFollowThePageState)
{
    struct Row {
        int state;
        bool pmark, create, textEd;
        bool feedbackTab, resultsTab, questionTab;
    };
    // Each state shows exactly one of the three bars. The text list and the feedback state expect
    // the same widgets.
    const Row rows[] = {
        {pagestate::textList, false, false, true, false, false, true},
        {pagestate::feedback, false, false, true, false, false, true},
        {pagestate::editing, false, true, false, true, false, true},
        {pagestate::preview, true, false, false, false, true, false},
    };
    start();
    TInspector& inspector = *form->inspectorWindow;
    // One window goes through all the states in turn, so something left over from the row before
    // is caught too: the feedback tab shown while editing must be gone in the preview.
    for (const Row& row : rows) {
        page().switchToState(row.state);
        const MainFormResource& bars = form->resource;
        EXPECT_EQ(bars.PMark->isVisible(), row.pmark) << row.state;
        EXPECT_EQ(bars.Create->isVisible(), row.create) << row.state;
        EXPECT_EQ(bars.TextEd->isVisible(), row.textEd) << row.state;
        // Comparing whole vectors also fixes the number of buttons, nine for creating and three
        // for marking.
        EXPECT_EQ(enabled(bars.creationButtons), std::vector<bool>(9, row.state == pagestate::editing)) << row.state;
        EXPECT_EQ(enabled(bars.markingButtons), std::vector<bool>(3, row.state == pagestate::preview)) << row.state;
        EXPECT_EQ(tabShown(inspector.FeedbackTab), row.feedbackTab) << row.state;
        EXPECT_EQ(tabShown(inspector.ResultsTab), row.resultsTab) << row.state;
        EXPECT_EQ(tabShown(inspector.QuestionTab), row.questionTab) << row.state;
        const bool previewing = row.state == pagestate::preview;
        // The question tab is hidden in the preview, so the results tab has to be the current one
        // there. The cast gives both branches of the conditional the same type.
        EXPECT_EQ(inspector.Pages->currentIndex(), inspector.Pages->indexOf(previewing ? static_cast<QWidget*>(inspector.ResultsTab)
                                                                                     : inspector.QuestionTab))
            << row.state;
        EXPECT_EQ(form->history->HistoryGrid->isEnabled(), !previewing) << row.state;
        EXPECT_EQ(findWindow.isEnabled(), !previewing) << row.state;
        // Black text is expected in every state but the preview, where any other colour passes.
        EXPECT_EQ(form->history->HistoryGrid->palette().color(QPalette::Text) == QColor(Qt::black), !previewing) << row.state;
    }
}

TEST_F(MainWindowAroundThePage, WithoutAPageTheStateChangesNothingAndTheLastCloseDisablesTheTools)
{
    start();
    page().switchToState(pagestate::editing);
    TInspector& inspector = *form->inspectorWindow;
    page().createNewObject(KindIndex::text)->SetSelected(true);
    // Without this the later check that the text tab is gone would also pass if it had never been
    // shown.
    ASSERT_TRUE(tabShown(inspector.TextTab));

    for (QMdiSubWindow* window : form->resource.ClientArea->subWindowList())
        window->close();
    // Deletions put off until later are not carried out by closing alone, so they are delivered
    // here before the pages are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(form->pageWindows().count(), 0);
    EXPECT_EQ(enabled(form->resource.creationButtons), std::vector<bool>(9, false));
    EXPECT_EQ(enabled(form->resource.markingButtons), std::vector<bool>(3, false));
    EXPECT_FALSE(form->resource.Create1->isEnabled());
    EXPECT_FALSE(tabShown(inspector.TextTab));
    EXPECT_FALSE(inspector.QuestionTab->isEnabled());

    // No page window: the bars stay as they are.
    form->showToolbarsForState(pagestate::preview);
    // With a page, the preview would show PMark, hide Create and enable the marking buttons. Here
    // the bars must still be those of the editing state set at the start.
    EXPECT_FALSE(form->resource.PMark->isVisible());
    EXPECT_TRUE(form->resource.Create->isVisible());
    EXPECT_EQ(enabled(form->resource.markingButtons), std::vector<bool>(3, false));
}

// The logo sits in the bottom right corner, 10 pixels from the right and 35 from the bottom, and
// follows the area when it changes size.
TEST_F(MainWindowAroundThePage, TheLogoIsPaintedBottomRightAfterTheFirstPaint)
{
    start();
    for (QMdiSubWindow* window : form->resource.ClientArea->subWindowList())
        delete window;
    QApplication::processEvents();
    // paintState is 2 while the logo is painted and 1 when painting is off, as after the close
    // below or with no logo file.
    ASSERT_EQ(form->paintState, 2);
    ASSERT_TRUE(form->logoImage);
    const QImage logo = form->logoImage->toImage();
    const auto check = [&] {
        const QImage background = form->resource.ClientArea->background().texture().toImage();
        const QSize area = form->resource.ClientArea->viewport()->size();
        // A failed ASSERT leaves only the lambda, but that is enough to keep the pixel reads below
        // from using a background of the wrong size.
        ASSERT_EQ(background.size(), area);
        // For example, a logo of 100 by 50 in an area of 800 by 600 has its top left corner at
        // 690, 515.
        const QPoint corner(area.width() - (logo.width() + 10), area.height() - (logo.height() + 35));
        const QPoint inside = corner + QPoint(logo.width() / 2, logo.height() / 2);
        EXPECT_EQ(background.pixel(inside), logo.pixel(logo.width() / 2, logo.height() / 2));
        // Two pixels up and left of the logo the plain background colour must show, so a logo
        // placed too far that way or drawn too large is noticed.
        EXPECT_EQ(background.pixel(corner - QPoint(2, 2)), form->resource.ClientArea->palette().color(QPalette::Dark).rgb());
    };
    check();
    form->resize(800, 600);
    QApplication::processEvents();
    check();

    QImage shot = form->grab().toImage();
    EXPECT_TRUE(keepPicture(shot, "editor-logo.png"));
    form->close();
    EXPECT_EQ(form->paintState, 1);
    EXPECT_FALSE(form->logoImage);
}

TEST_F(MainWindowAroundThePage, AMissingLogoSwitchesPaintingOffWithoutAMessage)
{
    // Has to come before start(), since the logo is looked for while the window starts up.
    QDir(program.path() + "/Logos").removeRecursively();
    start();
    EXPECT_EQ(form->paintState, 1);
    EXPECT_TRUE(form->resource.ClientArea->background().texture().isNull());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(reports.empty());
}

// Looked at by eye: a page in the preview with the marking bar, and the marking button's hint
// resolved from its number, drawn where it appears.
TEST_F(MainWindowAroundThePage, ScreenshotOfThePreviewWithItsBarAndAHint)
{
    start();
    page().createNewObject(KindIndex::text);
    page().switchToState(pagestate::preview);
    auto* mark = form->findChild<QToolButton*>("MarkButton");
    ASSERT_EQ(mark->toolTip(), "370");
    // Sending the event directly shows the hint at once, without a resting mouse or Qt's delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), mark->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(mark, &help);
    QWidget* tip = nullptr;
    // Qt shows its hints in a private top-level widget, a kind of QLabel, which can be found only
    // by its class name.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(tip)->text().toStdString(), form->hintText(370));
    QImage shot = form->grab().toImage();
    QPainter painter(&shot);
    // The hint is a window of its own and so missing from the grab of the form. It is drawn in
    // afterwards, its screen position turned into the form's coordinates.
    painter.drawPixmap(form->mapFromGlobal(tip->pos()), tip->grab());
    painter.end();
    EXPECT_TRUE(keepPicture(shot, "editor-preview-hint.png"));
}

} // namespace
