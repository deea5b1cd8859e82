#include "bankjob.h"

#include "codepage.h"
#include "datestamp.h"
#include "dialogcomponent.h"
#include "examstart.h"
#include "filebytes.h"
#include "jobpages.h"
#include "launcher.h"
#include "paths.h"
#include "placedoutput.h"
#include "reviewsettings.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tovprog.h"


namespace {

// Language texts of the engine that these jobs show.
enum BankText {
    writingBank = 1000,
    bankTitle = 1143,
    bankFilter = 1144,
    programTitle = 1145,
    programFilter = 1146,
    nothingToMake = 1148,
    noMedia = 1153,
    runProgram = 1154,
    noExamProgram = 1155,
    openBank = 1156,
    bankCaption = 1158,
    gettingReady = 1159,
    programCaption = 1160,
    preparingQuestions = 1161,
    bankNotWritten = 1185,
    programNotWritten = 1186,
    examNotStarted = 1187,
};

class Run {
public:
    Run(TMainForm& engine, int kind) : engine(engine), standalone(kind == BankJob::standaloneProgram) {}

    bool makeBank();

private:
    std::string text(int n) const { return engine.messageText(n); }
    void show(const std::string& message) const { engine.ovDlg->showMessageBox(message, TovDlg::modeOk, TovDlg::defaultYes); }
    bool ask(const std::string& message) const
    {
        return engine.ovDlg->showMessageBox(message, TovDlg::modeYesNo, TovDlg::defaultYes) != TovDlg::mrNo;
    }

    bool chooseOutput();
    bool beginOutput();
    bool writeBank();
    bool finishProgram();
    bool offerBank();

    TMainForm& engine;
    const bool standalone;
    std::string examProgram; // the exam program beside the engine (standalone programs)
    std::string output;      // the bank, or for a standalone program its intermediate ".ovz"
    std::string bank;        // where the bank is written
    PlacedOutput placing;
};

bool Run::chooseOutput()
{
    const std::string name = paths::fileName(engine.jobFile);
    const char* extension = standalone ? ".ovz" : ".ovb";
    if (engine.outputChosen) {
        output = paths::join(engine.lastBankOutputDir, paths::changeExtension(name, extension));
        return true;
    }
    DialogComponent& dialog = *engine.SaveBankDialog;
    dialog.filter = codepage::toQString(text(standalone ? programFilter : bankFilter));
    dialog.title = codepage::toQString(text(standalone ? programTitle : bankTitle));
    dialog.fileName = codepage::toQString(paths::changeExtension(name, standalone ? ".exe" : ".ovb"));
    dialog.initialDir = engine.saveDialogFolder(engine.lastBankOutputDir);
    if (!engine.chooseOutputFile(dialog))
        return false;
    const std::string chosen = codepage::fromQString(dialog.fileName);
    engine.lastBankOutputDir = paths::folderOf(chosen);
    output = paths::changeExtension(chosen, extension);
    engine.outputChosen = true;
    return true;
}

// Starts the output, the bank or the program, in a work folder beside it (PlacedOutput): a
// standalone program's bank goes there for the job's own use. False, with the author told why,
// when its place cannot take it.
bool Run::beginOutput()
{
    const std::string made = standalone ? paths::changeExtension(output, ".exe") : output;
    const outputfolder::Result begun = placing.begin(made, PlacedOutput::Entry::file);
    if (!begun.ok) {
        engine.showJobEnd(text(standalone ? programNotWritten : bankNotWritten) + crLf + crLf + made + crLf + begun.reason,
                          JobEnd::failed);
        return false;
    }
    bank = standalone ? placing.temporaryPath(paths::fileName(output)) : placing.writingPath(output);
    return true;
}

// Writes the bank; false when there is nothing more to do for this job.
bool Run::writeBank()
{
    engine.ovProg->showProgress(0, "", text(writingBank));
    int lastMaximum = -1;
    const bankfile::WriteResult written =
        engine.exporter.writeBank(bank, true, engine.jobText, [this, &lastMaximum](int position, int maximum) {
            if (maximum != lastMaximum) {
                engine.ovProg->initProgress(position, maximum);
                lastMaximum = maximum;
            }
            engine.ovProg->setProgressPosition(position);
        });
    if (!written.ok) {
        // Nothing was put in place: an older file of that name is as it was, and nothing is offered.
        engine.showJobEnd(text(bankNotWritten) + crLf + crLf + output + crLf + written.error, JobEnd::failed);
        return false;
    }
    if (!written.mediaWritten) {
        // A bank is kept all the same, as the message says; a program is not made.
        if (!standalone)
            placing.putInPlace(engine);
        engine.showJobEnd(text(noMedia), JobEnd::failed);
        return false;
    }
    return true;
}

bool Run::finishProgram()
{
    const std::string program = paths::changeExtension(output, ".exe");
    const filebytes::WriteResult written = examstart::writeProgram(engine, examProgram, bank, placing.writingPath(program));
    if (!written.ok) {
        engine.showJobEnd(text(programNotWritten) + crLf + crLf + program + crLf + written.error, JobEnd::failed);
        return true;
    }
    if (!placing.putInPlace(engine))
        return true;
    if (!engine.jobQueue.empty())
        return true;
    if (!ask(text(runProgram)))
        return false;
    if (!platform::launcher().startProgram(program, {}, ""))
        engine.showJobEnd(text(examNotStarted) + crLf + program, JobEnd::failed);
    return true;
}

bool Run::offerBank()
{
    engine.ovProg->hide();
    engine.ovProg->lower();
    if (!placing.putInPlace(engine))
        return true;
    if (!engine.jobQueue.empty())
        return true;
    if (engine.examProgramPath.empty()) {
        show(text(noExamProgram));
        return true;
    }
    if (!ask(text(openBank)))
        return false;
    examstart::openBank(engine, output);
    return true;
}

bool Run::makeBank()
{
    if (standalone) {
        examProgram = examstart::programBeside(engine);
        // Without the exam program's file there is no program to carry the test.
        if (examProgram.empty())
            return false;
    }
    if (!chooseOutput())
        return false;
    engine.ovProg->initProgress(0, 100);
    engine.ovProg->showProgress(0, text(bankCaption), text(gettingReady));
    engine.ovProg->showProgress(-1, text(standalone ? programCaption : bankCaption), "");
    engine.jobText = setTag(engine.jobText, "creationdate", dateStamp());
    engine.jobText = setTag(engine.jobText, "creationDisplayDate", displayDate());
    if (engine.expertReview)
        setReviewSettings(engine.jobText);

    jobpages::collect(engine);
    engine.ovProg->initProgress(0, engine.questionCount);
    if (engine.questionCount == 0) {
        engine.showJobEnd(text(nothingToMake), JobEnd::refused);
        return true;
    }
    engine.ovProg->showProgress(0, "", text(preparingQuestions));
    if (!jobpages::prepare(engine, true))
        return false;
    if (getTagInt(engine.jobText, "numQinBank", 0) < 1) {
        engine.showJobEnd(text(nothingToMake), JobEnd::refused);
        return true;
    }
    jobpages::appendSettingsFile(engine);
    engine.jobText = setTag(engine.jobText, "cSet", std::to_string(engine.charSet));
    if (!beginOutput() || !writeBank())
        return true;
    return standalone ? finishProgram() : offerBank();
}

} // namespace

bool BankJob::run(TMainForm& engine, int kind)
{
    return Run(engine, kind).makeBank();
}
