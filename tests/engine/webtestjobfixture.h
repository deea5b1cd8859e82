#pragma once
// The web output jobs run by the engine's main form (EngineFixture) with a private runtime folder
// of their own, every message answered from answers, the SCORM details answered OK (unless the
// test cancels them) and programs recorded, not started.

#include "enginefixture.h"

#include "modaldialogs.h"
#include "outputfolder.h"
#include "recordinglauncher.h"
#include "scopedenvironment.h"
#include "tscorm.h"

#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

class WebTestJobFixture : public EngineFixture, public ModalDialogs {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        environment.set("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().toStdString());
        answerFromAnswers();
        setModalDialogs(this);
    }

    void TearDown() override
    {
        setModalDialogs(nullptr);
        DialogComponent::setExecuteHook({});
        EngineFixture::TearDown();
    }

    // The SCORM details dialog: OK unless the test cancels it.
    int showModal(QDialog& shown) override
    {
        ++scormAsked;
        if (cancelScorm)
            return QDialog::Rejected;
        static_cast<TScorm&>(shown).ScOKClick();
        return shown.result();
    }

    std::string text(int n) const { return form->messageText(n); }

    // What the question whether a copy may go lists as going, one entry a line after the count.
    std::vector<std::string> listedIn(const std::string& question) const
    {
        std::vector<std::string> lines;
        std::istringstream shown(question.substr(question.find(text(outputfolder::replacedCountText))));
        std::string line;
        std::getline(shown, line);
        while (std::getline(shown, line))
            lines.push_back(line);
        return lines;
    }

    QTemporaryDir runtime;
    testenv::ScopedEnvironment environment;
    testenv::RecordingLauncher launcher;
    int scormAsked = 0;
    bool cancelScorm = false;
};
