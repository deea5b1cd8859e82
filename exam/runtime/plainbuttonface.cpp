/*
 * Lays out one check box or two radio buttons in a row and joins their clicks into one signal. A
 * click goes out through clickedOn and the resulting state comes back through showState, which the
 * owner must call to settle what is marked.
 */
#include "plainbuttonface.h"

#include "buttonmarking.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace runtime {

PlainButtonFace::PlainButtonFace(QWidget* parent, bool trueFalse, const QString& trueText, const QString& falseText)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    if (trueFalse) {
        // The button keeps the state: the radio buttons neither exclude each other nor keep a
        // click of their own.
        for (QAbstractButton** choice : {&trueChoice, &falseChoice}) {
            *choice = new QRadioButton(choice == &trueChoice ? trueText : falseText, this);
            (*choice)->setAutoExclusive(false);
            row->addWidget(*choice);
        }
    } else {
        trueChoice = new QCheckBox(this);
        row->addWidget(trueChoice);
    }
    // A select button has no falseChoice, so the null one is passed over.
    for (QAbstractButton* choice : {trueChoice, falseChoice})
        if (choice) {
            choice->setCursor(Qt::PointingHandCursor);
            const bool falseHalf = choice == falseChoice;
            // Qt emits clicked for a user's click but not for setChecked, so showState does not
            // set off clickedOn.
            connect(choice, &QAbstractButton::clicked, this, [this, falseHalf] { emit clickedOn(falseHalf); });
        }
    resize(sizeHint());
}

void PlainButtonFace::showState(int state)
{
    trueChoice->setChecked(state == marking::trueChosen);
    if (falseChoice)
        falseChoice->setChecked(state == marking::falseChosen);
}

} // namespace runtime
