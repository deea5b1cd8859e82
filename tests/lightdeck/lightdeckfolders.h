#pragma once
// A program folder, settings store, data folder and runtime folder of the simple set editor's own
// for each test: the data folders the program reads are copied from the build's program folder
// (not the programs), reports are collected and pauses skipped. The model's tests use it alone,
// the window's through LightdeckFixture.

#include "programfolder.h"
#include "reporter.h"
#include "sleeper.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LightdeckFolders : public testing::Test {
protected:
    // The folders of the build's program folder that each test's program folder gets.
    static constexpr const char* copiedFolders[] = {"Languages", "Logos", "Settings", "Styles", "TemplatesSimple", "buttons", "cbuttons"};

    void SetUp() override
    {
        setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
        if (const char* shared = std::getenv("XDG_DATA_HOME"))
            sharedDataFolder = shared;
        setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
        for (const char* folder : copiedFolders)
            copyFolder(QString::fromStdString(testenv::programFolder()) + folder, program.path() + "/" + folder);
        platform::setProgramFolder(program.path().toStdString() + "/");
        platform::setReporter([this](std::string_view message) { reports.emplace_back(message); });
        platform::setSleeper([](int) {});
    }

    void TearDown() override
    {
        platform::setSleeper({});
        platform::setReporter({});
        platform::setProgramFolder(testenv::programFolder());
        if (sharedDataFolder)
            setenv("XDG_DATA_HOME", sharedDataFolder->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    // A path in the test's program folder.
    std::string programPath(std::string_view name) const { return program.path().toStdString() + "/" + std::string(name); }

    // Writes bytes as they are (no file envelope) to a path in the program folder.
    void writeProgramFile(std::string_view name, const QByteArray& bytes)
    {
        const QString path = QString::fromStdString(programPath(name));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void copyFolder(const QString& from, const QString& to)
    {
        testenv::copyFolder(from.toStdString(), to.toStdString());
    }

    QTemporaryDir config, runtime, data, program, documents;
    std::optional<std::string> sharedDataFolder;
    std::vector<std::string> reports;
};
