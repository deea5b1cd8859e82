// Two real editor processes: the second start hands its file to the first and ends at once;
// the first one opens it. Only the settings store and the runtime folder connect them.
#include "ovfile.h"
#include "registry.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class HandOverProcessTest : public testing::Test {
protected:
    void SetUp() override
    {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ORVANDEL_CONFIG_DIR", config.path());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        // The page type set up, so the editor's once-only warning about it does not hold the start.
        platform::Registry registry((config.path() + "/registry.db").toStdString());
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        ASSERT_TRUE(registry.openKey(".ovq", true));
        registry.writeString("", "Orvandel.datafile");
        ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><xSize>640</xSize><ySize>434</ySize></qSettings></ovQuestion>",
                               (documents.path() + "/handed.ovq").toStdString()));
    }

    void TearDown() override
    {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished(30000);
        }
    }

    QString editor() const { return QString::fromStdString(testenv::programFolder()) + "OVE"; }

    // Starts an editor and waits until it listens for other starts.
    bool startFirst()
    {
        first.setProcessEnvironment(environment);
        first.start(editor(), {});
        const QString socket = runtime.path() + "/orvandel/ovEditorAlreadyRunning.message";
        return QTest::qWaitFor([&] { return QFile::exists(socket) || first.state() == QProcess::NotRunning; }, 120000)
            && first.state() == QProcess::Running;
    }

    int runSecond(const QStringList& arguments)
    {
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(editor(), arguments);
        if (!second.waitForFinished(120000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
    }

    std::string editorValue(const char* name)
    {
        platform::Registry registry(config.path().toStdString() + "/registry.db");
        if (!registry.openKey("Software\\Orvandel\\Editor", false))
            return "(no key)";
        return registry.readString(name, "(none)");
    }

    QTemporaryDir config, runtime, documents;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess first;
};

TEST_F(HandOverProcessTest, TheSecondStartHandsItsPageToTheFirstAndEnds)
{
    ASSERT_TRUE(startFirst()) << first.readAllStandardError().toStdString();
    const QString path = documents.path() + "/handed.ovq";
    // The broadcast returns once the first editor has handled it, so its effect is visible now.
    EXPECT_EQ(runSecond({"openShellCall", path}), 0);
    EXPECT_NE(editorValue("filestatus").find(path.toStdString()), std::string::npos);
    EXPECT_EQ(editorValue("shellfile"), "");
    EXPECT_EQ(first.state(), QProcess::Running);

    // A start without a file only brings the running editor to the front.
    EXPECT_EQ(runSecond({}), 0);
    EXPECT_EQ(editorValue("shellfile"), "");
}

} // namespace
