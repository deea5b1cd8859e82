#pragma once
// The key filter of an answer field's box, in the editor's preview and the exam program alike. A
// typed character reaches the box only when the field's edit type takes it
// (marking::fieldTakesCharacter); Backspace always deletes, Delete deletes nothing, and keys that
// make no character only move the caret or select. Pasting, cutting, undoing, dropping and the
// middle-button paste are refused, so the box never holds what typing could not give it.

#include <QObject>

#include <functional>

class QWidget;

class FieldKeys : public QObject {
public:
    // The field's side of the filter: its edit type, read again at each key since the author may
    // change it; and what happens when the answer changes (Backspace, or a character taken): the
    // tick or cross goes.
    struct Field {
        std::function<int()> editType;
        std::function<void()> answerChanged;
    };

    // box is the field's QLineEdit or QPlainTextEdit, which owns the filter; typed characters are
    // read in codePage.
    FieldKeys(QWidget* box, int codePage, Field field);

    // A multi-line box takes no character beyond this length.
    static constexpr int memoMaxLength = 1500;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool passes(const class QKeyEvent& key);
    bool takes(char typed);

    QWidget* box;
    int codePage;
    Field field;
};
