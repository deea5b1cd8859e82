/*
 * Gathers the pages of a job, has the exporter prepare them and tells the author what was left
 * out. collect has to run before sources, prepare and webJob, because it sets the questionCount
 * they read. Messages are assembled as parts, flattened by listed into a text and lines, and put
 * up by show. The remaining functions supply web jobs with their inputs and closing message, and
 * extend the job text with a settings file.
 */
#include "jobpages.h"

#include "codepage.h"
#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tovprog.h"

namespace jobpages {
namespace {

enum PagesText {
    unplayableSounds = 1203,
    defaultControlStyle = 1045,
    filesMissing = 1149,
    pagesTooNew = 1150,
    useNewestEngine = 1151,
    pagesLocked = 1152,
};

// A part of a message: a heading, the files it names and a line after them ("" for none).
struct Part {
    std::string heading;
    std::vector<std::string> files;
    std::string after;
};

// The first part's heading as the text; its files, then each other part with its heading (after a
// blank line), as the lines.
ListedMessage listed(const std::vector<Part>& parts)
{
    // With part A naming file a and part B naming file b, the text is A and the lines are a, a
    // blank, B, b. Without parts the message stays empty.
    ListedMessage message;
    for (const Part& part : parts) {
        // The first part is recognised by its address, not its heading, so a later part with the
        // same heading still gets its own lines.
        if (&part == &parts.front())
            message.text = part.heading;
        else
            message.lines << QString() << codepage::toQString(part.heading);
        for (const std::string& file : part.files)
            message.lines << codepage::toQString(file);
        if (!part.after.empty())
            message.lines << codepage::toQString(part.after);
    }
    return message;
}

// The one message naming what was left out: the question whether to go on without the files not
// found or damaged, when there are any, with those files; then the pages of a newer version and
// the protected pages, each part under its heading.
ListedMessage leftOutMessage(const TMainForm& engine, const LeftOut& leftOut)
{
    std::vector<Part> parts;
    // This part must stay first: its heading becomes the dialog's text, and prepare offers Yes and
    // No exactly when this part is present. The three kinds of file share the one heading.
    if (leftOut.anyNotFound()) {
        std::vector<std::string> files = leftOut.missingPages;
        files.insert(files.end(), leftOut.damagedPages.begin(), leftOut.damagedPages.end());
        files.insert(files.end(), leftOut.missingMedia.begin(), leftOut.missingMedia.end());
        parts.push_back({engine.messageText(filesMissing), std::move(files), {}});
    }
    if (!leftOut.newerPages.empty())
        parts.push_back({engine.messageText(pagesTooNew), leftOut.newerPages, engine.messageText(useNewestEngine)});
    if (!leftOut.protectedPages.empty())
        parts.push_back({engine.messageText(pagesLocked), leftOut.protectedPages, {}});
    return listed(parts);
}

} // namespace

void collect(TMainForm& engine)
{
    std::vector<std::string> references = testlistfile::referencesOf(getTag(engine.jobText, "questionFiles"));
    // The list is cut before the count is taken and the loop runs, so neither goes past
    // questionLimit.
    if (references.size() > TMainForm::questionLimit)
        references.resize(TMainForm::questionLimit);
    engine.questionCount = static_cast<int>(references.size());
    for (std::size_t i = 0; i < references.size(); ++i) {
        // The resolved path and the reference as written share an index, and the two arrays must
        // stay in step. Entries from questionCount on keep their old contents, so readers have to
        // stop at the count.
        engine.questionFiles[i] = testlistfile::resolveReference(references[i], engine.jobFile);
        engine.questionRefs[i] = references[i];
    }
}

PreparationSources sources(TMainForm& engine)
{
    PreparationSources sources;
    sources.programFolder = platform::programFolder();
    // Only the first questionCount entries are taken, which leaves out what an earlier, longer
    // list may have left behind them.
    sources.questionFiles.assign(engine.questionFiles.begin(), engine.questionFiles.begin() + engine.questionCount);
    sources.questionRefs.assign(engine.questionRefs.begin(), engine.questionRefs.begin() + engine.questionCount);
    sources.preparedFrom = engine.preparedFrom;
    // This and the other callbacks below hold the engine by reference, so the sources must not be
    // used after the engine is gone.
    sources.passwordRemembered = [&engine](std::string_view stored) { return engine.rememberedPasswords.opens(stored); };
    sources.defaultControlStyle = engine.messageText(defaultControlStyle);
    sources.applyTestStyle = [&engine](std::string& style, const std::string& page, std::string& pageText, int mode,
                                       std::string& styleText) {
        engine.testStyles.applyTestStyle(style, page, pageText, mode, styleText);
    };
    sources.progressCount = [&engine](int pages) { engine.ovProg->setProgressCount(pages); };
    return sources;
}

bool prepare(TMainForm& engine, bool bankMode, bool rename, int mode)
{
    const LeftOut leftOut = engine.exporter.prepareTest(paths::folderOf(engine.jobFile), bankMode, rename, mode,
                                                        engine.jobText, sources(engine));
    if (leftOut.empty())
        return true;
    const ListedMessage message = leftOutMessage(engine, leftOut);
    // Newer or protected pages alone leave the author nothing to decide: the message has only an
    // OK button, and the job goes on but is noted as incomplete.
    if (!leftOut.anyNotFound()) {
        show(engine, message, TovDlg::modeOk, TovDlg::defaultYes);
        engine.noteJobEnd(JobEnd::incomplete);
        return true;
    }
    // Any result other than mrNo means going on, and Yes is the default. A refusal is noted as
    // cancelled, and the false returned tells the caller to stop.
    const bool goOn = show(engine, message, TovDlg::modeYesNo, TovDlg::defaultYes) != TovDlg::mrNo;
    engine.noteJobEnd(goOn ? JobEnd::incomplete : JobEnd::cancelled);
    return goOn;
}

int show(TMainForm& engine, const ListedMessage& message, int mode, int defaultButton)
{
    // A message without lines, such as a closing text with no unplayable sounds, needs no list and
    // gets the plain box.
    if (message.lines.empty())
        return engine.ovDlg->showMessageBox(message.text, mode, defaultButton);
    return engine.ovDlg->showListMessage(message.text, message.lines, mode, defaultButton);
}

ListedMessage webClosing(const TMainForm& engine, const std::string& closing)
{
    std::vector<Part> parts;
    if (!closing.empty())
        parts.push_back({closing, {}, {}});
    // If closing is empty, the sounds part comes first and its heading becomes the dialog's text.
    // If there are no sounds either, the result has neither text nor lines, and show does not test
    // for that.
    if (const std::vector<std::string> sounds = engine.exporter.soundsBrowsersCannotPlay(); !sounds.empty())
        parts.push_back({engine.messageText(unplayableSounds), sounds, {}});
    return listed(parts);
}

WebJob webJob(TMainForm& engine, PageTemplates& templates)
{
    WebJob job;
    job.jobText = engine.jobText;
    job.questionCount = engine.questionCount;
    job.createChoice = engine.createChoice;
    // The templates are borrowed, not owned, and the callbacks refer to the engine, so both must
    // outlive the returned job.
    job.templates = &templates;
    job.messageText = [&engine](int n) { return engine.messageText(n); };
    job.configText = engine.configText();
    job.showMessage = [&engine](const std::string& message) {
        engine.ovDlg->showMessageBox(message, TovDlg::modeOk, TovDlg::defaultYes);
    };
    return job;
}

void appendSettingsFile(TMainForm& engine)
{
    const std::string folder = paths::folderOf(engine.jobFile);
    // The order is the precedence: for a job file quiz.x, quiz.txt wins over settingsFile.txt
    // beside it, and that one over the copy in resources.
    for (const std::string& file : {paths::changeExtension(engine.jobFile, ".txt"), paths::join(folder, "settingsFile.txt"),
                                    paths::join(folder, "resources/settingsFile.txt")})
        if (paths::isExistingFile(file)) {
            // The text is added to whatever jobText holds, so a second call would append it again.
            // Returning here keeps the later candidates out; when none exists, jobText stays
            // unchanged.
            engine.jobText += ovOpen(file);
            return;
        }
}

} // namespace jobpages
