#pragma once
// The steps that every job building a test from its list's pages takes alike: the question
// references of the job, the exporter's preparation of the pages with the report of the pages
// left out, the job as the page writer takes it, and the settings file beside the test list.

#include "ovexport.h"
#include "preparationsources.h"
#include "webjob.h"

#include <QStringList>

#include <string>

class TMainForm;

namespace jobpages {

// A message shown as a text above a list: the text (a question, or a heading) stays in sight with
// the buttons, and the lines (files, and the headings of other parts before theirs) follow in a
// list, however many they are.
struct ListedMessage {
    std::string text;
    QStringList lines;

    bool empty() const { return text.empty() && lines.empty(); }
};

// Shows message in the engine's message dialog (as a plain message when it has no lines); the
// modal result.
int show(TMainForm& engine, const ListedMessage& message, int mode, int defaultButton);

// Takes the job's question references (at most TMainForm::questionLimit) and their page files
// into the main form.
void collect(TMainForm& engine);

// What the exporter takes from the main form to prepare the pages and fill output folders.
PreparationSources sources(TMainForm& engine);

// Prepares the collected pages (prepareTest, mode wholeTest unless another is given; rename gives
// the media their output names) and names every page and medium left out in one message, under
// its reason, asking whether to go on when files were not found or are damaged. False when the
// author said No (the job is cancelled); anything left out leaves the job incomplete.
bool prepare(TMainForm& engine, bool bankMode, bool rename = true, int mode = ovExport::wholeTest);

// closing, the message that ends a web output, followed by the names of the sounds of its pages
// that web browsers cannot play (ovExport::soundsBrowsersCannotPlay), when there are any: the
// output is made all the same, the author decides. closing may be "": then only those names, or
// nothing.
ListedMessage webClosing(const TMainForm& engine, const std::string& closing);

// The running job as the question page writer takes it, with the templates given; messages are
// shown with OK. No progress.
WebJob webJob(TMainForm& engine, PageTemplates& templates);

// Appends the first settings file found to the job text: the list's own ".txt", else
// settingsFile.txt beside the list, else resources/settingsFile.txt.
void appendSettingsFile(TMainForm& engine);

} // namespace jobpages
