// The engine as a program: a test build whose drivers only record, started offscreen the way the
// editor starts it after writing its jobs into the settings store. It must take the jobs in
// order, run each as the first job's kind, leave the job values empty and end by itself.
#include "enginekeys.h"
#include "ovfile.h"
#include "registry.h"
#include "testenvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class EngineProgram : public testing::Test {
protected:
    void SetUp() override
    {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ORVANDEL_CONFIG_DIR", config.path());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("ORVANDEL_ENGINE_LOG", logPath());
        environment.insert("ORVANDEL_ENGINE_PROGRAM_FOLDER", QString::fromStdString(testenv::programFolder()));
    }

    QString logPath() const { return lists.path() + "/engine.log"; }

    platform::Registry store() { return platform::Registry(config.path().toStdString() + "/registry.db"); }

    void writeJobs(const std::vector<std::pair<std::string, std::string>>& values)
    {
        platform::Registry registry = store();
        ASSERT_TRUE(registry.openKey(enginekeys::engine, true));
        for (const auto& [name, value] : values)
            registry.writeString(name, value);
        registry.writeInteger("expertreview", 1);
    }

    std::string list(const char* name, int kind)
    {
        const std::string path = lists.path().toStdString() + "/" + name;
        EXPECT_TRUE(saveOvFile("<ovTestList> <CreateChoice>" + std::to_string(kind) + "</CreateChoice> </ovTestList>", path));
        return path;
    }

    // Runs the engine to its end; the log lines it wrote.
    std::vector<std::string> runEngine()
    {
        QProcess engine;
        engine.setProcessEnvironment(environment);
        engine.start(QStringLiteral(ORVANDEL_RECORDING_ENGINE), {});
        EXPECT_TRUE(engine.waitForFinished(120000)) << "the engine did not end by itself";
        EXPECT_EQ(engine.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(engine.exitCode(), 0) << engine.readAllStandardError().toStdString();
        std::vector<std::string> lines;
        QFile log(logPath());
        if (log.open(QIODevice::ReadOnly))
            for (const QByteArray& line : log.readAll().split('\n'))
                if (!line.isEmpty())
                    lines.push_back(line.toStdString());
        return lines;
    }

    QTemporaryDir config, runtime, lists;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(EngineProgram, RunsTheQueuedListsInOrderAsTheFirstListsKindAndEnds)
{
    const std::string a = list("a.ovl", 0), b = list("b.ovl", 1), c = list("c.ovl", 7);
    writeJobs({{"processfile", a}, {"processfile1", b}, {"processfile2", c}, {"processfile4", "/not/reached.ovl"},
               {"processfile3", ""}});

    EXPECT_EQ(runEngine(), (std::vector<std::string>{"run makeBank 5 kind 0 " + a, "run makeBank 5 kind 0 " + b,
                                                     "run makeBank 5 kind 0 " + c}));

    platform::Registry registry = store();
    ASSERT_TRUE(registry.openKey(enginekeys::engine, false));
    for (const char* name : {"processfile", "processfile1", "processfile2", "processfile3"})
        EXPECT_EQ(registry.readString(name), "") << name;
    EXPECT_FALSE(registry.valueExists("processfile0"));
    EXPECT_EQ(registry.readString("processfile4"), "/not/reached.ovl"); // behind the empty value
    EXPECT_EQ(registry.readInteger("expertreview"), 0);
    registry.closeKey();
    ASSERT_TRUE(registry.openKey(enginekeys::engineVersion, false));
    EXPECT_FALSE(registry.readString("", "").empty());

    // A second start finds nothing to do, says so, and ends.
    QFile::remove(logPath());
    EXPECT_EQ(runEngine(), std::vector<std::string>{"message No file to process. File called: "});
}

TEST_F(EngineProgram, WithoutItsLanguageFileItEndsAfterTheFixedMessage)
{
    QTemporaryDir emptyProgramFolder;
    environment.insert("ORVANDEL_ENGINE_PROGRAM_FOLDER", emptyProgramFolder.path());
    writeJobs({{"processfile", list("a.ovl", 0)}});
    EXPECT_EQ(runEngine(), std::vector<std::string>{"message Cannot find language file."});
}

} // namespace
