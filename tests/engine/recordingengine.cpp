// The engine with its drivers replaced by recording ones, for tests that run it as a program.
// Every driver run and every message goes as a line into the file named by ORVANDEL_ENGINE_LOG;
// each message is then closed at once. ORVANDEL_ENGINE_PROGRAM_FOLDER, when set, is used as the
// program folder.
#include "engineprogram.h"
#include "programfolder.h"
#include "recordingdrivers.h"
#include "tovdlg.h"

#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    const char* log = std::getenv("ORVANDEL_ENGINE_LOG");
    const auto note = [log](const std::string& line) {
        if (log)
            std::ofstream(log, std::ios::app) << line << "\n";
    };
    if (const char* folder = std::getenv("ORVANDEL_ENGINE_PROGRAM_FOLDER"))
        platform::setProgramFolder(folder);
    TovDlg::setModalHook([note](TovDlg& dialog) { note("message " + dialog.shownText().toStdString()); });
    return WinMain(argc, argv, recordingDrivers(note));
}
