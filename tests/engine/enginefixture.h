#pragma once
// An engine run in the test process: its own settings store, the build's program folder (or
// another), every message answered and noted, every driver run noted.

#include "applicationend.h"
#include "dialogcomponent.h"
#include "enginekeys.h"
#include "engineprogram.h"
#include "programfolder.h"
#include "recordingdrivers.h"
#include "registry.h"
#include "testenvironment.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class EngineFixture : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
        applicationend::reset();
        TovDlg::setModalHook([this](TovDlg& dialog) { notes.push_back("message " + dialog.ovMessage->text().toStdString()); });
    }

    void TearDown() override
    {
        form.reset();
        DialogComponent::setExecuteHook({});
        TovDlg::setModalHook({});
        platform::setProgramFolder(testenv::programFolder());
        applicationend::reset();
    }

    // Writes string values of the engine's key (or another key) before the engine starts.
    void writeValue(const char* name, const std::string& value, const char* key = enginekeys::engine)
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey(key, true));
        registry.writeString(name, value);
    }

    std::optional<std::string> readValue(const char* key, const char* name)
    {
        platform::Registry registry;
        if (!registry.openKey(key, false))
            return std::nullopt;
        return registry.readString(name);
    }

    // Every message is noted by its text (a memo's when it shows one); a question is answered
    // from answers, Yes when none is left.
    void answerFromAnswers()
    {
        TovDlg::setModalHook([this](TovDlg& dialog) {
            notes.push_back(dialog.shownText().toStdString());
            const bool yes = answers.empty() || answers.front();
            if (!answers.empty())
                answers.pop_front();
            dialog.ModalCall(!dialog.DlgYes->isVisible() ? dialog.DlgOK : yes ? dialog.DlgYes : dialog.DlgNo);
        });
    }

    // Every file dialog is noted (its proposed name in proposed, its folder in askedFolders, whether
    // it asks before replacing a file) and answered with saveAs; an empty saveAs cancels it.
    void answerDialogsWithSaveAs()
    {
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            proposed.push_back(dialog.fileName.toStdString());
            askedFolders.push_back(dialog.initialDir.toStdString());
            confirmsOverwrite = dialog.confirmOverwrite;
            if (saveAs.empty())
                return false;
            dialog.fileName = QString::fromStdString(saveAs);
            return true;
        });
    }

    // Leaves lists in the settings store as the editor does (the first job, then the queued ones)
    // and runs the engine with its own drivers to the end of the run.
    TMainForm& runLists(const std::vector<std::string>& lists)
    {
        writeValue("processfile", lists.at(0));
        for (std::size_t k = 1; k < lists.size(); ++k)
            writeValue(("processfile" + std::to_string(k)).c_str(), lists[k]);
        form = std::make_unique<TMainForm>(standardDrivers());
        form->startCall();
        return *form;
    }

    // The names of the entries of a folder, sorted.
    static std::vector<std::string> namesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TMainForm& start()
    {
        form = std::make_unique<TMainForm>(recordingDrivers([this](const std::string& line) { notes.push_back(line); }));
        return *form;
    }

    // Starts the engine and runs its first showing.
    TMainForm& run()
    {
        start().startCall();
        return *form;
    }

    QTemporaryDir config;
    std::vector<std::string> notes;
    std::deque<bool> answers;
    std::string saveAs;
    std::vector<std::string> proposed, askedFolders;
    bool confirmsOverwrite = false;
    std::unique_ptr<TMainForm> form;
};
