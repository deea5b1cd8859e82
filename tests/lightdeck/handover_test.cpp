// Two real simple set editors: a later start hands its set to the running one and ends at once;
// only the settings store and the runtime folder connect them.
#include "ovfile.h"
#include "registry.h"
#include "shellrequests.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LightdeckHandOverProcess : public testing::Test {
protected:
    void SetUp() override
    {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ORVANDEL_CONFIG_DIR", config.path());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("XDG_DATA_HOME", data.path());
        // A user who has started the program before: no welcome page, example set or question.
        platform::Registry registry = store();
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Lightdeck", true));
        registry.writeValues({{"firstLaunch", 0}, {"registryWarningNeeded", 0}});
        registry.closeKey();
    }

    void TearDown() override
    {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished(30000);
        }
    }

    static QString program() { return QString::fromStdString(testenv::programFolder()) + "OVS"; }

    // Starts the program and waits until it listens for later starts.
    bool startFirst()
    {
        first.setProcessEnvironment(environment);
        first.start(program(), {});
        const QString socket = runtime.path() + "/orvandel/ovLDAlreadyRunning.message";
        return QTest::qWaitFor([&] { return QFile::exists(socket) || first.state() == QProcess::NotRunning; }, 120000)
            && first.state() == QProcess::Running;
    }

    int startAgain(const QStringList& arguments)
    {
        QProcess second;
        second.setProcessEnvironment(environment);
        second.start(program(), arguments);
        if (!second.waitForFinished(120000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
    }

    // A set file in the documents folder.
    QString set(const QString& name)
    {
        const QString path = documents.path() + "/" + name;
        EXPECT_TRUE(saveOvFile("<ovTestList><version>2</version><TestName>" + name.toStdString() + "</TestName></ovTestList>",
                               path.toStdString()));
        return path;
    }

    platform::Registry store() { return platform::Registry(config.path().toStdString() + "/registry.db"); }

    std::string lightdeckValue(const char* name)
    {
        platform::Registry registry = store();
        return registry.openKey("Software\\Orvandel\\Lightdeck", false) ? registry.readString(name, "(none)") : "(no key)";
    }

    void writeQueue(const std::string& queue)
    {
        platform::Registry registry = store();
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Lightdeck", true));
        ASSERT_TRUE(registry.writeString("shellfile", queue));
    }

    static std::string request(int n, const QString& path)
    {
        const std::string tag = "file" + std::to_string(n);
        return "<" + tag + "><call>openShellCall</call><path>" + path.toStdString() + "</path></" + tag + ">";
    }

    QTemporaryDir config, runtime, data, documents;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess first;
};

// The running program lists every set it opens in its open-file list, in the order opened.
TEST_F(LightdeckHandOverProcess, LaterStartsHandTheirSetsOverInNumberOrderAndEnd)
{
    ASSERT_TRUE(startFirst()) << first.readAllStandardError().toStdString();
    const QString a = set("a.ovl"), b = set("b.ovl"), c = set("c.ovl"), d = set("d.ovl");
    // The broadcast returns once the running program has handled it, so its effect shows now.
    EXPECT_EQ(startAgain({"openShellCall", a}), 0);
    EXPECT_EQ(lightdeckValue("filestatus"), a.toStdString());
    EXPECT_EQ(lightdeckValue("shellfile"), "");

    writeQueue(request(1, b) + request(0, c));
    EXPECT_EQ(startAgain({"openShellCall", d}), 0); // queued as number 2
    EXPECT_EQ(lightdeckValue("filestatus"), (a + c + b + d).toStdString());
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(LightdeckHandOverProcess, WhatIsNeverOpened)
{
    ASSERT_TRUE(startFirst()) << first.readAllStandardError().toStdString();
    const QString late = set("late.ovl"), printed = set("printed.ovl"), marked = set("x<y.ovl");

    // Forty requests waiting (of sets that are gone): the next is written as 39 again.
    std::string waiting;
    for (int n = 0; n < shellrequests::capacity; ++n)
        waiting += request(n, documents.path() + "/gone" + QString::number(n) + ".ovl");
    writeQueue(waiting);
    EXPECT_EQ(startAgain({"openShellCall", late}), 0);
    EXPECT_EQ(startAgain({"printShellCall", printed}), 0);
    EXPECT_EQ(startAgain({"openShellCall", marked}), 0); // would break the queue: not written
    EXPECT_EQ(startAgain({"openShellCall"}), 0);          // only brings the program to the front
    EXPECT_EQ(lightdeckValue("filestatus"), "(none)");
    EXPECT_EQ(lightdeckValue("shellfile"), "");
    EXPECT_EQ(first.state(), QProcess::Running);
}

} // namespace
