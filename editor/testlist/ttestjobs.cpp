// The test list window's jobs for the engine: the lists are made ready and saved, the job is left
// in the settings store, and the engine is started; the editor learns nothing of the result.
#include "ttest.h"

#include "controlstyle.h"
#include "enginejobs.h"
#include "exportchoicecalls.h"
#include "messageboxes.h"
#include "paths.h"
#include "programfolder.h"
#include "registry.h"
#include "tagtext.h"
#include "testlisthost.h"
#include "testlisttexts.h"
#include "textoperations.h"

#include <QAction>
#include <QPushButton>

namespace {

// Prepares work for the engine and starts it. The buttons and menu items lead to CreateOutput,
// which checks the current list, offers to save its open pages, writes the kind and the control
// style into the settings of the lists to be made, saves those lists and leaves their paths in the
// registry. PreviewFile and RunEngineJob leave a short job there instead, made of a number and a
// page path. In each case the engine is started only if writing the job succeeded.
enum JobsText {
    saveListFirst = 323,
    listReadOnly = 332,
    fileNotFound = 342,
    saveOpenPagesBeforeOutput = 398,
    noList = 477,
    saveOpenPagesFirst = 492,
    pageNotSavedBeforePreview = 511,
};

// Kind 6 is left out although CreateOutput accepts it unchanged. So 6, like 0, gets the general
// question about unsaved pages, and a run over all lists does not copy it into the first list.
bool takesListKind(int kind)
{
    return (kind >= 1 && kind <= 5) || kind == 7 || kind == 8;
}

} // namespace

void TTest::connectJobCommands()
{
    connect(CreateButton, &QPushButton::clicked, this, [this] { CreateClick(CreateButton); });
    // The action is captured by value because CreateClick compares its address with TICrtAll to
    // tell one list from all lists.
    for (QAction* item : {TICrtMi, TICrtAll, LIPCreateAsMI})
        connect(item, &QAction::triggered, this, [this, item] { CreateClick(item); });
    connect(TIZipMI, &QAction::triggered, this, [this] { ZipTest(false); });
    connect(TIZipAllMi, &QAction::triggered, this, [this] { ZipTest(true); });
    connect(ExportTV4, &QAction::triggered, this, &TTest::Exportv4Test);
    connect(PrintApprovalReportMI, &QAction::triggered, this, &TTest::PrintApprovalReport);
}

void TTest::CreateClick(QObject* sender)
{
    constexpr int cancelled = 2;
    const bool allLists = sender == TICrtAll;
    // CreateOutput checks and marks the current list, so a run over all lists starts by making the
    // first one current.
    if (allLists && !listSlots.empty()) {
        selectList(0);
        showCurrentList();
    }
    ExportChoiceCalls* window = host->exportChoice();
    // Without the window there is no kind to take, so the click ends here. CreateOutput itself can
    // do without the window, as its kind may come from ZipTest or Exportv4Test.
    if (!window || window->askExportChoice() == cancelled)
        return;
    CreateOutput(window->chosenKind(), allLists);
}

void TTest::ZipTest(bool allLists)
{
    CreateOutput(7, allLists);
}

void TTest::Exportv4Test()
{
    CreateOutput(8, false);
}

// False means the job must stop: no current list, or Cancel. Yes saves the pages named and goes
// on, No goes on with the files as they are on disk.
bool TTest::checkOpenPagesSaved(int message)
{
    if (currentList < 0)
        return false;
    std::string names;
    std::vector<std::string> unsaved;
    // The first reference without a page path ends the walk, so references after it are not looked
    // at.
    for (const std::string& reference : listSlots[static_cast<std::size_t>(currentList)].list.references) {
        const std::string page = getTag(reference, "ovFileAbs");
        if (page.empty())
            break;
        if (!host->pageHasUnsavedChanges(page))
            continue;
        const std::string name = paths::fileName(page);
        // "intro.ovq" is listed as "intro"; a name without ".ovq" is listed whole, since substr
        // then runs to the end.
        names += name.substr(0, name.find(".ovq")) + crLf;
        unsaved.push_back(page);
    }
    if (names.size() > 1) {
        const int chosen = answer(text(message) + crLf + crLf + names, MessageBoxes::modeYesNoCancel, 1);
        if (chosen == MessageBoxes::resultCancel)
            return false;
        if (chosen == MessageBoxes::resultYes)
            for (const std::string& page : unsaved)
                host->savePage(page);
    }
    return true;
}

void TTest::CreateOutput(int kind, bool allLists)
{
    if (currentList < 0) {
        showMessage(text(noList));
        return;
    }
    ListSlot& current = listSlots[static_cast<std::size_t>(currentList)];
    if (current.listPath.empty()) {
        showMessage(text(saveListFirst));
        return;
    }
    if (readOnly) {
        showMessage(text(listReadOnly));
        return;
    }
    ExportChoiceCalls* window = host->exportChoice();
    if (window)
        window->setExportChoice(kind);
    if (!takesListKind(kind) && kind != 6) {
        kind = 0; // any other kind is made a question bank
        if (window)
            window->setExportChoice(kind);
    }
    // Asked before any settings text is changed, so Cancel leaves the lists as they were.
    if (!checkOpenPagesSaved(takesListKind(kind) ? saveOpenPagesBeforeOutput : saveOpenPagesFirst))
        return;
    const std::string choice = std::to_string(kind);
    current.list.settingsText = setTag(current.list.settingsText, "CreateChoice", choice);
    // The engine runs every queued list as the kind of the first one.
    if (allLists && takesListKind(kind))
        listSlots.front().list.settingsText = setTag(listSlots.front().list.settingsText, "CreateChoice", choice);

    std::vector<int> made;
    if (allLists) {
        // The walk stops at the first list without a file instead of passing over it: with files
        // in slots 0, 1 and 3 only, slots 0 and 1 are made.
        for (int slot = 0; slot < static_cast<int>(listSlots.size()) && !listSlots[static_cast<std::size_t>(slot)].listPath.empty(); ++slot)
            made.push_back(slot);
    } else {
        made.push_back(currentList);
    }
    const std::vector<std::string> styles =
        controlstyle::entries(platform::programFolder(), text(controlStyleFromTestStyle));
    for (const int slot : made) {
        std::string& settings = listSlots[static_cast<std::size_t>(slot)].list.settingsText;
        std::string testStyle = getTag(settings, "TestStyle");
        // A stored "0" stands for the master style. Only the local copy gets its name; the
        // TestStyle tag keeps the "0".
        if (testStyle == "0")
            testStyle = host->masterStyleName();
        const controlstyle::Choice style =
            controlstyle::choose(getTag(settings, "controlStyle"), testStyle, styles, platform::programFolder());
        // The outcome goes under tags of its own, so the author's choice in controlStyle stays and
        // is resolved afresh at the next run.
        settings = setTag(settings, "controlStyleActual", style.actual);
        settings = setTag(settings, "ControlColour", style.colour);
        // The engine builds from the file: a list not written would be built as it was before.
        if (!WriteTestList(slot))
            return;
    }

    enginejobs::Job job;
    job.first = listSlots[static_cast<std::size_t>(made.front())].listPath;
    for (std::size_t i = 1; i < made.size(); ++i)
        job.further.push_back(listSlots[static_cast<std::size_t>(made[i])].listPath);
    job.expertReview = window && window->expertReviewWanted();
    platform::Registry registry;
    if (enginejobs::write(registry, job))
        enginejobs::startEngine();
}

void TTest::PreviewFile(const std::string& page)
{
    if (!paths::isExistingFile(page)) {
        showMessage(text(fileNotFound));
        return;
    }
    if (!usablePath(page))
        return;
    platform::Registry registry;
    if (enginejobs::writeShortJob(registry, enginejobs::shortJob(600, page)))
        enginejobs::startEngine();
}

void TTest::RunEngineJob(int kind)
{
    std::string file;
    // Kinds up to 102 go out with an empty file name; from 103 on the job needs the active page,
    // and without one nothing happens.
    if (kind > 102) {
        const std::optional<std::string> active = host->activePageFile();
        if (!active)
            return;
        file = *active;
        if (!paths::isExistingFile(file)) {
            showMessage(text(fileNotFound));
            return;
        }
        if (!usablePath(file))
            return;
        if (host->pageHasUnsavedChanges(file)) {
            const int chosen = answer(text(pageNotSavedBeforePreview), MessageBoxes::modeYesNoCancel, 1);
            if (chosen == MessageBoxes::resultCancel)
                return;
            if (chosen == MessageBoxes::resultYes)
                host->savePage(file);
        }
    }
    platform::Registry registry;
    if (enginejobs::writeShortJob(registry, enginejobs::shortJob(kind, file)))
        enginejobs::startEngine();
}
