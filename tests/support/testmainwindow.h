#pragma once
// The main-window services of a windowed program, for tests of the shared forms and the page
// objects: numbered language texts, a configuration text, a sound player and a count of
// help calls. Installs itself as the main window for its lifetime.

#include "mainwindowservices.h"
#include "ovsound.h"

#include <map>
#include <string>
#include <vector>

class TestMainWindow final : public MainWindowServices {
public:
    TestMainWindow();
    ~TestMainWindow() override;

    std::string messageText(int n) const override;
    const std::string& configText() const override { return config; }
    void HelpExecute() override;
    ovSound& soundPlayer() override { return player; }

    std::map<int, std::string> texts;
    std::string config;
    int helpCalls = 0;

private:
    ovSound player{false};
};
