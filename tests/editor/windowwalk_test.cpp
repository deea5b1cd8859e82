// Every window of the editor as the program builds it, walked with two page windows open and every
// other window shown: each has a title of its own (before, the template chooser, the message
// dialog and the undo history were all titled with the application's name, "Editor"), and no key
// answers two enabled actions at once in any window. Qt keeps a window's shortcuts live while one
// of its tool windows is active, so Ctrl+A in the property inspector and Ctrl+N in the test list
// window were "Ambiguous shortcut overload" and did nothing.
#include "editorfixture.h"

#include "editorwindows.h"
#include "recordinglauncher.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QTest>

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

std::string nameOf(const QObject* object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? object->metaObject()->className() : name.toStdString();
}

// Qt's warnings that a key answers two actions at once, and answers neither.
std::vector<std::string> ambiguousKeys;

void noteAmbiguousKeys(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("Ambiguous shortcut overload")))
        ambiguousKeys.push_back(message.toStdString());
}

class EditorWindows : public EditorFixture {
protected:
    // The editor as the program builds it, with two page windows and every other window shown.
    void buildEditor()
    {
        installEditorWindows(form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        while (form.pageWindows().count() < 2)
            form.openPageFile(form.messageText(65) + " " + std::to_string(form.pageWindows().count() + 1), false);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &form && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip
                && window->parentWidget() == &form)
                window->show();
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

// Every key that an action of the editor answers is pressed in every window that can be active,
// with the focus on the window itself and in each page window in turn, as Qt's own shortcut map
// decides. The actions are kept from running, so a key that one action answers does nothing.
TEST_F(EditorWindows, NoKeyOfAnActionAnswersTwoActionsInAnyWindow)
{
    buildEditor();
    std::vector<QAction*> actions;
    for (QWidget* widget : QApplication::allWidgets())
        for (QAction* action : widget->actions())
            if (std::find(actions.begin(), actions.end(), action) == actions.end())
                actions.push_back(action);
    std::set<QString> keys;
    for (const QAction* action : actions)
        for (const QKeySequence& shortcut : action->shortcuts())
            keys.insert(shortcut.toString());
    ASSERT_GE(keys.size(), 40u);
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QAction* action : actions)
        quiet.push_back(std::make_unique<QSignalBlocker>(action));

    ambiguousKeys.clear();
    const QtMessageHandler before = qInstallMessageHandler(noteAmbiguousKeys);
    int windowsWalked = 0;
    for (QWidget* window : shownWindows()) {
        // A key may close the window (C cancels a choice window): it is shown and made active again.
        const auto activate = [window](QWidget* focus) {
            window->show();
            QApplication::setActiveWindow(window);
            focus->setFocus();
            return QApplication::activeWindow() == window;
        };
        if (!activate(window))
            continue; // a window that never takes the keyboard (the character picker)
        ++windowsWalked;
        std::vector<QWidget*> focuses{window};
        for (QMdiSubWindow* page : window->findChildren<QMdiSubWindow*>())
            focuses.push_back(page->widget());
        for (QWidget* focus : focuses) {
            if (auto* page = qobject_cast<QMdiSubWindow*>(focus->parentWidget()))
                page->mdiArea()->setActiveSubWindow(page);
            for (const QString& key : keys) {
                if (!activate(focus))
                    continue;
                QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : focus, QKeySequence(key));
                for (const std::string& warning : std::exchange(ambiguousKeys, {}))
                    ADD_FAILURE() << nameOf(window) << ", focus in " << nameOf(focus) << ": " << warning;
            }
        }
    }
    qInstallMessageHandler(before);
    EXPECT_GE(windowsWalked, 10);
}

} // namespace
