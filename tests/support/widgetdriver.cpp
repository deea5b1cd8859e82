// A step player for process-level tests: a Qt generic plugin that a program of the suite loads at
// its start (QT_PLUGIN_PATH naming the folder that holds "generic/", QT_QPA_GENERIC_PLUGINS
// "widgetdriver:STEPFILE") and that then drives the program's windows by their object names, as
// someone at the screen would, offscreen. The program itself is unchanged. One step a line, each
// waiting (up to a minute) until what it names is on screen and usable:
//   trigger NAME     the enabled action of a visible window (menu items too, their menu closed)
//   click NAME       the visible, enabled button
//   clickat NAME X Y a click of the left button at (X, Y) of the visible widget, given to its window
//                    as a mouse gives it: whatever lies there, on top, takes it
//   type NAME TEXT   the visible line edit or editable combo box gets TEXT
//   key KEY          KEY (a key's name, such as Right or Return) pressed and released on the
//                    widget with the focus, else on the largest visible window
//   see TEXT         waits until a visible control shows TEXT within its text
//   shot FILE        a PNG of the largest visible window, the other visible windows over it
// Once the steps are done, or one gave up, the report goes beside the step file (its name with
// ".report" added): "done" or "gave up at: STEP" on the first line, then each visible control that
// shows a text, as "PATH<TAB>TEXT" (PATH: the object names from its window down, "/" between).
// Beside it, "<step file>.pause" holds the longest time in milliseconds between two of the
// driver's ticks once the first step was taken: how long the program's event loop, and so its
// windows, did not answer. It is
// written anew every second while the steps go, so that a watcher sees a program that stopped.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QSaveFile>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int pollMs = 50;
constexpr int stepTimeoutMs = 60'000;
constexpr int beatMs = 1'000;

QString shownText(const QWidget& widget)
{
    for (const char* property : {"text", "plainText", "currentText"})
        if (const QVariant value = widget.property(property); value.isValid() && !value.toString().isEmpty())
            return value.toString();
    return {};
}

QString pathOf(const QWidget& widget)
{
    QString path = widget.objectName();
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget())
        path = parent->objectName() + "/" + path;
    return path;
}

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows.append(window);
    std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
        return a->width() * a->height() > b->width() * b->height();
    });
    return windows;
}

template<class Control>
Control* usable(const QString& name)
{
    for (QWidget* window : visibleWindows())
        for (Control* control : window->findChildren<Control*>(name))
            if (control->isVisible() && control->isEnabled())
                return control;
    return nullptr;
}

QAction* enabledAction(const QString& name)
{
    for (QWidget* window : visibleWindows())
        for (QAction* action : window->findChildren<QAction*>(name))
            if (action->isEnabled())
                return action;
    return nullptr;
}

bool showsText(const QString& text)
{
    for (QWidget* window : visibleWindows())
        for (const QWidget* control : window->findChildren<QWidget*>())
            if (control->isVisible() && shownText(*control).contains(text))
                return true;
    return false;
}

bool saveShot(const QString& file)
{
    const QList<QWidget*> windows = visibleWindows();
    if (windows.isEmpty())
        return false;
    QImage picture = windows.front()->grab().toImage();
    QPainter painter(&picture);
    for (QWidget* window : windows.mid(1))
        painter.drawImage(window->frameGeometry().topLeft() - windows.front()->geometry().topLeft(), window->grab().toImage());
    painter.end();
    return picture.save(file);
}

class WidgetDriver : public QObject {
public:
    explicit WidgetDriver(const QString& stepFile) : reportFile(stepFile + ".report"), pauseFile(stepFile + ".pause")
    {
        QFile file(stepFile);
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    steps.append(QString::fromUtf8(line.trimmed()));
        connect(&poll, &QTimer::timeout, this, [this] { tick(); });
        poll.start(pollMs);
        sinceStep.start();
        sinceTick.start();
        sinceBeat.start();
    }

private:
    void tick()
    {
        // The program's start (its window made, its document opened) is not counted: the pause
        // is measured from the first step taken.
        const qint64 sinceLastTick = sinceTick.restart();
        if (next > 0)
            longestPause = std::max(longestPause, sinceLastTick);
        if (sinceBeat.elapsed() >= beatMs) {
            writePause();
            sinceBeat.restart();
        }
        if (next == steps.size()) {
            finish(QStringLiteral("done"));
            return;
        }
        if (take(steps[next])) {
            ++next;
            sinceStep.restart();
        } else if (sinceStep.elapsed() > stepTimeoutMs) {
            finish("gave up at: " + steps[next]);
        }
    }

    // Whether the step could be taken. An action runs from the event loop once this tick has
    // returned, so that a modal window it opens leaves the steps going.
    bool take(const QString& step)
    {
        const QString command = step.section(' ', 0, 0);
        const QString name = step.section(' ', 1, 1);
        const QString rest = step.section(' ', 2);
        if (command == "trigger")
            return later(enabledAction(name), [](QAction* action) { action->trigger(); });
        if (command == "click")
            return later(usable<QAbstractButton>(name), [](QAbstractButton* button) { button->click(); });
        if (command == "clickat") {
            const QPoint at(rest.section(' ', 0, 0).toInt(), rest.section(' ', 1, 1).toInt());
            return later(usable<QWidget>(name), [at](QWidget* area) {
                QWidget* window = area->window();
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, area->mapTo(window, at));
            });
        }
        if (command == "type") {
            if (QLineEdit* box = usable<QLineEdit>(name))
                return later(box, [rest](QLineEdit* shown) { shown->setText(rest); });
            return later(usable<QComboBox>(name), [rest](QComboBox* shown) { shown->setEditText(rest); });
        }
        if (command == "key")
            return pressKey(name);
        if (command == "see")
            return showsText(step.section(' ', 1));
        if (command == "shot")
            return saveShot(step.section(' ', 1));
        std::fprintf(stderr, "widgetdriver: unknown step %s\n", qPrintable(step));
        return false;
    }

    static bool pressKey(const QString& keyName)
    {
        const QKeySequence sequence = QKeySequence::fromString(keyName);
        QWidget* target = QApplication::focusWidget();
        if (!target && !visibleWindows().isEmpty())
            target = visibleWindows().front();
        if (sequence.isEmpty() || !target)
            return false;
        const Qt::Key key = sequence[0].key();
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        return true;
    }

    template<class Target, class Action>
    bool later(Target* target, Action action)
    {
        if (!target)
            return false;
        QTimer::singleShot(0, target, [target, action] { action(target); });
        return true;
    }

    void finish(const QString& status)
    {
        poll.stop();
        // The pause first: a test reads both once the report is there.
        writePause();
        QSaveFile report(reportFile);
        if (!report.open(QIODevice::WriteOnly))
            return;
        QString text = status + "\n";
        for (QWidget* window : visibleWindows())
            for (const QWidget* control : window->findChildren<QWidget*>())
                if (const QString shown = shownText(*control); control->isVisible() && !shown.isEmpty())
                    text += pathOf(*control) + "\t" + QString(shown).replace('\n', ' ') + "\n";
        report.write(text.toUtf8());
        report.commit();
    }

    void writePause()
    {
        QSaveFile pause(pauseFile);
        if (pause.open(QIODevice::WriteOnly)) {
            pause.write(QByteArray::number(longestPause));
            pause.commit();
        }
    }

    QStringList steps;
    qsizetype next = 0;
    QString reportFile;
    QString pauseFile;
    QTimer poll;
    QElapsedTimer sinceStep;
    QElapsedTimer sinceTick;
    QElapsedTimer sinceBeat;
    qint64 longestPause = 0;
};

} // namespace

class WidgetDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "widgetdriver.json")

public:
    QObject* create(const QString& key, const QString& stepFile) override
    {
        return key == QLatin1String("widgetdriver") ? new WidgetDriver(stepFile) : nullptr;
    }
};

#include "widgetdriver.moc"
