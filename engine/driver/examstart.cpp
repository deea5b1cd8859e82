#include "examstart.h"

#include "enginekeys.h"
#include "examlaunchfile.h"
#include "integertext.h"
#include "launcher.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"

namespace examstart {
namespace {

constexpr int examNotStarted = 1187;

int examMajorVersion(TMainForm& engine)
{
    std::string version;
    if (engine.registry.openKey(enginekeys::examVersion, true)) {
        version = engine.registry.readString("").value_or("");
        engine.registry.closeKey();
    }
    return readInt32(version.substr(0, version.find('.'))).value_or(0);
}

void showNotStarted(TMainForm& engine, const std::string& details)
{
    engine.ovDlg->showMessageBox(engine.messageText(examNotStarted) + crLf + details, TovDlg::modeOk,
                                 TovDlg::defaultYes);
}

} // namespace

bool isUsable(TMainForm& engine)
{
    return !engine.examProgramPath.empty() && examMajorVersion(engine) >= firstExamMajorVersion;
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

} // namespace examstart
