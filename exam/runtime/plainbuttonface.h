#pragma once
// The face of an answer button whose pictures are missing (its style gives it none, say): a plain
// check box for a select button, a True and a False radio button side by side for a true/false
// button, so that a scored answer can always be seen and chosen. It shows the state it is given
// and reports the candidate's clicks; the button decides what they change.

#include <QWidget>

class QAbstractButton;

namespace runtime {

class PlainButtonFace : public QWidget {
    Q_OBJECT
public:
    // trueText and falseText label a true/false button's two choices.
    PlainButtonFace(QWidget* parent, bool trueFalse, const QString& trueText, const QString& falseText);

    // 0 nothing chosen, 1 selected or True, 2 False.
    void showState(int state);
    // The check box, or the True and the False radio button.
    QAbstractButton* choice(bool falseHalf) const { return falseHalf ? falseChoice : trueChoice; }

signals:
    // A click on the check box or on True (falseHalf false), or on False.
    void clickedOn(bool falseHalf);

private:
    QAbstractButton* trueChoice = nullptr;
    QAbstractButton* falseChoice = nullptr;
};

} // namespace runtime
