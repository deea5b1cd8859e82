/*
 * Stands in for the exam window by turning the calls that act on it into text lines in one list,
 * which a test compares with what it expects. The answers the client gets back come from public
 * fields the test sets beforehand, so no real window is needed. Reading the phase or the content
 * records adds no line.
 */
#pragma once
// The exam window as the server client sees it, for tests: every call recorded as one line, in
// order, with the state a test gives it.

#include "serverclientwindow.h"

#include <utility>
#include <string>
#include <vector>

class RecordingServerWindow final : public ServerClientWindow {
public:
    RunPhase phase() const override { return state; }
    // The one call that changes the state: later calls of phase() return resultsShown until a test
    // sets it again.
    void resultsKept() override
    {
        record("resultsKept");
        state = RunPhase::resultsShown;
    }
    // Hands out the field itself, so the reference sees later changes to it and must not outlive
    // this object.
    const std::vector<std::string>& contentRecords() const override { return records; }
    void resetTest() override { record("resetTest"); }
    // The line is added whether or not the bank opens; with opensBanks false the client sees a
    // failed opening.
    bool openBank(const std::string& path) override
    {
        record("openBank " + path);
        return opensBanks;
    }
    void reenableStart() override { record("reenableStart"); }
    void buildServerMenus(const std::string& list) override { record("buildServerMenus " + list); }
    void removeServerMenus() override { record("removeServerMenus"); }
    void showServerPage(const std::string& selector) override { record("showServerPage " + selector); }
    void freeServerPage() override { record("freeServerPage"); }
    bool enableGoBack(bool on) override
    {
        record(on ? "enableGoBack true" : "enableGoBack false");
        return true;
    }
    void setCaption(const std::string& caption) override { record("caption " + caption); }
    void setConnectCaption(const std::string& caption) override { record("ConnectMI caption " + caption); }
    // Hiding Reopen, for example, gives "hide Reopen".
    void showCommand(Command command, bool shown) override { record((shown ? "show " : "hide ") + name(command)); }
    void enableCommand(Command command, bool enabled) override
    {
        record((enabled ? "enable " : "disable ") + name(command));
    }
    void closeWindow() override { record("closeWindow"); }

    // The calls since the last take, and none kept.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    RunPhase state = RunPhase::idle;
    bool opensBanks = true;
    std::vector<std::string> records;
    std::vector<std::string> calls;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }

    static std::string name(Command command)
    {
        switch (command) {
        case Command::ConnectMI:
            return "ConnectMI";
        case Command::ContentsMI:
            return "ContentsMI";
        case Command::SaveResults1:
            return "SaveResults1";
        case Command::FileOpenItem:
            return "FileOpenItem";
        case Command::Reopen:
            return "Reopen";
        case Command::OpenBankButton:
            return "OpenBankButton";
        case Command::ConnectToServerButton:
            return "ConnectToServerButton";
        }
        // Reached by a command that has no case above, which then shows up in the list as "show ?"
        // or "disable ?".
        return "?";
    }
};
