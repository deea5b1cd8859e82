// A question preview from end to end: the job that the simple set editor leaves in the settings
// store makes the engine (runengine) build the one-page bank in the private runtime folder, and
// the exam program (openbank, started through the launch file as the exam program beside the
// engine) opens it offscreen. From a fresh settings store, as on a machine where the exam program
// never ran, no master style picked: no warning about the exam program, and the default style.
#include "enginejobs.h"
#include "registry.h"
#include "testenvironment.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(QuestionPreview, TheEngineBuildsTheOnePageBankAndTheExamProgramOpensIt)
{
    const QTemporaryDir base;
    const std::string folder = base.path().toStdString() + "/";
    for (const char* user : {"config", "runtime", "output"})
        fs::create_directories(folder + user);
    fs::copy(testenv::programFolder() + "Samples", folder + "pages", fs::copy_options::recursive);
    {
        platform::Registry registry(folder + "config/registry.db");
        ASSERT_TRUE(enginejobs::writeShortJob(registry, enginejobs::shortJob(500, folder + "pages/Planets.ovq")));
    }
    const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS");
    const std::string screenshot = (keep ? std::string(keep) : folder + "output") + "/previewbank.png";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ORVANDEL_CONFIG_DIR", QString::fromStdString(folder + "config"));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(folder + "runtime"));
    environment.insert("OPENBANK_SCREENSHOT", QString::fromStdString(screenshot));
    const std::string suppressions = testenv::testsFolder() + "exam/lsan.supp";
    environment.insert("LSAN_OPTIONS", QString::fromStdString("suppressions=" + suppressions));
    QProcess engine;
    engine.setProcessEnvironment(environment);
    engine.setProcessChannelMode(QProcess::MergedChannels);
    const std::string tools = testenv::programFolder() + "../tools/";
    engine.start(QString::fromStdString(tools + "runengine"),
                 {"--output", QString::fromStdString(folder + "output"), "--exam",
                  QString::fromStdString(tools + "openbank")});
    ASSERT_TRUE(engine.waitForFinished(300000));
    const std::string printed = engine.readAll().toStdString();
    EXPECT_EQ(engine.exitCode(), 0) << printed;

    const std::string bank = folder + "runtime/orvandel/ovLightdeck/singleq.ovb";
    EXPECT_TRUE(fs::is_regular_file(bank)) << printed;
    EXPECT_NE(printed.find("The exam program opened " + bank), std::string::npos) << printed;
    EXPECT_NE(printed.find("Question pages: 1"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Saved as"), std::string::npos) << "a question preview asks for no file";
    EXPECT_EQ(printed.find("too old"), std::string::npos) << printed;
    EXPECT_FALSE(fs::exists(folder + "runtime/orvandel/OVX.txt")) << "the exam program took the launch file";
    const QImage shown(QString::fromStdString(screenshot));
    EXPECT_GT(shown.width(), 300) << printed;
    EXPECT_GT(shown.height(), 200);
}

} // namespace
