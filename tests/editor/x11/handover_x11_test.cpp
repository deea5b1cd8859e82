// Two real editors (the test build, under the sanitizers) on a real X server with a window
// manager: a second start hands a page to the first and ends with 0 once the first has opened
// it; the first then closes as a person closes it, and ends cleanly. A listener that outlives
// its connection once made a program fault after a hand-over, at or before its end.
#include "ovfile.h"
#include "registry.h"
#include "testenvironment.h"
#include "x11desktop.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using x11test::xdotool;

TEST(EditorHandOverOnX11, TheFirstEditorEndsCleanlyAfterAHandOver)
{
    x11test::WindowManager windowManager;
    ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen";
    QTemporaryDir config, runtime, documents;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVANDEL_CONFIG_DIR", config.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    platform::Registry registry((config.path() + "/registry.db").toStdString());
    registry.setRoot(platform::RegistryRoot::ClassesRoot);
    ASSERT_TRUE(registry.openKey(".ovq", true));
    registry.writeString("", "Orvandel.datafile");
    const QString page = documents.path() + "/handed.ovq";
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><xSize>640</xSize><ySize>434</ySize></qSettings></ovQuestion>",
                           page.toStdString()));
    const QString editor = QString::fromStdString(testenv::programFolder()) + "OVE";

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(editor, {});
    const QString socket = runtime.path() + "/orvandel/ovEditorAlreadyRunning.message";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(socket) || first.state() == QProcess::NotRunning; }, 120000));
    // Its main window, not the splash ("About Orvandel Editor").
    const QString mainWindow = x11test::windowNamed("^Orvandel Editor");
    ASSERT_FALSE(mainWindow.isEmpty()) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(editor, {"openShellCall", page});
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    x11test::keep(x11test::settledScreen(), "editor-handover.png");

    // The page is open in the first (its answer said so), its start done. The window manager takes
    // what it is asked in order: once it has brought the main window forward, it has put up every
    // window the first showed before, and those are what the first shows while nothing asks.
    xdotool({"windowactivate", "--sync", mainWindow});
    const auto windows = [&first] { return x11test::windowsOf(first.processId()); };
    const QStringList before = windows();
    ASSERT_TRUE(before.contains(mainWindow)) << before.join(' ').toStdString();
    xdotool({"key", "alt+F4"});
    // Whatever the editor asks on its way out (pages to save) is answered No.
    const bool ended = QTest::qWaitFor(
        [&] {
            if (first.state() == QProcess::NotRunning)
                return true;
            for (const QString& window : windows())
                if (!before.contains(window)) {
                    xdotool({"windowactivate", "--sync", window});
                    xdotool({"type", "n"});
                }
            return false;
        },
        60000);
    if (!ended) {
        first.kill();
        first.waitForFinished(30000);
    }
    ASSERT_TRUE(ended) << "the editor closes";
    const std::string said = first.readAllStandardError().toStdString();
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit) << said;
    EXPECT_EQ(first.exitCode(), 0) << said;
    EXPECT_EQ(said.find("ERROR: AddressSanitizer"), std::string::npos) << said;
    EXPECT_EQ(said.find("runtime error"), std::string::npos) << said;
}

} // namespace
