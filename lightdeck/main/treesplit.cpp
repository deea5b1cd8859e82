// The splitter between the tree and the page control, and the mouse wheel over the window: on
// the page sheet it scrolls the page panel, wherever the mouse is.
#include "tmainform.h"

#include "suiteprograms.h"
#include "tdatreeview.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int smallestHalf = 100;
constexpr int wheelStep = 20;

// Drags TreeSplit across the window with the left button; its place is taken when it is let go.
class SplitterDrag : public QObject {
public:
    explicit SplitterDrag(TMainForm& form) : QObject(&form), form(form) { form.TreeSplit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != form.TreeSplit ||
            (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            if (mouse->button() != Qt::LeftButton)
                return false;
            grabbedAt = mouse->position().toPoint().x();
            return true;
        case QEvent::MouseMove:
            if (grabbedAt < 0)
                return false;
            form.TreeSplit->move(form.TreeSplit->mapToParent(mouse->position().toPoint()).x() - grabbedAt, 0);
            return true;
        case QEvent::MouseButtonRelease:
            if (grabbedAt < 0 || mouse->button() != Qt::LeftButton)
                return false;
            grabbedAt = -1;
            form.TreeSplitMoved();
            return true;
        default:
            return false;
        }
    }

private:
    TMainForm& form;
    int grabbedAt = -1;
};

// Hands the window's wheel events to its wheel handlers before any control sees them.
class WindowWheel : public QObject {
public:
    explicit WindowWheel(TMainForm& form) : QObject(&form), form(form) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Wheel || !widget || widget->window() != &form)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        if (delta == 0)
            return false;
        // One step per notch; a finer wheel still moves one step per event.
        const int steps = std::max(1, std::abs(delta) / QWheelEvent::DefaultDeltasPerStep);
        bool handled = false;
        for (int i = 0; i < steps; ++i)
            handled = delta < 0 ? form.FormMouseWheelDown() : form.FormMouseWheelUp();
        if (handled)
            wheel->accept();
        return handled;
    }

private:
    TMainForm& form;
};

} // namespace

void TMainForm::connectSplitterAndWheel()
{
    TreeSplit->setMinimumWidth(treeSplitWidth);
    new SplitterDrag(*this);
    new WindowWheel(*this);
}

void TMainForm::TreeSplitMoved()
{
    // As a splitter does, both halves keep their smallest width.
    const int widest = std::max(smallestHalf, Client->width() - TreeSplit->width() - smallestHalf);
    const int position = std::clamp(TreeSplit->x(), smallestHalf, widest);
    TestTree->resize(position, TestTree->height());
    placeControls();
    if (model.registry.openKey(suiteprograms::lightdeck.key, true)) {
        model.registry.writeInteger("TreeWidth", TestTree->width());
        model.registry.closeKey();
    }
}

bool TMainForm::FormMouseWheelDown()
{
    return scrollPagePanel(wheelStep);
}

bool TMainForm::FormMouseWheelUp()
{
    return scrollPagePanel(-wheelStep);
}

bool TMainForm::scrollPagePanel(int pixels)
{
    if (TestPages->currentWidget() != QuestionDisplayTab)
        return false;
    QScrollBar* bar = TextPanel->verticalScrollBar();
    bar->setValue(bar->value() + pixels);
    return true;
}
