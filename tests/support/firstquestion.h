#pragma once
// A program's once-only question of a first start, as a new user meets it on a real X server with a
// window manager (x11desktop.h): the program of the program folder, run with per-user folders of its
// own and the given values in its settings, until its question is on the screen.

#include "registry.h"
#include "testenvironment.h"
#include "x11desktop.h"

#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

namespace firstquestion {

struct Seen {
    bool asked = false;          // the question came
    bool withMainWindow = false; // the main window was on the screen with it
};

// The visible windows of the process whose title matches the pattern.
inline QStringList shownNamed(qint64 process, const QString& pattern)
{
    return x11test::xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(process), "--name", pattern})
        .split('\n', Qt::SkipEmptyParts);
}

// Starts the program (a name in the program folder) and waits for the window titled question;
// the program is ended then, unanswered. The screen is kept as screenshot.
inline Seen meet(const char* program, const QString& question, const QString& mainWindow, const std::string& key,
                 const std::vector<std::pair<std::string, platform::Registry::Value>>& values, const char* screenshot)
{
    QTemporaryDir home, config, runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    environment.insert("XDG_DATA_HOME", home.path() + "/.local/share");
    environment.insert("ORVANDEL_CONFIG_DIR", config.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    {
        platform::Registry registry((config.path() + "/registry.db").toStdString());
        EXPECT_TRUE(registry.openKey(key, true));
        EXPECT_TRUE(registry.writeValues(values));
    }
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QString::fromStdString(testenv::programFolder()) + program, {});
    Seen seen;
    seen.asked = QTest::qWaitFor([&] { return !shownNamed(run.processId(), question).isEmpty(); }, 120000);
    if (seen.asked) {
        seen.withMainWindow = !shownNamed(run.processId(), mainWindow).isEmpty();
        x11test::keep(x11test::settledScreen(), screenshot);
    }
    run.kill();
    run.waitForFinished(30000);
    return seen;
}

} // namespace firstquestion
