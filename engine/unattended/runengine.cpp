// runengine: the engine as it runs after the editor asked for an output, with nobody at the
// screen. Every save dialog is answered with its proposed file name in the output folder, every
// question with Yes, every message with OK and the SCORM details with their start values, each
// printed; programs the engine would start are printed and not started; helpers it waits for
// (the archiver) are run. Used by the run script and by tests. Its exit status says how the jobs
// ended (--help lists the codes), so scripts see a job that failed.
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

#include <QProcess>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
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

// The exit statuses, each with the way the jobs ended that it stands for (none for runengine's own
// failure); when jobs end in different ways, the gravest decides: failed, refused, cancelled,
// incomplete.
struct Ending {
    std::optional<JobEnd> end;
    int status;
    const char* meaning;
};
constexpr Ending endings[] = {
    {JobEnd::made, 0, "every job made its whole output"},
    {JobEnd::failed, 1,
     "a job failed: its output, or a part of it, could not be written (a missing output folder, say), "
     "or the exam program (or --exam) did not start or failed"},
    {std::nullopt, 2, "runengine was called wrongly, or could not leave the job in the settings store"},
    {JobEnd::refused, 3,
     "a job was refused: its test list is missing or unreadable, it has nothing to make, a name holds "
     "letters that the language cannot hold, or the engine lacks its kind of output or a program it needs"},
    {JobEnd::cancelled, 4, "a job was cancelled: a dialog or form was not accepted"},
    {JobEnd::incomplete, 5,
     "the output was made without some of its files: missing or damaged pages, missing media, newer or protected pages"},
};
constexpr int wrongCall = endings[2].status;

const Ending& endingOf(JobEnd end)
{
    for (const Ending& ending : endings)
        if (ending.end == end)
            return ending;
    return endings[1];
}

constexpr const char* synopsis = "usage: runengine [--list <test list> | --job <short job text>] [--program-folder <folder>] "
                                 "[--exam <program>] --output <folder>\n";

int usage()
{
    std::cerr << synopsis << "runengine --help lists the exit statuses\n";
    return wrongCall;
}

void printHelp()
{
    std::cout << synopsis
              << "Runs the engine on the job with every dialog answered: save dialogs with their proposed name in\n"
                 "the output folder, questions with Yes, messages with OK, the SCORM details as they start.\n\n"
                 "Exit status:\n";
    for (const Ending& ending : endings)
        std::cout << "  " << ending.status << "  " << ending.meaning << "\n";
    std::cout << "When jobs end in different ways, the gravest decides: failed, refused, cancelled, incomplete.\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        printHelp();
        return 0;
    }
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
    // The engine takes every path in the language's code page: a name with letters outside it would
    // name another file, with "?" in their place.
    const auto held = [](const std::string& utf8) {
        std::optional<std::string> text = codepage::fromUtf8Exactly(utf8);
        if (!text)
            std::cerr << "runengine: this name holds letters that the language of the engine cannot hold, so the "
                         "engine can neither read nor write it: "
                      << utf8 << "\n";
        return text;
    };
    const std::optional<std::string> jobValue = held(list.empty() ? job : list);
    const std::optional<std::string> outputFolder = held(output);
    if (!jobValue || !outputFolder)
        return endingOf(JobEnd::refused).status;
    if (!list.empty() || !job.empty()) {
        platform::Registry registry;
        if (!enginejobs::write(registry, {*jobValue, {}, false})) {
            std::cerr << "runengine: the job could not be written into the settings store\n";
            return wrongCall;
        }
    }

    DialogComponent::setExecuteHook([folder = *outputFolder](DialogComponent& dialog) {
        dialog.fileName = codepage::toQString(paths::join(folder, codepage::fromQString(dialog.fileName)));
        std::cout << "Saved as: " << dialog.fileName.toStdString() << "\n";
        return true;
    });
    TovDlg::setModalHook([](TovDlg& dialog) {
        std::cout << "Message: " << dialog.shownText().toStdString() << "\n";
        dialog.ModalCall(dialog.DlgYes->isVisible() ? dialog.DlgYes : dialog.DlgOK);
    });
    PrintingLauncher launcher(examStandIn);
    platform::setLauncher(&launcher);
    AcceptingForms forms;
    setModalDialogs(&forms);
    const Ending& ending = endingOf(runQueuedJobs(argc, argv, standardDrivers()));
    setModalDialogs(nullptr);
    platform::setLauncher(nullptr);
    if (ending.status != 0)
        std::cerr << "runengine: " << ending.meaning << " (exit status " << ending.status << ")\n";
    return ending.status;
}
