#include "tpassword.h"

#include "codepage.h"
#include "textoperations.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

std::function<void(TPassword&)>& modalHook()
{
    static std::function<void(TPassword&)> hook;
    return hook;
}

std::string entry(std::string_view comparable)
{
    return "<p>" + std::string(comparable) + "</p>";
}

} // namespace

TPassword::TPassword(QWidget* mainForm, std::function<void()> wrongPassword)
    : QDialog(mainForm, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      wrongPassword(std::move(wrongPassword))
{
    setObjectName(QStringLiteral("Password"));
    setModal(true);
    setFixedSize(260, 96);
    BankPassword = new QLineEdit(this);
    BankPassword->setObjectName(QStringLiteral("BankPassword"));
    BankPassword->setEchoMode(QLineEdit::Password);
    BankPassword->setGeometry(16, 16, 228, 24);
    PasswordEnterButton = new QPushButton(QStringLiteral("OK"), this);
    PasswordEnterButton->setObjectName(QStringLiteral("PasswordEnterButton"));
    PasswordEnterButton->setGeometry(52, 56, 90, 26);
    PasswordEnterButton->setDefault(true);
    PasswordCancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    PasswordCancelButton->setObjectName(QStringLiteral("PasswordCancelButton"));
    PasswordCancelButton->setGeometry(154, 56, 90, 26);
    PauseTimer = new QTimer(this);
    PauseTimer->setObjectName(QStringLiteral("PauseTimer"));
    PauseTimer->setSingleShot(true);
    PauseTimer->setInterval(wrongPasswordPause);
    connect(PasswordEnterButton, &QPushButton::clicked, this, &TPassword::PasswordEnterButtonClick);
    connect(PasswordCancelButton, &QPushButton::clicked, this, &TPassword::PasswordCancelButtonClick);
    connect(PauseTimer, &QTimer::timeout, this, &TPassword::PauseTimerTimer);
}

std::string TPassword::comparable(std::string_view password)
{
    return codepage::lowerCase(stripChars(password, ""));
}

bool TPassword::remembers(std::string_view password) const
{
    return enteredPasswords.find(entry(comparable(password))) != std::string::npos;
}

int TPassword::ShowModal(const std::string& stored)
{
    storedPassword = stored;
    FormShow();
    if (modalHook())
        QTimer::singleShot(0, this, [this] {
            const auto hook = modalHook(); // the hook may replace itself
            hook(*this);
        });
    return exec();
}

void TPassword::setModalHook(std::function<void(TPassword&)> hook)
{
    modalHook() = std::move(hook);
}

void TPassword::FormShow()
{
    PauseTimer->stop();
    PasswordEnterButton->setEnabled(true);
    BankPassword->clear();
    BankPassword->setFocus();
}

void TPassword::PasswordEnterButtonClick()
{
    if (PauseTimer->isActive())
        return;
    const std::string typed = comparable(codepage::fromQString(BankPassword->text()));
    const std::string stored = comparable(storedPassword);
    if (typed != stored) {
        // The pause slows guessing without holding up the window's other work.
        PasswordEnterButton->setEnabled(false);
        PauseTimer->start();
        return;
    }
    enteredPasswords += entry(stored);
    accept();
}

void TPassword::PauseTimerTimer()
{
    PasswordEnterButton->setEnabled(true);
    if (wrongPassword)
        wrongPassword();
    BankPassword->setFocus();
}
