/*
 * Shows a message in one reusable dialog and returns the answer. showMessageBox and
 * showListMessage first fix the size and fill the label or memo. Then present centres the dialog,
 * puts the buttons in place and either shows a modeless notice or blocks in exec. Clicks, keys,
 * closing and closeMessage end a modal message through done, whose value exec hands back. The flag
 * busy marks a modal message: it refuses a second one and tells the handlers whether to answer or
 * merely hide. Layout has to come before the buttons, since place adds the buttonShift that
 * useLayout computes.
 */
#include "tovdlg.h"

#include "codepage.h"
#include "formpictures.h"
#include "colourtext.h"
#include "mainwindowservices.h"
#include "qtcolour.h"
#include "tagtext.h"
#include "tovprog.h"
#include "tzcolorbtn.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize dialogClientSize(339, 167);
// QRect::bottom() is the last row inside the rectangle, here 4 + 117 - 1 = 120, so buttonBand
// below comes to 167 - 120 - 1 = 46 rows.
constexpr QRect messageArea(4, 4, 330, 117);
constexpr int buttonTop = 128;
constexpr QSize buttonSize(100, 25);
// The text length from which a message scrolls in a memo.
constexpr std::size_t memoLength = 300;
// The strip of the buttons at the bottom of the dialog, whatever its size.
constexpr int buttonBand = dialogClientSize.height() - messageArea.bottom() - 1;
// The share of the screen's free area (in tenths) that a list may make the dialog take.
constexpr int listScreenShare = 9;
constexpr int listGap = 4;

// One hook shared by all dialogs, created on first use; an empty function means that no hook is
// set.
std::function<void(TovDlg&)>& modalHook()
{
    static std::function<void(TovDlg&)> hook;
    return hook;
}

QFont pixelFont(const char* family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

TzColorBtn* makeButton(QWidget* parent, const char* name, const char* caption, int left)
{
    auto* button = new TzColorBtn(parent);
    // The name is more than a label: modalResultOf derives the button's answer from it, so
    // renaming a button changes what its click returns. Captions can change freely.
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(QRect(QPoint(left, buttonTop), buttonSize));
    button->setColor(toQColor(whiteColour));
    button->setShadowColor(toQColor(14217983));
    return button;
}

// The modal result a button gives, by its name.
int modalResultOf(const QObject* button)
{
    const QString name = button->objectName();
    if (name == "DlgCancel")
        return TovDlg::mrCancel;
    if (name == "DlgNo")
        return TovDlg::mrNo;
    if (name == "DlgYes")
        return TovDlg::mrYes;
    if (name == "DlgOK")
        return TovDlg::mrOk;
    return 0;
}


} // namespace

TovDlg::TovDlg(QWidget* owner, Picture picture)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("ovDlg");
    setFixedSize(dialogClientSize);
    setFont(pixelFont("Tahoma", 11));

    DlgYes = makeButton(this, "DlgYes", "Y", 12);
    DlgNo = makeButton(this, "DlgNo", "N", 120);
    DlgCancel = makeButton(this, "DlgCancel", "C", 227);

    ovMessage = new QLabel(this);
    ovMessage->setObjectName("ovMessage");
    ovMessage->setGeometry(messageArea);
    ovMessage->setAlignment(Qt::AlignCenter);
    ovMessage->setWordWrap(true);
    ovMessage->setTextFormat(Qt::PlainText);
    ovMessage->setFont(pixelFont("Verdana", 13));

    DlgOK = makeButton(this, "DlgOK", "O", 120);

    Background = new QLabel(this);
    Background->setObjectName("Background");
    Background->setAlignment(Qt::AlignCenter);
    // Created last, the picture would lie on top of its siblings and cover the message and the
    // buttons.
    Background->lower();
    // The size is already the right one here, but the picture is still empty, so useLayout does
    // not return early and draws it for the first time.
    useLayout(dialogClientSize, messageArea.height());

    setTabOrder(DlgYes, DlgNo);
    setTabOrder(DlgNo, DlgCancel);
    setTabOrder(DlgCancel, DlgOK);

    for (TzColorBtn* button : {DlgYes, DlgNo, DlgCancel})
        connect(button, &TzColorBtn::clicked, this, [this, button] { ModalCall(button); });
    // okHidesWindow is read at the click, not at connection, because the same button serves
    // notices and modal messages in turn.
    connect(DlgOK, &TzColorBtn::clicked, this, [this] {
        if (okHidesWindow)
            HideWindow();
        else
            ModalCall(DlgOK);
    });

    if (picture == Picture::ByConfiguration
        && getTagInt(mainWindow().configText(), "hideowlindialog", 0) == 1)
        Background->hide();
}

// Defined here, where QTextEdit is a complete type, as the unique_ptr holding the memo needs; the
// header only declares the class. The memo goes before the QWidget base deletes its children, so
// it is not deleted twice.
TovDlg::~TovDlg() = default;

void TovDlg::setModalHook(std::function<void(TovDlg&)> hook)
{
    modalHook() = std::move(hook);
}

void TovDlg::setProgressWindow(TovProg* progress)
{
    // Held in a QPointer, which turns null when the progress window is destroyed, so present can
    // test it later.
    progressWindow = progress;
}

int TovDlg::showLanguageMessage(int n, int mode, int defaultButton)
{
    return showMessageBox(mainWindow().messageText(n), mode, defaultButton);
}

int TovDlg::showMessageBox(const std::string& text, int mode, int defaultButton)
{
    if (busy)
        return 0;
    // Brings the dialog back to its own size after a list may have enlarged it. It comes before
    // showText, which gives the memo the label's geometry.
    useLayout(dialogClientSize, messageArea.height());
    showText(text);
    return present(mode, defaultButton);
}

int TovDlg::showListMessage(const std::string& text, const QStringList& lines, int mode, int defaultButton)
{
    if (busy)
        return 0;
    showList(codepage::toQString(text), lines);
    return present(mode, defaultButton);
}

QString TovDlg::shownText() const
{
    // isHidden tells whether the label itself was hidden, so the text can be read even while the
    // dialog is not on screen; isVisible would be false then.
    QString text = ovMessage->isHidden() ? QString() : ovMessage->text();
    if (longText && !longText->isHidden())
        text += (text.isEmpty() ? "" : "\n") + longText->toPlainText();
    return text;
}

int TovDlg::present(int mode, int defaultButton)
{
    // Counted only once a message is accepted, so a refused call uses up no number. With 4
    // messages shown, nextMessage gives 5 and this line makes 5 the current one.
    ++shownMessages;
    placeOnScreen();
    placeButtons(mode, defaultButton);
    if (progressWindow)
        progressWindow->hide();

    if (mode == modeNotice) {
        okHidesWindow = true;
        show();
        raise();
        activateWindow();
        return 0;
    }

    // Set before the hide below, so that a deactivation it causes is not taken by event() for the
    // end of a notice.
    busy = true;
    // A plain hide, not HideWindow, which would drop the memo just filled and the help topic set
    // for the new message.
    if (isVisible())
        hide(); // a modeless notice on screen is taken over by the modal message
    okHidesWindow = false;
    // The timer fires only in the event loop that exec starts, so the hook finds the dialog
    // already on screen.
    if (modalHook())
        QTimer::singleShot(0, this, &TovDlg::runModalHook);
    const int result = exec();
    busy = false;
    // Closing deactivates the dialog; the memo and the help topic go as on any deactivation.
    HideWindow();
    return result;
}

void TovDlg::runModalHook()
{
    const auto hook = modalHook(); // the hook may replace itself
    if (hook)
        hook(*this);
    // If the hook answered, the dialog is hidden by now and its result must stand; only a message
    // still open is ended with 0.
    if (busy && isVisible())
        done(0);
}

void TovDlg::placeOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole screen counts here, not just its available area. On 1920 by 1080 a dialog of 339
    // by 167 goes to (1581 / 2, 913 / 2) = (790, 456).
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void TovDlg::useLayout(QSize client, int messageHeight)
{
    ovMessage->setGeometry(messageArea.left(), messageArea.top(), client.width() - dialogClientSize.width() + messageArea.width(),
                           messageHeight);
    // Buttons keep their spacing, centred as a group, and stay at the bottom. A client of 539 by
    // 367 gives a shift of (100, 200), so OK moves from (120, 128) to (220, 328).
    buttonShift = QPoint((client.width() - dialogClientSize.width()) / 2, client.height() - dialogClientSize.height());
    // The picture is redrawn only when the size changes or none of that size exists yet.
    if (client == size() && Background->pixmap().size() == client)
        return;
    setFixedSize(client);
    Background->setGeometry(QRect(QPoint(0, 0), client));
    Background->setPixmap(messageDialogPicture(client, buttonBand));
}

void TovDlg::showList(const QString& text, const QStringList& lines)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize room = (screen ? screen->availableGeometry().size() : dialogClientSize) * listScreenShare / 10;
    newMemo();
    longText->setLineWrapMode(QTextEdit::NoWrap);
    longText->setPlainText(lines.join('\n'));
    // As wide as the longest line and as high as every line (with the list's frame, margins and a
    // scroll bar), where the screen has the room.
    longText->ensurePolished();
    const int chrome = 2 * longText->frameWidth() + longText->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + listGap;
    const QSizeF lined = longText->document()->size();
    const int edges = dialogClientSize.width() - messageArea.width();
    // The upper bound is raised to the dialog's own width on a small screen, because std::clamp
    // requires the lower bound not to exceed the upper. Longer lines then scroll sideways.
    const int width = std::clamp(static_cast<int>(std::ceil(lined.width())) + chrome + edges, dialogClientSize.width(),
                                 std::max(room.width(), dialogClientSize.width()));
    ovMessage->setText(text);
    const int labelWidth = width - edges;
    const int maxHeight = std::max(room.height(), dialogClientSize.height());
    // At most a third of the greatest height goes to the message, so a long text cannot squeeze
    // out the list.
    const int messageHeight = std::min(ovMessage->heightForWidth(labelWidth), maxHeight / 3);
    const int listHeight = static_cast<int>(std::ceil(lined.height())) + chrome;
    // With a message of 32 and a list of 200 this is 4 + 32 + 4 + 200 + 4 + 46 = 290; the list
    // then starts at 40 and gets 290 - 46 - 4 - 40 = 200. When the height is clamped, the list
    // alone takes up the difference.
    const int height = std::clamp(messageArea.top() + messageHeight + listGap + listHeight + listGap + buttonBand,
                                  dialogClientSize.height(), maxHeight);
    useLayout(QSize(width, height), messageHeight);
    const int listTop = messageArea.top() + messageHeight + listGap;
    longText->setGeometry(messageArea.left(), listTop, labelWidth, height - buttonBand - listGap - listTop);
    ovMessage->show();
    longText->show();
}

void TovDlg::newMemo()
{
    longText = std::make_unique<QTextEdit>(this);
    longText->setObjectName("memo");
    // Without focus the memo takes no keys, so they reach the dialog, which answers by a caption's
    // first letter.
    longText->setFocusPolicy(Qt::NoFocus);
    longText->setFont(ovMessage->font());
    longText->setReadOnly(true);
}

void TovDlg::showText(const std::string& text)
{
    // The length is in bytes of the 8-bit text, before conversion.
    if (text.size() >= memoLength) {
        ovMessage->hide();
        newMemo();
        longText->setGeometry(ovMessage->geometry());
        longText->setFrameShape(QFrame::NoFrame);
        longText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        longText->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        longText->setPlainText(codepage::toQString(text));
        longText->show();
        return;
    }
    longText.reset();
    ovMessage->setText(codepage::toQString(text));
    ovMessage->show();
}

void TovDlg::place(TzColorBtn* button, int left)
{
    button->move(QPoint(left, buttonTop) + buttonShift);
    button->show();
}

void TovDlg::placeButtons(int mode, int defaultButton)
{
    TzColorBtn* focus = nullptr;
    switch (mode) {
    case modeOk:
    case modeNotice:
        DlgYes->hide();
        DlgNo->hide();
        DlgCancel->hide();
        place(DlgOK, 120);
        break;
    case modeYesNoCancel:
        place(DlgYes, 11);
        place(DlgNo, 121);
        place(DlgCancel, 227);
        DlgOK->hide();
        focus = defaultButton == defaultYes      ? DlgYes
                : defaultButton == defaultNo     ? DlgNo
                : defaultButton == defaultCancel ? DlgCancel
                                                 : nullptr;
        break;
    case modeYesNo:
        place(DlgYes, 66);
        place(DlgNo, 176);
        DlgCancel->hide();
        DlgOK->hide();
        focus = defaultButton == defaultYes ? DlgYes : defaultButton == defaultNo ? DlgNo : nullptr;
        break;
    default:
        break; // the buttons stay as the previous message set them
    }
    // Reached for OK messages and notices, whatever defaultButton says, and for a default that the
    // mode does not offer. The test uses isHidden since the dialog may not be shown yet, when
    // isVisible is false for every button.
    if (!focus) {
        // As the platform does: the first shown button in tab order.
        for (TzColorBtn* button : {DlgYes, DlgNo, DlgCancel, DlgOK})
            if (!button->isHidden()) {
                focus = button;
                break;
            }
    }
    if (focus)
        focus->setFocus();
}

void TovDlg::ModalCall(QObject* sender)
{
    // done makes exec return in present with this value; a sender with no known name gives 0 and
    // does not close the dialog.
    if (const int result = modalResultOf(sender))
        done(result);
    busy = false;
}

void TovDlg::closeMessage(std::uint64_t number)
{
    // A number from an earlier message no longer matches once another is shown, so a late call
    // leaves the newer message alone.
    if (number != shownMessages || !isVisible())
        return;
    if (busy)
        done(0);
    else
        HideWindow();
}

void TovDlg::HideWindow()
{
    hide();
    longText.reset();
    helpTopic = 0;
}

bool TovDlg::FormKeyPress(QChar key)
{
    const QChar wanted = key.toLower();
    // The order decides when captions share a first letter: Cancel wins over No, No over Yes, and
    // Yes over OK.
    for (TzColorBtn* button : {DlgCancel, DlgNo, DlgYes, DlgOK}) {
        const QString caption = button->text();
        if (button->isHidden() || caption.isEmpty() || caption.front().toLower() != wanted)
            continue;
        // For a notice the key counts as handled but closes nothing.
        if (busy)
            done(modalResultOf(button));
        return true;
    }
    return false;
}

bool TovDlg::event(QEvent* event)
{
    // A modeless notice disappears as soon as another window of the program is activated. A
    // modal message cannot lose activation to the program's windows, and its own hiding while
    // a notice is taken over must not end it.
    if (event->type() == QEvent::WindowDeactivate && !busy && isVisible() && !isActiveWindow())
        HideWindow();
    return QDialog::event(event);
}

void TovDlg::keyPressEvent(QKeyEvent* event)
{
    // Caught before QDialog, whose Escape handling calls reject: that would answer a Yes/No
    // question with mrCancel instead of mrNo, and would close a plain message.
    if (event->key() == Qt::Key_Escape) {
        // A question is answered as its Cancel, else its No, would answer it; a message stays.
        if (TzColorBtn* cancel = !DlgCancel->isHidden() ? DlgCancel : !DlgNo->isHidden() ? DlgNo : nullptr; cancel && busy)
            done(modalResultOf(cancel));
        return;
    }
    if (!event->text().isEmpty() && FormKeyPress(event->text().front()))
        return;
    QDialog::keyPressEvent(event);
}

// QDialog's own reject would end with 0, the value that stands for no answer, so a modal message
// is ended with mrCancel, 2, even when it has no Cancel button.
void TovDlg::reject()
{
    // Closing the window by other means answers a modal message with Cancel.
    if (busy)
        done(mrCancel);
    else
        HideWindow();
}
