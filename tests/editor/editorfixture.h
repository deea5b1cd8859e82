#pragma once
// A program folder, settings store and runtime folder of the editor's own for each test, with
// the message boxes answered by the test and reports collected.

#include "applicationend.h"
#include "dialogcomponent.h"
#include "messageboxes.h"
#include "modaldialogs.h"
#include "programfolder.h"
#include "registry.h"
#include "reporter.h"
#include "testenvironment.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class AnsweredMessageBoxes final : public MessageBoxes {
public:
    AnsweredMessageBoxes() { setMessageBoxes(this); }
    ~AnsweredMessageBoxes() override { setMessageBoxes(nullptr); }
    std::vector<std::string> shown;  // the texts
    std::vector<std::string> titles; // the title of each
    int answer = resultOk;

protected:
    int show(const std::string& title, const std::string& text, int, int) override
    {
        titles.push_back(title);
        shown.push_back(text);
        return answer;
    }
};

// Modal forms (the template chooser, the about box) answered by answerModal; every file dialog by
// saveAs ("" cancels).
class AnsweredDialogs final : public ModalDialogs {
public:
    AnsweredDialogs()
    {
        setModalDialogs(this);
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            dialog.fileName = QString::fromStdString(saveAs);
            return !saveAs.empty();
        });
    }
    ~AnsweredDialogs() override
    {
        DialogComponent::setExecuteHook({});
        setModalDialogs(nullptr);
    }
    int showModal(QDialog& form) override
    {
        answerModal(form);
        return form.result();
    }
    std::string saveAs;
    std::function<void(QDialog&)> answerModal = [](QDialog&) {};
};

class EditorFixture : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
        // The per-user data (list sets among it) of one test never reaches the next.
        if (const char* shared = std::getenv("XDG_DATA_HOME"))
            sharedDataFolder = shared;
        else
            sharedDataFolder.reset();
        setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
        testenv::copyFolder(testenv::programFolder(), program.path().toStdString(), {"OVE"});
        platform::setProgramFolder(program.path().toStdString());
        applicationend::reset();
        platform::setReporter([this](std::string_view message) { reports.emplace_back(message); });
        registerPageType();
    }

    // As the suite's set-up leaves it, so the editor's once-only warning about it stays away.
    static void registerPageType()
    {
        platform::Registry registry;
        registry.setRoot(platform::RegistryRoot::ClassesRoot);
        ASSERT_TRUE(registry.openKey(".ovq", true));
        registry.writeString("", "Orvandel.datafile");
    }

    void TearDown() override
    {
        platform::setReporter({});
        platform::setProgramFolder(testenv::programFolder());
        applicationend::reset();
        if (sharedDataFolder)
            setenv("XDG_DATA_HOME", sharedDataFolder->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    std::string programPath(const char* name) const { return (program.path() + "/" + name).toStdString(); }

    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir config, runtime, data, program, documents;
    std::optional<std::string> sharedDataFolder;
    AnsweredMessageBoxes boxes;
    std::vector<std::string> reports;
};
