#pragma once
// The keys every answer field's box must answer alike, in the editor's preview and the exam
// program: what each edit type lets through, Backspace and Delete, and paste and drop refused.
// Each program's tests run the table on their own boxes.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fieldkeytable {

// Keys in a table's key text besides the characters typed.
constexpr char backspace = '\b';
constexpr char del = '\x7f';
constexpr char home = '\x01';
constexpr char end = '\x05';
constexpr char paste = '\x16'; // Ctrl+V

inline QString boxText(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return memo->toPlainText();
    return "<no box>";
}

inline void play(QWidget* box, const std::string& keys)
{
    box->setFocus();
    for (const char key : keys) {
        switch (key) {
        case backspace: QTest::keyClick(box, Qt::Key_Backspace); break;
        case del: QTest::keyClick(box, Qt::Key_Delete); break;
        case home: QTest::keyClick(box, Qt::Key_Home); break;
        case end: QTest::keyClick(box, Qt::Key_End); break;
        case paste: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
        default: QTest::keyClick(box, key);
        }
    }
}

// Text dropped on the box as a drag from another program would bring it: to a multi-line box's
// viewport, which takes its drops.
inline void dropText(QWidget* box, const QString& text)
{
    QWidget* target = box;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        target = memo->viewport();
    QMimeData data;
    data.setText(text);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// Runs the table; makeBox gives a new, empty, shown box of a field of the edit type each time.
inline void expectKeyTable(const std::function<QWidget*(int editType)>& makeBox)
{
    const struct {
        const char* what;
        int editType;
        std::string keys;
        const char* expected;
    } cases[] = {
        {"whole number: a minus at the start", 3, "-12", "-12"},
        {"whole number: a minus not at the start", 3, "1-2", "12"},
        {"whole number: a second minus", 3, std::string("12") + home + "-" + home + "-", "-12"},
        {"whole number: a minus put before the number", 3, std::string("12") + home + "-", "-12"},
        {"whole number: never a point or a letter", 3, "1.2a", "12"},
        {"decimal: one point", 2, "1.2.3", "1.23"},
        {"decimal: a minus and a point", 2, "-.5-", "-.5"},
        {"text: quotes refused", 0, "say \"hi\" it's", "say hi its"},
        {"one word: the blank refused too", 1, "New York's", "NewYorks"},
        {"multi-line: quotes refused, blanks taken", 4, "a \"b\"", "a b"},
        {"Backspace deletes", 3, std::string("123") + backspace, "12"},
        {"Delete deletes nothing", 3, std::string("123") + home + del, "123"},
        {"Backspace deletes in a text", 0, std::string("ab") + home + del + end + backspace, "a"},
        {"Delete deletes nothing in a multi-line box", 4, std::string("ab") + home + del, "ab"},
        {"Ctrl+V brings nothing", 2, std::string("7") + paste, "7"},
        {"Ctrl+V brings nothing into a text", 0, std::string("7") + paste, "7"},
        {"Ctrl+V brings nothing into a multi-line box", 4, std::string("7") + paste, "7"},
    };
    QApplication::clipboard()->setText("1a2.5");
    for (const auto& row : cases) {
        QWidget* box = makeBox(row.editType);
        play(box, row.keys);
        EXPECT_EQ(boxText(box).toStdString(), row.expected) << row.what;
    }
    for (const int editType : {0, 2, 4}) {
        QWidget* box = makeBox(editType);
        play(box, "7");
        dropText(box, "1a2.5");
        EXPECT_EQ(boxText(box).toStdString(), "7") << "a drop on a box of edit type " << editType;
    }
}

} // namespace fieldkeytable
