#pragma once
// What the window tests check of a program's modal dialogs on a real X server with a window
// manager: the dialog a command shows is stacked above every tool window of the program, as the
// window manager stacks them (x11desktop.h), and holds the focus; a real click on its Cancel or
// No, made through the X server as a person's, closes it, and so does Escape, which goes where
// the X focus is.

#include "x11desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace modalmeeting {

enum class CloseBy { CancelOrNo, Escape };

// What a modal dialog met on the screen.
struct Met {
    QString title;
    QStringList over{"(no dialog)"}; // the tool windows stacked above it
    QStringList overOnceClicked;     // those above it after a click on their title bars and on its own
    bool focused = false;            // it held the X focus
    bool hasCancelOrNo = false;
    bool closed = false;             // by the click or the key
};

// The dialog's shown Cancel button, else its No: of a button box, else by caption.
inline QAbstractButton* cancelOrNo(QWidget& dialog)
{
    for (const QDialogButtonBox::StandardButton which : {QDialogButtonBox::Cancel, QDialogButtonBox::No})
        for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
            if (QAbstractButton* button = box->button(which); button && button->isVisible())
                return button;
    for (const char* caption : {"Cancel", "No"})
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->isVisible() && button->window() == &dialog && button->text().remove('&') == caption)
                return button;
    return nullptr;
}

// The tool windows shown that the window manager stacks above the dialog.
inline QStringList toolWindowsOver(WId dialog, const std::vector<const QWidget*>& toolWindows)
{
    const std::vector<WId> order = x11test::stackingOrder();
    const auto position = [&order](WId window) { return std::find(order.begin(), order.end(), window) - order.begin(); };
    QStringList over;
    if (position(dialog) == static_cast<std::ptrdiff_t>(order.size()))
        return {"(the dialog is not managed)"};
    for (const QWidget* tool : toolWindows)
        if (tool->isVisible() && position(tool->winId()) > position(dialog))
            over << tool->windowTitle();
    return over;
}

// A press of the left button in the middle of the window's title bar, as a person raises a window.
inline void clickTitleBar(const QWidget& window)
{
    const QRect frame = x11test::frameOnceShown(window, 0);
    const QPoint grip(frame.center().x(), (frame.top() + window.geometry().top()) / 2);
    x11test::xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y()), "click", "1"});
}

// Runs command, which shows a modal dialog of this program and waits for it, and meets the dialog
// while it is up, closing it as by says; a dialog left open is rejected, so that no test waits.
inline Met meet(const std::function<void()>& command, const std::vector<const QWidget*>& toolWindows, CloseBy by,
                const char* screenshot = nullptr)
{
    Met met;
    // Looked for from the event loops the command runs, the dialog's own among them, until it is up.
    QTimer lookout;
    lookout.setInterval(50);
    QObject::connect(&lookout, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        lookout.stop();
        met.title = dialog->windowTitle();
        const WId id = dialog->winId();
        // Once the window manager has framed it and given it the focus.
        (void)QTest::qWaitFor([&] { return (met.over = toolWindowsOver(id, toolWindows)).isEmpty(); }, 10000);
        met.focused = QTest::qWaitFor([id] { return x11test::activeWindow() == id; }, 10000);
        // Painted, and where Qt believes it is: the click goes where its button is.
        (void)QTest::qWaitForWindowExposed(dialog);
        (void)x11test::frameOnceShown(*dialog);
        if (screenshot)
            x11test::keepScreen(screenshot);
        // A click on each tool window's title bar, then on the dialog's own, leaves it on top: the
        // tool windows may not be raised over it, and it keeps the keys.
        if (by == CloseBy::Escape) {
            for (const QWidget* tool : toolWindows)
                if (tool->isVisible())
                    clickTitleBar(*tool);
            clickTitleBar(*dialog);
            met.overOnceClicked = toolWindowsOver(id, toolWindows);
            met.focused = met.focused && QTest::qWaitFor([id] { return x11test::activeWindow() == id; }, 10000);
        }
        QAbstractButton* button = cancelOrNo(*dialog);
        met.hasCancelOrNo = button != nullptr;
        if (by == CloseBy::Escape) {
            x11test::xdotool({"key", "Escape"});
        } else if (button) {
            // Without waiting for the pointer to move: it may be there already (the last dialog's
            // button), and xdotool then waits for a move that never comes.
            const QPoint centre = button->mapToGlobal(button->rect().center());
            x11test::xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click", "1"});
        }
        if (by == CloseBy::Escape || button)
            met.closed = QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 10000);
        if (dialog->isVisible())
            QMetaObject::invokeMethod(dialog, "reject");
    });
    lookout.start();
    command();
    lookout.stop();
    return met;
}

// The dialog command shows, met twice: it lies above every tool window and holds the focus, also
// once the tool windows' title bars and its own were clicked; a click on its Cancel or No (where it
// has one) closes it, and Escape does.
inline void expectAboveAndClosed(const std::string& name, const std::function<void()>& command,
                                 const std::vector<const QWidget*>& toolWindows, const char* screenshot = nullptr)
{
    for (const CloseBy by : {CloseBy::CancelOrNo, CloseBy::Escape}) {
        const Met met = meet(command, toolWindows, by, by == CloseBy::CancelOrNo ? screenshot : nullptr);
        const std::string how = by == CloseBy::Escape ? "Escape" : "its Cancel or No";
        EXPECT_EQ(met.over.join(", ").toStdString(), "")
            << "tool windows over " << name << "'s dialog \"" << met.title.toStdString() << "\": " << x11test::stackedTitles();
        EXPECT_EQ(met.overOnceClicked.join(", ").toStdString(), "")
            << "tool windows over " << name << "'s dialog \"" << met.title.toStdString() << "\" once their title bars were clicked";
        EXPECT_TRUE(met.focused) << name << "'s dialog holds the focus";
        if (by == CloseBy::Escape || met.hasCancelOrNo) {
            EXPECT_TRUE(met.closed) << how << " closes " << name << "'s dialog \"" << met.title.toStdString() << "\"";
        }
    }
}

} // namespace modalmeeting
