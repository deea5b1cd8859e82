#pragma once
// The engine's main form (TMainForm, "MainForm"): a window that nobody works in, so it is never
// shown. It holds the state of an engine run that the drivers and the exporter read and write,
// the save dialogs the drivers use, the message dialog and the progress window. Its construction
// takes the queued jobs from the registry; startCall, which the program runs from its event loop,
// reads the language, runs the jobs one after the other and ends the program.

#include "dialogcomponent.h"
#include "enginelanguage.h"
#include "enginesettings.h"
#include "jobend.h"
#include "jobdriver.h"
#include "launcher.h"
#include "mainwindowservices.h"
#include "ovexport.h"
#include "ovsound.h"
#include "pagepasswords.h"
#include "registry.h"
#include "teststyles.h"

#include <QWidget>

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>

class TovDlg;
class TovProg;
class TScorm;

class TMainForm : public QWidget, public MainWindowServices {
    Q_OBJECT
public:
    // Construction (the run's state, registry keys, configuration, queued jobs), then the message
    // dialog and the progress window.
    explicit TMainForm(JobDrivers drivers, QWidget* owner = nullptr);
    ~TMainForm() override;

    // Engine language text n; "" for any other number or a text the file lacks.
    std::string messageText(int n) const override;
    const std::string& configText() const override { return configurationText; }
    void HelpExecute() override {} // the engine has no help pages
    ovSound& soundPlayer() override { return player; }

    // Once: language, first job, settings, then every job; ends the program.
    void startCall();
    // Runs the job in jobText by createChoice, then each queued job, until the run ends.
    void processChoice();
    // Reads the language file; false (after its message) when it does not exist.
    bool loadLanguage();
    // One form line of the language file on the engine's forms.
    void applyLanguage(const languagefile::ComponentLine& line);
    // Keeps the output folders the run's jobs chose (and the SCORM dialog's place) for the next run.
    void FormClose();
    // Where a save dialog for the output starts: the folder last chosen for that kind of output
    // while it exists, else the folder of the job's file (its test list or page), else the home
    // folder; never the folder the engine runs in, which nobody may write to.
    QString saveDialogFolder(const std::string& remembered) const;
    // The message for a page the web browser could not show (the launcher's failure handler).
    void showOpenFailure(const std::string& pathOrLink, platform::OpenFailure failure);
    // Shows a save dialog for the output over the form; a cancelled dialog cancels the job, and a
    // name that holds letters the language cannot hold is refused, saying so.
    bool chooseOutputFile(DialogComponent& dialog);
    // Shows the message (with OK) of a job that ends as end.
    void showJobEnd(const std::string& message, JobEnd end);
    // Keeps end as the run's end when it is graver than the end kept so far.
    void noteJobEnd(JobEnd end);
    // The gravest end of the run's jobs; made while every job made its whole output.
    JobEnd runEnd() const { return gravestEnd; }

    // --- State of the run ---
    std::string examProgramPath;
    bool examProgramRegistered = false;
    std::string languageName;
    std::string htmlLanguageTag;
    std::string fontName;
    int fontSize = 0;
    std::string defaultTestSettings;
    bool outputChosen = false; // later jobs of the run write beside the first one's output
    std::string lastBankOutputDir, lastWebOutputDir, lastActiveWebOutputDir, lastScormOutputDir;
    ovExport exporter;
    pagepasswords::Remembered rememberedPasswords;
    bool expertReview = false;
    int createChoice = 0; // the kind of the first job: every job of the run runs as this kind
    static constexpr std::size_t questionLimit = 1000;
    std::array<std::string, questionLimit> questionFiles;
    std::array<std::string, questionLimit> questionRefs;
    int questionCount = 0;
    // The author's page of each page file of questionFiles that the job prepared from it.
    std::map<std::string, std::string> preparedFrom;
    std::string masterStyleName;
    std::array<std::string, engineTextCount> messageTexts; // the engine's language texts
    std::string fileDescription, productVersion, fileVersion, legalCopyright;
    std::string jobText;                 // the running job's instructions (a test list's text)
    std::string jobFile;                 // the job value taken last: a path or a job text
    std::deque<std::string> jobQueue;    // the job values still to run
    int charSet = 0;
    // Where the SCORM details dialog goes (ScormPosition); nothing: centred.
    std::optional<enginesettings::ScreenPlace> scormPosition;
    TestStyles testStyles;

    // --- Forms and dialogs ---
    TovDlg* ovDlg = nullptr;
    TovProg* ovProg = nullptr;
    TScorm* Scorm = nullptr;
    DialogComponent* SaveBankDialog = nullptr;
    DialogComponent* SaveWebDialog = nullptr;
    DialogComponent* SaveNetDialog = nullptr;
    DialogComponent* SavePackageDialog = nullptr;
    DialogComponent* SaveExportPackage = nullptr;

    platform::Registry registry;

private:
    void createDialogs();
    void readStartSettings();
    void applyFonts();
    // The driver of createChoice on the running job; false when the run ends after it.
    bool runJob();
    // Takes the next queued job into jobText; false when the queue is empty.
    bool takeNextJob();

    JobDrivers drivers;
    std::string configurationText;
    ovSound player{false};
    bool started = false;
    JobEnd gravestEnd = JobEnd::made;
};

// The one main form of the engine (set by its constructor).
extern TMainForm* MainForm;
