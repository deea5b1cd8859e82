// Every window of the editor as the program builds it, walked with two page windows open and every
// other window shown: each has a title of its own (before, the template chooser, the message
// dialog and the undo history were all titled with the application's name, "Editor"), and every
// key a menu shows does what the menu says in every window. Qt keeps a window's shortcuts live
// while one of its tool windows is active, so Ctrl+A in the property inspector and Ctrl+N in the
// test list window were "Ambiguous shortcut overload" and did nothing.
#include "editorfixture.h"

#include "editorwindows.h"
#include "pagestate.h"
#include "recordinglauncher.h"
#include "shownkeys.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <map>
#include <set>
#include <utility>

namespace {

std::string nameOf(const QObject* object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? object->metaObject()->className() : name.toStdString();
}

// The window's own enabled action for key, placed in it; nullptr when it has none.
QAction* ownActionFor(const QWidget& window, const QKeySequence& key)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->isEnabled() && action->isVisible() && action->shortcuts().contains(key)
            && !action->associatedObjects().isEmpty())
            return action;
    return nullptr;
}

class EditorWindows : public EditorFixture {
protected:
    // The editor as the program builds it, with two page windows and every other window shown.
    void buildEditor()
    {
        installEditorWindows(form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        openPages(2);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &form && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip
                && window->parentWidget() == &form)
                window->show();
    }

    void openPages(int pages)
    {
        while (form.pageWindows().count() < pages)
            form.openPageFile(form.messageText(65) + " " + std::to_string(form.pageWindows().count() + 1), false);
    }

    std::vector<QWidget*> shownWindows() const
    {
        std::vector<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip)
                windows.push_back(window);
        return windows;
    }

    // The progress window is given its caption each time it is shown.
    bool titledWhenShown(const QWidget* window) const { return window == form.forms.ovProg; }

    void pressEveryShownKey(const std::string& situation, std::set<std::string>& windowsWalked, int& pressed);

    // Help keys open help pages: nothing starts.
    testenv::RecordingLauncher launcher;
    TMainForm form;
};

TEST_F(EditorWindows, EveryWindowHasATitleOfItsOwn)
{
    buildEditor();
    std::map<std::string, std::string> titles; // title to window
    const std::vector<QWidget*> windows = shownWindows();
    ASSERT_GE(windows.size(), 15u);
    for (QWidget* window : windows) {
        if (titledWhenShown(window))
            continue;
        const std::string title = window->windowTitle().toStdString();
        EXPECT_FALSE(title.empty() || title == QApplication::applicationName().toStdString())
            << nameOf(window) << " is titled with the application's name";
        const auto [seen, added] = titles.emplace(title, nameOf(window));
        EXPECT_TRUE(added) << nameOf(window) << " and " << seen->second << " are both titled \"" << title << "\"";
    }
    for (const TMDIChild* page : form.pageWindows().windows())
        EXPECT_FALSE(page->windowTitle().isEmpty());
}

// Every key the menu bar shows is pressed in every window that can be active, in the situation
// named: it fires the action of the entry that shows it, or, in a tool window with an enabled
// action of its own for the key, that action alone (no command of the main window). In a dialog
// the main window's keys answer nothing. The commands are kept from running.
void EditorWindows::pressEveryShownKey(const std::string& situation, std::set<std::string>& windowsWalked, int& pressed)
{
    QList<QAction*> actions;
    for (QWidget* widget : QApplication::allWidgets())
        for (QAction* action : widget->actions())
            if (!actions.contains(action))
                actions.push_back(action);
    for (QAction* action : form.findChildren<QAction*>())
        if (!actions.contains(action))
            actions.push_back(action);
    shownkeys::ShortcutRecorder recorder(actions);
    // A window may rebuild a menu of its own meanwhile (the test list's): only the actions still
    // there are let go.
    std::vector<QPointer<QAction>> quiet;
    for (QAction* action : actions) {
        action->blockSignals(true);
        quiet.emplace_back(action);
    }
    const auto letGo = qScopeGuard([&quiet] {
        for (const QPointer<QAction>& action : quiet)
            if (action)
                action->blockSignals(false);
    });

    const auto* bar = qobject_cast<QMenuBar*>(form.menuWidget());
    ASSERT_NE(bar, nullptr) << situation;
    EXPECT_EQ(shownkeys::sharedMnemonics(*bar), std::vector<std::string>{}) << situation;
    const std::vector<shownkeys::ShownKey> keys = shownkeys::shownKeys(*bar);
    EXPECT_FALSE(keys.empty()) << situation;
    for (QWidget* window : shownWindows()) {
        if (!shownkeys::activate(*window))
            continue; // a window that never takes the keyboard (the character picker)
        windowsWalked.insert(nameOf(window));
        const bool sharesTheMenuKeys =
            window == &form || (window->windowType() == Qt::Tool && window->parentWidget() == &form);
        for (const shownkeys::ShownKey& shown : keys) {
            if (!shownkeys::activate(*window))
                continue;
            recorder.reached.clear();
            QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : window, shown.key);
            ++pressed;
            std::vector<std::string> expected;
            if (sharesTheMenuKeys && (window == &form || !ownActionFor(*window, shown.key)))
                expected = shownkeys::reachedBy(shown);
            EXPECT_EQ(recorder.reached, expected)
                << nameOf(window) << ", " << situation << ": " << shown.key.toString().toStdString() << " shown on "
                << shown.menu << " > " << nameOf(shown.entry);
        }
    }
}

// The keys of the main window's own menu bar with no page open, then of the page's menu bar with
// the active page in editing and in preview. Before, Ctrl+R showed on Reset but opened a greyed
// find and replace in the preview, and Create and Control both took Alt+C; the main window's own
// menu bar was not walked at all.
TEST_F(EditorWindows, EveryKeyAMenuShowsFiresThatEntrysActionInEveryWindow)
{
    buildEditor();
    for (TMDIChild* page : form.pageWindows().windows())
        page->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(form.pageWindows().count(), 0);
    std::set<std::string> windowsWalked;
    int pressed = 0;
    pressEveryShownKey("no page open", windowsWalked, pressed);

    openPages(2);
    TMDIChild* page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    for (const int state : {pagestate::editing, pagestate::preview}) {
        page->switchToState(state);
        pressEveryShownKey("page state " + std::to_string(state), windowsWalked, pressed);
    }
    EXPECT_GE(windowsWalked.size(), 10u);
    EXPECT_GE(pressed, 400);
}

// Ctrl+R in a previewed page resets it; in editing it opens the find window with its replace row.
TEST_F(EditorWindows, CtrlRResetsAPreviewedPageAndFindsAndReplacesInEditing)
{
    buildEditor();
    TMDIChild* page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    int resets = 0;
    QObject::connect(page->Reset1, &QAction::triggered, [&resets] { ++resets; });
    page->switchToState(pagestate::preview);
    form.forms.ovFind->hide();
    QApplication::setActiveWindow(&form);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(form.forms.ovFind->isVisible()) << "no greyed find and replace";

    page->switchToState(pagestate::editing);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(form.forms.ovFind->isVisible());
    EXPECT_TRUE(form.forms.ovFind->isEnabled());
}

} // namespace
