#include "examstart.h"

#include "enginekeys.h"
#include "examlaunchfile.h"
#include "integertext.h"
#include "languagechoice.h"
#include "launcher.h"
#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"
#include "standaloneprogram.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"

namespace examstart {
namespace {

constexpr int examNotStarted = 1187;
constexpr int noUsableExamProgram = 1142;
constexpr const char* examProgramName = "OVX";

int examMajorVersion(TMainForm& engine)
{
    std::string version;
    if (engine.registry.openKey(enginekeys::examVersion, true)) {
        version = engine.registry.readString("").value_or("");
        engine.registry.closeKey();
    }
    return readInt32(version.substr(0, version.find('.'))).value_or(0);
}

bool isBeside(const std::string& program)
{
    return paths::samePath(program, paths::join(platform::programFolder(), examProgramName));
}

void showNotStarted(TMainForm& engine, const std::string& details)
{
    engine.showJobEnd(engine.messageText(examNotStarted) + crLf + details, JobEnd::failed);
}

} // namespace

bool isUsable(TMainForm& engine)
{
    if (!paths::isExistingFile(engine.examProgramPath))
        return false;
    // The exam program beside the engine came with it; another is judged by the version it
    // recorded at its last start.
    return isBeside(engine.examProgramPath) || examMajorVersion(engine) >= firstExamMajorVersion;
}

void openBank(TMainForm& engine, const std::string& bankPath)
{
    if (engine.examProgramPath.empty())
        return;
    bool started = false;
    if (engine.examProgramRegistered) {
        // What the bank file type's open command does.
        started = platform::launcher().startProgram(engine.examProgramPath, {"openShellCall", bankPath}, "");
    } else {
        // The exam program beside the engine takes the launch file at start.
        const examlaunchfile::Left left = examlaunchfile::leave(bankPath);
        if (!left.ok) {
            showNotStarted(engine, left.path + crLf + left.error);
            return;
        }
        started = platform::launcher().startProgram(engine.examProgramPath, {}, "");
        // A launch file left behind would open this bank at the next start of the exam program.
        if (!started)
            examlaunchfile::take();
    }
    if (!started)
        showNotStarted(engine, engine.examProgramPath);
}

std::string programBeside(TMainForm& engine)
{
    const std::string program = paths::join(platform::programFolder(), examProgramName);
    const bool beside = paths::isExistingFile(program);
    if (!beside || !isUsable(engine))
        engine.ovDlg->showMessageBox(engine.messageText(noUsableExamProgram), TovDlg::modeOk, TovDlg::defaultYes);
    if (!beside)
        engine.noteJobEnd(JobEnd::refused);
    return beside ? program : std::string();
}

filebytes::WriteResult writeProgram(TMainForm& engine, const std::string& examProgram, const std::string& bankPath,
                                    const std::string& target)
{
    const std::string languageFile = languagechoice::languageFile(platform::programFolder(), engine.languageName);
    return standaloneprogram::write(examProgram, getTag(ovOpen(languageFile), "exam"), bankPath, target);
}

} // namespace examstart
