// A tool window given precedence answers the keys of its own actions while it is active. Qt keeps
// the owner window's shortcuts live then too, so before, a key that both give to an action (Ctrl+A
// in the property inspector, Ctrl+N in the test list window) answered neither.
#include "ownshortcuts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class OwnShortcuts : public testing::Test {
protected:
    void SetUp() override
    {
        ownerAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
        owner.addAction(ownerAction);
        owner.resize(300, 200);
        auto* layout = new QVBoxLayout(tool);
        auto* bar = new QMenuBar(tool);
        QAction* own = bar->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Select all"));
        own->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
        layout->setMenuBar(bar);
        layout->addWidget(button);
        layout->addWidget(edit);
        edit->setText(QStringLiteral("words"));
        giveOwnShortcutsPrecedence(*tool);
        QObject::connect(own, &QAction::triggered, [this] { answered.push_back("tool"); });
        QObject::connect(ownerAction, &QAction::triggered, [this] { answered.push_back("owner"); });
        owner.show();
        tool->show();
    }

    void pressCtrlAIn(QWidget& window, QWidget& focus)
    {
        QApplication::setActiveWindow(&window);
        focus.setFocus();
        QTest::keySequence(&focus, QKeySequence(QStringLiteral("Ctrl+A")));
    }

    QWidget owner;
    QAction* ownerAction = new QAction(&owner);
    QWidget* tool = new QWidget(&owner, Qt::Tool);
    QPushButton* button = new QPushButton(QStringLiteral("Go"), tool);
    QLineEdit* edit = new QLineEdit(tool);
    std::vector<std::string> answered;
};

TEST_F(OwnShortcuts, TheActiveToolWindowAnswersItsOwnKeyAndItsEditsKeepTheirs)
{
    pressCtrlAIn(*tool, *button);
    EXPECT_EQ(answered, std::vector<std::string>{"tool"});

    answered.clear();
    edit->deselect();
    pressCtrlAIn(*tool, *edit);
    EXPECT_TRUE(answered.empty()) << "the edit selects its own text";
    EXPECT_EQ(edit->selectedText(), QStringLiteral("words"));

    answered.clear();
    pressCtrlAIn(owner, owner);
    EXPECT_EQ(answered, std::vector<std::string>{"owner"}) << "the owner keeps its key while it is active";
}

} // namespace
