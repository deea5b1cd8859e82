// runengine: the engine as it runs after the editor asked for an output, with nobody at the
// screen. Every save dialog is answered with its proposed file name in the output folder, every
// question with Yes, every message with OK and the SCORM details with their start values, each
// printed; programs the engine would start are printed and not started; helpers it waits for
// (the archiver) are run. Used by the run script and by tests.
//   runengine [--list <test list> | --job <short job text>] [--program-folder <folder>] [--exam <program>]
//             --output <folder>
// With --list or --job the job is first left in the settings store as the editor leaves it. With --exam,
// when the engine starts the exam program, the given program (openbank, say) runs in its place
// with the same arguments, and the engine waits for it. The program folder is "bin/" beside the
// "tools/" folder of this program unless another is given.
#include "codepage.h"
#include "dialogcomponent.h"
#include "enginejobs.h"
#include "engineprogram.h"
#include "launcher.h"
#include "modaldialogs.h"
#include "paths.h"
#include "programfolder.h"
#include "registry.h"
#include "tovdlg.h"
#include "tscorm.h"
#include "tzcolorbtn.h"

#include <QLabel>
#include <QProcess>
#include <QTextEdit>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

class PrintingLauncher final : public platform::Launcher {
public:
    explicit PrintingLauncher(std::string examStandIn) : examStandIn(std::move(examStandIn)) {}

    bool openDocument(const std::string& pathOrLink) override
    {
        std::cout << "The engine would open: " << codepage::toUtf8(pathOrLink) << "\n";
        return true;
    }
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string&) override
    {
        std::cout << "The engine would start: " << codepage::toUtf8(program);
        for (const std::string& argument : arguments)
            std::cout << " \"" << codepage::toUtf8(argument) << "\"";
        std::cout << "\n";
        if (examStandIn.empty() || paths::fileName(program) != "OVX")
            return true;
        std::cout.flush();
        return runInstead(arguments);
    }
    // Helpers the engine waits for (the archiver) run for real.
    platform::RunResult runProgram(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::string& workingFolder) override
    {
        std::cout << "The engine runs: " << codepage::toUtf8(program) << "\n";
        return platform::systemLauncher().runProgram(program, arguments, workingFolder);
    }

private:
    bool runInstead(const std::vector<std::string>& arguments) const
    {
        QStringList forwarded;
        for (const std::string& argument : arguments)
            forwarded << codepage::toQString(argument);
        QProcess exam;
        exam.setProcessChannelMode(QProcess::ForwardedChannels);
        exam.start(QString::fromLocal8Bit(examStandIn.c_str()), forwarded);
        return exam.waitForFinished(-1) && exam.exitStatus() == QProcess::NormalExit && exam.exitCode() == 0;
    }

    std::string examStandIn;
};

// The engine's own forms (the SCORM details) are accepted with the values they start with.
class AcceptingForms final : public ModalDialogs {
public:
    int showModal(QDialog& form) override
    {
        std::cout << "Form: " << form.objectName().toStdString() << "\n";
        if (auto* scorm = qobject_cast<TScorm*>(&form))
            scorm->ScOKClick();
        return form.result();
    }
};

int usage()
{
    std::cerr << "usage: runengine [--list <test list> | --job <short job text>] [--program-folder <folder>] "
                 "[--exam <program>] --output <folder>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string list, job, output, programFolder, examStandIn;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--list")
            list = argv[i + 1];
        else if (option == "--job")
            job = argv[i + 1];
        else if (option == "--output")
            output = argv[i + 1];
        else if (option == "--program-folder")
            programFolder = argv[i + 1];
        else if (option == "--exam")
            examStandIn = argv[i + 1];
        else
            return usage();
    }
    if (output.empty() || argc % 2 == 0 || (!list.empty() && !job.empty()))
        return usage();
    // The engine finds a list's pages from the list's folder, and the output goes where the user
    // means it: paths given relative to the working folder are made whole here.
    for (std::string* path : {&list, &output})
        if (!path->empty())
            *path = std::filesystem::absolute(*path).lexically_normal().string();
    if (programFolder.empty()) {
        std::error_code ignored;
        const std::filesystem::path tools = std::filesystem::canonical("/proc/self/exe", ignored).parent_path();
        programFolder = (tools.parent_path() / "bin").string();
    }
    platform::setProgramFolder(paths::withTrailingSeparator(codepage::fromUtf8(programFolder)));
    if (!list.empty() || !job.empty()) {
        platform::Registry registry;
        if (!enginejobs::write(registry, {codepage::fromUtf8(list.empty() ? job : list), {}, false})) {
            std::cerr << "runengine: the job could not be written into the settings store\n";
            return 1;
        }
    }

    const std::string outputFolder = codepage::fromUtf8(output);
    DialogComponent::setExecuteHook([&outputFolder](DialogComponent& dialog) {
        dialog.fileName = codepage::toQString(paths::join(outputFolder, codepage::fromQString(dialog.fileName)));
        std::cout << "Saved as: " << dialog.fileName.toStdString() << "\n";
        return true;
    });
    TovDlg::setModalHook([](TovDlg& dialog) {
        const QString text = dialog.memo() && dialog.memo()->isVisible() ? dialog.memo()->toPlainText() : dialog.ovMessage->text();
        std::cout << "Message: " << text.toStdString() << "\n";
        dialog.ModalCall(dialog.DlgYes->isVisible() ? dialog.DlgYes : dialog.DlgOK);
    });
    PrintingLauncher launcher(examStandIn);
    platform::setLauncher(&launcher);
    AcceptingForms forms;
    setModalDialogs(&forms);
    const int result = WinMain(argc, argv, standardDrivers());
    setModalDialogs(nullptr);
    platform::setLauncher(nullptr);
    return result;
}
