// Every key the simple set editor's menus show, pressed in every window that can be active: it
// fires the action of the entry that shows it, in the main window and in its tool windows alike,
// and no two entries of one menu share a mnemonic. The commands are kept from running.
#include "toolwindowfixture.h"

#include "shownkeys.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTest>

#include <memory>
#include <set>

namespace {

class LightdeckMenuKeys : public LightdeckToolWindows {};

TEST_F(LightdeckMenuKeys, EveryKeyAMenuShowsFiresThatEntrysActionInEveryWindow)
{
    startWith({});
    openSet("Animals", {choicePage("The cat sat", "A cat")});
    showPage(0);
    std::vector<QWidget*> windows{form.get()};
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->parentWidget() == form.get() && window->windowType() == Qt::Tool) {
            window->show();
            windows.push_back(window);
        }
    const auto* bar = qobject_cast<QMenuBar*>(form->menuWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(shownkeys::sharedMnemonics(*bar), std::vector<std::string>{});
    const std::vector<shownkeys::ShownKey> keys = shownkeys::shownKeys(*bar);
    ASSERT_GE(keys.size(), 8u);

    const QList<QAction*> actions = form->findChildren<QAction*>();
    shownkeys::ShortcutRecorder recorder(actions);
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QAction* action : actions)
        quiet.push_back(std::make_unique<QSignalBlocker>(action));
    std::set<std::string> windowsWalked;
    for (QWidget* window : windows) {
        if (!shownkeys::activate(*window))
            continue; // a window that never takes the keyboard
        windowsWalked.insert(shownkeys::nameOf(window));
        for (const shownkeys::ShownKey& shown : keys) {
            if (!shownkeys::activate(*window))
                continue;
            recorder.reached.clear();
            QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : window, shown.key);
            EXPECT_EQ(recorder.reached, shownkeys::reachedBy(shown))
                << shownkeys::nameOf(window) << ": " << shown.key.toString().toStdString() << " shown on " << shown.menu
                << " > " << shownkeys::nameOf(shown.entry);
        }
    }
    EXPECT_GE(windowsWalked.size(), 4u);
}

} // namespace
