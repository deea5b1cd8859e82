// Jobs for the engine: a preview of the page being edited, an output of the current set and a
// course, each left as the engine's first job before the engine is started.
#include "tmainform.h"

#include "colourtext.h"
#include "controlstyle.h"
#include "enginejobs.h"
#include "folders.h"
#include "handovertexts.h"
#include "paths.h"
#include "programfolder.h"
#include "settexts.h"
#include "stylefolder.h"
#include "tagescape.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"

#include <filesystem>
#include <string_view>

namespace {

constexpr int previewJob = 500;

// The output each named sender makes; other senders build the set's stored choice.
struct SenderChoice {
    std::string_view sender;
    int choice;
};
constexpr SenderChoice senderChoices[] = {
    {"CreateWebPagesMI", 1}, {"CreateBrastelPackMI", 4}, {"CreateScorm12MI", 3}, {"CreateBankMI", 0},
    {"CreateAppMI", 6},      {"CreatePackageMI", 7},     {"ExportWebPagesBtn", 1}, {"ExportBrastelBtn", 4},
    {"ExportBankBtn", 0},    {"ExportAppBtn", 6},
    // The set pop-up's "Make a zip package" makes what the File menu's zip package does.
    {"LstCreateZipMI", 7},
};

// Where the output copy of the read-only set at path is written: a folder of the user's data
// folder named after the set, made now, holding a set file of the set's name.
std::string readOnlySetCopy(const std::string& path)
{
    const std::string file = paths::fileName(path);
    const std::filesystem::path folder =
        platform::appDataFolder() / "Outputs of read-only sets" / paths::nativePath(paths::changeExtension(file, ""));
    std::error_code error; // a folder that cannot be made shows when the copy is written
    std::filesystem::create_directories(folder, error);
    return paths::storedPath(folder / paths::nativePath(file));
}

} // namespace

void TMainForm::PreviewQuestion()
{
    saveQuestion();
    if (model.currentSet < 0 || model.currentQuestion < 0)
        return;
    // The page keeps its own set while another set is current.
    const int slot = model.pageSet >= 0 ? model.pageSet : model.currentSet;
    if (model.currentQuestion >= static_cast<int>(model.pageRefs[slot].size()))
        return;
    const std::string page = testlistfile::resolveReference(model.pageRefs[slot][model.currentQuestion], model.setPaths[slot]);
    // A tag in the path would change the structure of the job.
    if (holdsTagMarker(page)) {
        showMessage(messageText(handovertexts::pathHoldsTagMarker) + crLf + page);
        return;
    }
    enginejobs::writeShortJob(model.registry, enginejobs::shortJob(previewJob, page));
    enginejobs::startEngine();
}

void TMainForm::CreateCall(QObject* sender)
{
    const int slot = model.currentSet;
    if (slot < 0)
        return;
    // A set that cannot be written where it is (a CD, a shared folder) is output from a copy in
    // the user's data folder: the set itself, and its counter, are left as they are.
    const bool readOnly = model.setCannotBeWritten(slot);
    std::string settings = model.setSettings[slot];
    const std::string name = sender ? sender->objectName().toStdString() : "";
    for (const SenderChoice& entry : senderChoices)
        if (entry.sender == name)
            settings = setTag(settings, "CreateChoice", std::to_string(entry.choice));
    if (!readOnly) {
        model.setSettings[slot] = settings;
        saveList(slot);
    }

    // The set's own control style names a folder only when it is a plain folder name.
    const std::string ownStyle = getTag(settings, "controlStyle");
    const std::string programFolder = platform::programFolder();
    const controlstyle::Choice style =
        controlstyle::chooseForPreview(isPlainName(ownStyle) ? ownStyle : "", model.masterStyleName,
                                       controlstyle::styleFolders(programFolder), programFolder);
    settings = setTag(settings, "controlStyleActual", style.actual.empty() ? "0" : style.actual);
    settings = setTag(settings, "ControlColour", style.colour);
    std::string setPath = model.setPaths[slot];
    if (readOnly) {
        setPath = readOnlySetCopy(setPath);
        if (const filebytes::WriteResult written = model.writeSetCopy(slot, settings, setPath); !written.ok) {
            showMessage(messageText(settexts::notWritten) + crLf + setPath + crLf + written.error);
            return;
        }
    } else {
        model.setSettings[slot] = settings;
        ++model.setModified[slot];
        saveList(slot);
    }

    // A tag in the path would change the structure of the job.
    if (holdsTagMarker(setPath)) {
        showMessage(messageText(handovertexts::pathHoldsTagMarker) + crLf + setPath);
        return;
    }
    enginejobs::writeShortJob(model.registry, setPath);
    enginejobs::startEngine();
}

void TMainForm::buildCourse(int kind)
{
    enginejobs::writeShortJob(model.registry, enginejobs::shortJob(kind, ""));
    enginejobs::startEngine();
}
