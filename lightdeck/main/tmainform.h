#pragma once
// The simple set editor's main window (TMainForm): the tree of open sets, a set's settings or a
// page's editors beside it, and the state the rest of the program reads and writes (model).
// Its constructor shows the about box as the splash and sets the defaults; its first showing
// starts the run; it takes the sets that later starts of the program hand over.

#include "lightdeckforms.h"
#include "mainformcontrols.h"
#include "mainformmodel.h"
#include "mainwindowservices.h"
#include "ovsound.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QTreeWidgetItem;
namespace platform { class MessageListener; }

class TMainForm : public QMainWindow, public MainFormControls, public MainWindowServices {
    Q_OBJECT
public:
    static constexpr int clientWidth = 714, clientHeight = 454;

    // Builds the window, shows the about box as the splash and sets the defaults.
    explicit TMainForm(QWidget* owner = nullptr);
    ~TMainForm() override;

    // The services the shared forms use.
    std::string messageText(int n) const override;
    const std::string& configText() const override { return model.configText; }
    // This program has no help pages of its own yet: F1 does nothing.
    void HelpExecute() override {}
    ovSound& soundPlayer() override { return player; }

    // --- Start and close ---
    void startCall(); // the first showing: the start of the run
    void FormDestroy(); // stops hearing other starts

    // --- Hand-over from later starts ---
    // Another start asked for this window: it comes to the front, then takes the requests.
    void appMessageHook();
    // Takes the queued requests and opens the sets they name (sethandover.h).
    void receiveShellFiles();
    // Opens the set file at path. Until sets can be opened, the request is kept in openedLists
    // and the set is listed as open, so the editor leaves it alone.
    void openList(const std::string& path);
    std::vector<std::string> openedLists;

    // The test styles in MasterStyle, the master style's entry chosen (none when it is no style).
    void fillMasterStyle();

    // The about box, modally (the Help menu's About): a click shows the credits, the next closes it.
    void showAboutBox();

    MainFormModel model;
    LightdeckForms forms;
    // The root node of each set slot in TestTree.
    std::array<QTreeWidgetItem*, MainFormModel::setLimit> setRoots{};

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ovSound player{false};
    std::unique_ptr<platform::MessageListener> handOverListener;
    bool started = false;
};
