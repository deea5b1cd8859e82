// The simple set editor as a new teacher first meets it, on a real X server with a window manager
// (openbox, started here on the test's own Xvfb display): the splash is painted while the start
// goes on, and the first set made is written. A start without a desktop folder once proposed a
// set there: the set could not be written, stayed in the tree, greyed, and could not be closed.
#include "lightdeckfixture.h"

#include "firstquestion.h"

#include "ovfile.h"
#include "registry.h"
#include "taboutbox.h"
#include "testenvironment.h"
#include "x11desktop.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using x11test::xdotool;

using LightdeckOnX11 = LightdeckFixture;

// The constructor shows the splash, and the start that follows runs no event loop: what the
// screen shows at its end is what the teacher looks at all through the start. It was a black
// frame, the splash not yet painted.
TEST_F(LightdeckOnX11, TheSplashIsPaintedBeforeTheStartGoesOn)
{
    x11test::WindowManager windowManager;
    ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen";
    std::unique_ptr<TMainForm> form = makeMainForm();
    TAboutBox& splash = *form->forms.AboutBox;
    ASSERT_TRUE(splash.isVisible());
    const x11test::Geometry place = x11test::geometryOf(QString::number(splash.winId()));
    const QImage screen = x11test::screen();
    const QImage onScreen = screen.copy(place.x, place.y, place.width, place.height).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    x11test::keep(screen, "lightdeck-splash.png");
    ASSERT_EQ(onScreen.size(), drawn.size());
    int same = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            same += onScreen.pixel(x, y) == drawn.pixel(x, y);
    EXPECT_GT(same, drawn.width() * drawn.height() * 9 / 10) << "the screen shows the splash as drawn";
}

// Before, the question whether to link old sets showed alone on an empty screen, the main window
// coming only after the answer: it was asked while the main window was being shown.
TEST(LightdeckFirstRunOnX11, TheFileTypeQuestionComesWithTheMainWindow)
{
    x11test::WindowManager windowManager;
    ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen";
    // No welcome page: it would start a browser.
    const firstquestion::Seen seen =
        firstquestion::meet("OVS", "^Lightdeck$", "^Orvandel Lightdeck", "Software\\Orvandel\\Lightdeck",
                            {{"firstLaunch", 0}, {"registryWarningNeeded", 1}}, "lightdeck-first-question.png");
    ASSERT_TRUE(seen.asked);
    EXPECT_TRUE(seen.withMainWindow);
}

// The program on a fresh account whose home folder has neither a desktop nor a documents folder:
// New set, and its proposal taken with Return, writes the set in the home folder, and Close set
// closes it; a new set named where no folder can be made (below a file) is reported, and neither
// it nor a folder for it is left. The exit then lists no set to reopen.
TEST(LightdeckFirstRunOnX11, TheFirstSetIsWrittenAndClosesAndOneThatCannotBeMadeIsNotKept)
{
    x11test::WindowManager windowManager;
    ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen";
    QTemporaryDir home, config, runtime;
    const std::string homeFolder = home.path().toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    environment.insert("XDG_DATA_HOME", home.path() + "/.local/share");
    environment.insert("ORVANDEL_CONFIG_DIR", config.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    {
        // A start after the first: no welcome page, example set or file-type question.
        platform::Registry registry((config.path() + "/registry.db").toStdString());
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Lightdeck", true));
        registry.writeValues({{"firstLaunch", 0}, {"registryWarningNeeded", 0}});
    }
    const std::string blocker = homeFolder + "/notes.txt";
    std::ofstream(blocker) << "a file where a folder would be";

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromStdString(testenv::programFolder()) + "OVS", {});
    const QString mainWindow = x11test::windowNamed("Orvandel Lightdeck");
    ASSERT_FALSE(mainWindow.isEmpty()) << program.readAllStandardError().toStdString();
    struct Ending {
        QProcess& program;
        ~Ending()
        {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(30000);
            }
        }
    } ending{program};
    const auto shownWindows = [&] {
        return xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())}).split('\n', Qt::SkipEmptyParts);
    };
    // The window the program shows besides its main window takes the keys, and goes.
    const auto answer = [&](const QStringList& keys, const char* screenshot) {
        const QString window = x11test::otherWindowOf(program.processId(), mainWindow, 60000);
        if (window.isEmpty())
            return false;
        xdotool({"windowactivate", "--sync", window});
        const bool focused = QTest::qWaitFor([&] { return xdotool({"getactivewindow"}) == window; }, 10000);
        if (!focused)
            return false;
        x11test::keep(x11test::screen(), screenshot);
        for (const QString& key : keys)
            xdotool(key.startsWith("type:") ? QStringList{"type", "--delay", "20", key.mid(5)} : QStringList{"key", key});
        return QTest::qWaitFor([&] { return !shownWindows().contains(window); }, 30000);
    };

    // The sets the program has open, as it publishes them for the other programs.
    const auto openFiles = [&] {
        platform::Registry registry((config.path() + "/registry.db").toStdString());
        return registry.openKey("Software\\Orvandel\\Lightdeck", false) ? registry.readString("filestatus", "") : "";
    };

    xdotool({"windowactivate", "--sync", mainWindow});
    xdotool({"key", "ctrl+n"});
    ASSERT_TRUE(answer({"Return"}, "lightdeck-new-set-dialog.png")) << "the new-set dialog takes its proposal";
    const std::string first = homeFolder + "/Set1/Set1.ovl";
    EXPECT_TRUE(QTest::qWaitFor([&] { return openFiles() == first; }, 30000)) << "open: " << openFiles();
    EXPECT_TRUE(fs::exists(first)) << "written in the home folder";
    x11test::keep(x11test::screen(), "lightdeck-first-set.png");

    xdotool({"windowactivate", "--sync", mainWindow});
    xdotool({"key", "ctrl+w"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return openFiles().empty(); }, 30000)) << "closed: " << openFiles();
    xdotool({"key", "ctrl+n"});
    ASSERT_TRUE(answer({"ctrl+a", "type:" + QString::fromStdString(blocker) + "/Fish", "Return"}, "lightdeck-new-set-dialog-2.png"));
    ASSERT_TRUE(answer({"Return"}, "lightdeck-set-not-made.png")) << "the set that cannot be made is reported";
    EXPECT_FALSE(fs::exists(blocker + "/Fish"));
    EXPECT_EQ(openFiles(), "") << "the set not made is not open";

    xdotool({"windowactivate", "--sync", mainWindow});
    xdotool({"key", "alt+F4"});
    const bool ended = program.waitForFinished(60000);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ended) << "the program closes";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    platform::Registry registry((config.path() + "/registry.db").toStdString());
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Lightdeck", false));
    EXPECT_EQ(registry.readString("lastFiles", "(none)"), "") << "the first set was closed; the other never opened";
    EXPECT_TRUE(fs::exists(first));
}

} // namespace
