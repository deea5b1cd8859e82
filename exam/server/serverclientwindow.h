#pragma once
// What the server client reads, calls and switches in the exam window, under the window's own
// names. The exam window implements it; tests record the calls.

#include "runphase.h"

#include <string>
#include <vector>

class ServerClientWindow {
public:
    // The window's menu items and buttons that a session shows, hides, enables and disables.
    enum class Command { ConnectMI, ContentsMI, SaveResults1, FileOpenItem, Reopen, OpenBankButton, ConnectToServerButton };

    virtual ~ServerClientWindow() = default;

    // The phase of the test run.
    virtual RunPhase phase() const = 0;
    // The finished results went to the server: the run's results count as kept.
    virtual void resultsKept() = 0;
    // The server's content records, in name order.
    virtual const std::vector<std::string>& contentRecords() const = 0;

    // The session ended the run: back to idle, its time limits reset and its results views freed;
    // a finished result not yet kept, which nobody was asked about, stays.
    virtual void resetTest() = 0;
    // Opens a bank that came from the server; false when no test got under way from it.
    virtual bool openBank(const std::string& path) = 0;
    // A start asked for ended without a test: the content's Start button takes clicks again.
    virtual void reenableStart() = 0;

    virtual void buildServerMenus(const std::string& contentRecordList) = 0;
    virtual void removeServerMenus() = 0;
    // "" the home page, "Course" + id, "ServerMenu" + id, or an id.
    virtual void showServerPage(const std::string& selector) = 0;
    virtual void freeServerPage() = 0;
    // False when there is no Go Back item.
    virtual bool enableGoBack(bool on) = 0;

    // The window's caption, shown as it stands (plain text), and the Connect menu item's (both
    // 8-bit texts).
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setConnectCaption(const std::string& caption) = 0;
    virtual void showCommand(Command command, bool shown) = 0;
    virtual void enableCommand(Command command, bool enabled) = 0;
    // Closes the window (and so ends the program).
    virtual void closeWindow() = 0;
};
