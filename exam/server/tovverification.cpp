/*
 * Builds and runs a modal dialog that offers two ways to confirm: a name with its password, or a
 * session password. The result tells only how the window was closed; what was typed stays in the
 * public boxes. Enter reaches the boxes through eventFilter, which either moves the focus on or
 * accepts. ShowModal also starts the hook, if one is set, from inside the dialog's own event loop.
 */
#include "tovverification.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int clientWidth = 451;
constexpr int clientHeight = 192;

// One hook for the whole program, made at first use. The reference lets setModalHook replace it in
// place.
std::function<void(TovVerification&)>& modalHook()
{
    static std::function<void(TovVerification&)> hook;
    return hook;
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

template <typename Control>
Control* placed(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLineEdit* maskedBox(QWidget* parent, const char* name, int left, int top)
{
    auto* box = placed(new QLineEdit(parent), name, left, top, 140, 22);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

} // namespace

// CustomizeWindowHint drops the default frame buttons, so the window has a title but no close
// button; it is left by its own buttons, Enter or Escape.
TovVerification::TovVerification(QWidget* mainForm)
    : QDialog(mainForm, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ovVerification"));
    setWindowTitle(QStringLiteral("Verification"));
    setModal(true);
    setFixedSize(clientWidth, clientHeight);

    verExplanation = placed(new QLabel(QStringLiteral("A supervisor must confirm the start of this test."), this),
                            "verExplanation", 8, 8, clientWidth - 16, 36);
    verExplanation->setAlignment(Qt::AlignCenter);
    verExplanation->setWordWrap(true);
    verUsernameLabel = placed(new QLabel(QStringLiteral("Supervisor:"), this), "verUsernameLabel", 16, 56, 96, 22);
    verUsername = placed(new QLineEdit(this), "verUsername", 112, 56, 140, 22);
    verPasswordLabel = placed(new QLabel(QStringLiteral("Password:"), this), "verPasswordLabel", 16, 92, 96, 22);
    verPassword = maskedBox(this, "verPassword", 112, 92);
    // Stands in the gap between the left boxes, which end at 252, and the right column at 300, and
    // halfway between the rows at 56 and 92.
    verORLabel = placed(new QLabel(QStringLiteral("OR"), this), "verORLabel", 264, 74, 28, 22);
    verORLabel->setAlignment(Qt::AlignCenter);
    QFont bold = verORLabel->font();
    bold.setBold(true);
    verORLabel->setFont(bold);
    verSessionIDLabel = placed(new QLabel(QStringLiteral("Session password:"), this), "verSessionIDLabel", 300, 56, 140, 22);
    vervPassword = maskedBox(this, "vervPassword", 300, 92);
    verCancelB = placed(new QPushButton(QStringLiteral("Cancel"), this), "verCancelB", 120, 148, 96, 28);
    verEnterB = placed(new QPushButton(QStringLiteral("Enter"), this), "verEnterB", 236, 148, 96, 28);
    // Enter is the boxes' own key; no button takes it behind their backs.
    for (QPushButton* button : {verCancelB, verEnterB})
        button->setAutoDefault(false);
    for (QLineEdit* box : {verUsername, verPassword, vervPassword})
        box->installEventFilter(this);
    connect(verEnterB, &QPushButton::clicked, this, &TovVerification::EnterButton);
    connect(verCancelB, &QPushButton::clicked, this, &TovVerification::CancelButton);
}

int TovVerification::ShowModal()
{
    FormShow();
    // exec blocks until the window closes, so the hook is queued beforehand and runs from exec's
    // event loop. With this as context, the call is dropped if the window is destroyed first.
    if (modalHook())
        QTimer::singleShot(0, this, [this] {
            const auto hook = modalHook(); // the hook may replace itself
            hook(*this);
            // A hook that neither accepted nor rejected would leave exec waiting for input.
            if (isVisible())
                reject();
        });
    return exec();
}

void TovVerification::setModalHook(std::function<void(TovVerification&)> hook)
{
    modalHook() = std::move(hook);
}

void TovVerification::FormShow()
{
    verUsername->setFocus();
}

void TovVerification::UsernameFKeyDown(int key)
{
    if (isEnter(key))
        verPassword->setFocus();
}

void TovVerification::FinishedFKeyDown(int key)
{
    if (isEnter(key))
        accept();
}

// Centred on the main window by its frame, known once the window is on screen.
void TovVerification::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Without a visible main window the dialog stays where QDialog put it.
    if (!owner || !owner->isVisible())
        return;
    const QRect area = owner->frameGeometry();
    const QSize frame = frameGeometry().size();
    // Comes after QDialog::showEvent, which may place the dialog itself. A main window at left 100
    // and 1000 wide with a dialog frame of 460 gives 100 + 270 = 370.
    move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

bool TovVerification::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys go on to the box, so typing works as usual.
    if (!isEnter(key))
        return false;
    // The filter sits on three boxes, so anything but verUsername is one of the two password
    // boxes.
    if (watched == verUsername)
        UsernameFKeyDown(key);
    else
        FinishedFKeyDown(key);
    // Keeps the handled Enter from going on to the box and the dialog.
    return true;
}
