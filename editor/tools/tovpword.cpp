/*
 * Runs one modal dialog in two modes, told apart by which input is not hidden: the line edit to
 * check a password, the editable drop-down to set one. askPagePassword and setPagePassword prepare
 * the widgets and then wait in showCentred. EnterCall reads the input in use, tests it in check
 * mode only, and keeps and remembers it before closing with mrOk. A cancelled run leaves the
 * earlier accepted password in place, so read enteredPassword only after a result of 1.
 */
#include "tovpword.h"

#include "codepage.h"
#include "mainwindowservices.h"
#include "modaldialogs.h"
#include "namedcontrol.h"
#include "pagepassworddigest.h"
#include "textoperations.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TovPWord::TovPWord(QWidget* owner, std::string& remembered) : QDialog(owner), rememberedPasswords(remembered)
{
    setObjectName(QStringLiteral("ovPWord"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Password"));
    PromptLabel = named(new QLabel(this), "PromptLabel");
    PromptLabel->setWordWrap(true);
    CaseNote = named(new QLabel(this), "CaseNote");
    CaseNote->setWordWrap(true);
    Warning = named(new QLabel(this), "Warning");
    Warning->setAlignment(Qt::AlignCenter);
    Warning->setWordWrap(true);
    Warning->setMinimumHeight(Warning->fontMetrics().height() * 2);
    ovPWordPWordTxt = named(new QLineEdit(this), "ovPWordPWordTxt");
    ovPWordPWordTxt->setEchoMode(QLineEdit::Password);
    ovPWordPWordCB = named(new QComboBox(this), "ovPWordPWordCB");
    ovPWordPWordCB->setEditable(true);
    // Enter in an editable drop-down would otherwise add the typed text to the list by itself.
    // Here remember is the one place that adds items.
    ovPWordPWordCB->setInsertPolicy(QComboBox::NoInsert);
    ovPWordPWordCB->setMaxVisibleItems(mostListed);
    ovPWordCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "ovPWordCancel");
    ovPWordCancel->setAutoDefault(false);
    ovPWordYes = named(new QPushButton(QStringLiteral("OK"), this), "ovPWordYes");
    ovPWordYes->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ovPWordCancel);
    buttons->addWidget(ovPWordYes);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PromptLabel);
    layout->addWidget(ovPWordPWordTxt);
    layout->addWidget(ovPWordPWordCB);
    layout->addWidget(CaseNote);
    layout->addWidget(Warning);
    layout->addLayout(buttons);
    setFixedWidth(300);

    // Only the line edit is watched, because only check mode shows a warning that a key has to
    // clear.
    ovPWordPWordTxt->installEventFilter(this);
    connect(ovPWordYes, &QPushButton::clicked, this, &TovPWord::EnterCall);
    connect(ovPWordCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

int TovPWord::askPagePassword(const std::string& stored, const std::string& pageName)
{
    PromptLabel->setText(codepage::toQString(text(openPromptText) + "\n" + pageName));
    // The same window serves both modes, so each one hides what the other showed and clears the
    // text and warning left from the run before.
    CaseNote->hide();
    ovPWordPWordCB->hide();
    expectedPassword = stored;
    Warning->clear();
    ovPWordPWordTxt->clear();
    ovPWordPWordTxt->show();
    ovPWordPWordTxt->setFocus();
    return showCentred();
}

int TovPWord::setPagePassword(const std::string& pageName)
{
    PromptLabel->setText(codepage::toQString(pageName.empty() ? text(protectAllPromptText)
                                                              : text(protectPagePromptText) + "\n" + pageName));
    CaseNote->setText(codepage::toQString(text(caseNoteText)));
    CaseNote->show();
    ovPWordPWordTxt->hide();
    Warning->clear();
    // QComboBox selects the first item put into an empty list, so without this reset the window
    // could open with a remembered password already filled in.
    ovPWordPWordCB->setCurrentIndex(-1);
    ovPWordPWordCB->setEditText(QString());
    ovPWordPWordCB->show();
    ovPWordPWordCB->setFocus();
    return showCentred();
}

std::string TovPWord::typedPassword() const
{
    // isVisibleTo asks whether the edit itself is hidden, not whether the window is on screen, so
    // the mode can be told even before the dialog shows.
    const QString text = ovPWordPWordTxt->isVisibleTo(this) ? ovPWordPWordTxt->text() : ovPWordPWordCB->currentText();
    return std::string(trimText(codepage::fromQString(text)));
}

std::string TovPWord::text(int n) const
{
    return mainWindow().messageText(n);
}

void TovPWord::EnterCall()
{
    const std::string password = typedPassword();
    // A wrong password returns with the dialog still open, and neither accepted nor the remembered
    // passwords change.
    if (ovPWordPWordTxt->isVisibleTo(this) && !pagepasswords::opens(expectedPassword, password)) {
        Warning->setText(codepage::toQString(text(wrongPasswordText)));
        return;
    }
    accepted = password;
    remember(password);
    done(mrOk);
}

void TovPWord::ovPWordPWordTxtKeyDown()
{
    Warning->clear();
}

// Escape ends here with the same code as Cancel, where QDialog would give 0.
void TovPWord::reject()
{
    done(mrCancel);
}

bool TovPWord::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only looks on; the key still goes to the edit. Enter is a key press too, so the
    // old warning goes before EnterCall judges the text again.
    if (watched == ovPWordPWordTxt && event->type() == QEvent::KeyPress)
        ovPWordPWordTxtKeyDown();
    return QDialog::eventFilter(watched, event);
}

int TovPWord::showCentred()
{
    // Each mode shows different widgets and needs a different height, so the size is fitted before
    // the centre is worked out from it.
    adjustSize();
    if (QWidget* owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
    // The dialog is used again and again, so the code of the run before is cleared.
    setResult(0);
    return modalDialogs().showModal(*this);
}

void TovPWord::remember(const std::string& password)
{
    // Accepting a and then b gives "<p>b</p><p>a</p>".
    rememberedPasswords.insert(0, "<p>" + password + "</p>");
    ovPWordPWordCB->insertItem(0, codepage::toQString(password));
    // With 20 passwords listed, the new one makes 21, and the item at index 20, the oldest, goes.
    if (ovPWordPWordCB->count() > mostListed)
        ovPWordPWordCB->removeItem(mostListed);
    ovPWordPWordCB->setMaxVisibleItems(std::max(1, ovPWordPWordCB->count()));
}
