#pragma once
// What the exam program's tests on a real X server share: a user of their own (a settings store
// and a runtime folder, the bank file type registered so that a start without a file asks
// nothing), the exam program's processes started as that user and stopped at the end, and the
// question pages they take.

#include "registry.h"
#include "testenvironment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace x11test {

class ExamUser {
public:
    ExamUser()
    {
        platform::Registry registry(config.path().toStdString() + "/registry.db");
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        EXPECT_TRUE(registry.openKey(".ovb", true));
        registry.writeString("", "Orvandel.bank");
    }
    ~ExamUser()
    {
        for (const auto& program : started)
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(30000);
            }
    }
    ExamUser(const ExamUser&) = delete;
    ExamUser& operator=(const ExamUser&) = delete;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ORVANDEL_CONFIG_DIR", config.path());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        return environment;
    }

    // Starts the exam program (or another program file, such as a standalone test program) as
    // this user; it is stopped when the user goes, if it still runs.
    QProcess& start(const QStringList& arguments, const QString& file = examProgram())
    {
        started.push_back(std::make_unique<QProcess>());
        QProcess& program = *started.back();
        program.setProcessEnvironment(environment());
        program.start(file, arguments);
        return program;
    }

    // Where the exam program extracts a bank's media.
    std::string mediaFolder() const { return runtime.path().toStdString() + "/orvandel/res376ov/"; }

    static QString examProgram() { return QString::fromStdString(testenv::programFolder()) + "OVX"; }

private:
    QTemporaryDir config, runtime;
    std::vector<std::unique_ptr<QProcess>> started;
};

// A question page of 640 by 433 pixels (the window's idle size) with words at (40, 40) and then
// the other objects given.
inline std::string questionPage(const std::string& words, const std::string& objects = "", const std::string& settings = "")
{
    return "<ovQuestion><xSize>640</xSize><ySize>433</ySize><qSettings><bgColour>clWhite</bgColour>" + settings
        + "</qSettings>\r\n<ovText><id>T1</id><feedback>0</feedback><ovString>" + words + "</ovString><textLeft>40"
          "</textLeft><textTop>40</textTop><textWidth>500</textWidth><textHeight>40</textHeight></ovText>\r\n"
        + objects + "<exeBase>/opt/orvandel/buttons/</exeBase></ovQuestion>";
}

// An answer field at (40, 120), 200 wide, whose answer is Jupiter.
inline const std::string jupiterField =
    "<ovField><id>F1</id><FieldLeft>40</FieldLeft><FieldTop>120</FieldTop><FieldWidth>200</FieldWidth>"
    "<FieldHeight>24</FieldHeight><FieldEditType>0</FieldEditType><fAnswers><fa0>Jupiter</fa0><ft0>1</ft0>"
    "</fAnswers></ovField>\r\n";

} // namespace x11test
