// openbank: the exam program's start with nobody at the screen. It starts as the exam program
// does (a bank named on the command line, else the launch file that the engine left in the
// private runtime folder), opens the bank, prints what it loaded and ends. Messages are printed and
// answered with OK. Used by the run script. With OPENBANK_SCREENSHOT naming a PNG file in its
// environment, it saves a picture of its window there once the bank is open. With --program it
// starts as that program, a standalone test program or contents program, which carries its bank.
//   openbank [--program <standalone program>] [openShellCall <bank>]
// The program folder is "bin/" beside the "tools/" folder of this program.
#include "banksummary.h"
#include "codepage.h"
#include "paths.h"
#include "programfolder.h"
#include "reporter.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tpassword.h"
#include "tzcolorbtn.h"

#include <QApplication>
#include <QLabel>
#include <QTextEdit>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Exam"));
    std::error_code ignored;
    const std::filesystem::path tools = std::filesystem::canonical("/proc/self/exe", ignored).parent_path();
    const std::string programFolder = paths::storedPath(tools.parent_path() / "bin") + "/";
    platform::setProgramFolder(programFolder);
    platform::setReporter([](std::string_view message) { std::cout << "Message: " << message << "\n"; });
    TovDlg::setModalHook([](TovDlg& dialog) {
        const QString text = dialog.memo() && dialog.memo()->isVisible() ? dialog.memo()->toPlainText() : dialog.ovMessage->text();
        std::cout << "Message: " << text.toStdString() << "\n";
        dialog.ModalCall(dialog.DlgOK->isVisible() ? dialog.DlgOK : dialog.DlgYes);
    });

    // Nobody can type a bank password: the prompt is named and given up.
    TPassword::setModalHook([](TPassword& prompt) {
        std::cout << "Password asked: " << prompt.windowTitle().toStdString() << "\n";
        prompt.PasswordCancelButtonClick();
    });

    ExamStart start;
    start.programFile = paths::join(programFolder, "OVX");
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--program") {
        start.programFile = codepage::fromUtf8(argv[2]);
        first = 3;
    }
    for (int i = first; i < argc; ++i)
        start.commandLine.push_back(codepage::fromUtf8(argv[i]));
    TMainForm form(start);
    form.show();
    form.startState = 1;
    form.startCall();
    const ExamState& state = form.state;
    if (state.bankPath.empty() || state.settingsText.empty()) {
        std::cout << "The exam program opened no bank.\n";
        return 1;
    }
    if (const char* screenshot = std::getenv("OPENBANK_SCREENSHOT")) {
        QApplication::processEvents();
        if (!form.grab().save(QString::fromLocal8Bit(screenshot)))
            std::cout << "The screenshot could not be saved.\n";
    }
    form.extractRemainingMedia();
    std::cout << "The exam program opened " << codepage::toUtf8(state.bankPath) << "\n"
              << codepage::toUtf8(banksummary::text(state)) << "\n";
    for (const bankfile::ExtractedMedium& medium : state.media) {
        const std::string file = paths::join(state.mediaFolder, medium.fileName);
        std::error_code error;
        const auto size = std::filesystem::file_size(paths::nativePath(file), error);
        std::cout << "  " << codepage::toUtf8(medium.name) << ": "
                  << (medium.status == bankfile::MediumStatus::Extracted && !error ? std::to_string(size) + " bytes"
                                                                                    : std::string("not extracted"))
                  << "\n";
    }
    form.close();
    return 0;
}
