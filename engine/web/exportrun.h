#pragma once
// One call of the question page writer as its sections and the test-level files see it: the
// exporter's state, the job, the per-test lists and what the call hands back.

#include "filebatch.h"
#include "testlists.h"
#include "webjob.h"

#include <string>
#include <string_view>
#include <vector>

class ovExport;

// A file that a single page refers to beside itself, for the caller to save: its path relative
// to the page ("ovresources/q0s1a2b3.htm") and its bytes.
struct SideFile {
    std::string path;
    std::string bytes;
};

// A file of the output that could not be written, and why.
struct UnwrittenFile {
    std::string path;
    std::string error;
};

struct QuestionPages {
    std::string html;                     // single-page mode: the last page built ("" for none)
    std::vector<SideFile> sideFiles;      // single-page mode: the files the page names beside it
    std::vector<UnwrittenFile> unwritten; // files that could not be written, for the export's report
};

struct ExportRun {
    ExportRun(ovExport& exporter, const WebJob& job, TestLists& lists, QuestionPages& output);

    ovExport& exporter;
    const WebJob& job;
    TestLists& lists;
    QuestionPages& output;
    // Thousands of pages: one wait for the disk at the end, not one per page.
    filebytes::FileBatch files;

    // Pages go to files in the resource folder; otherwise one page is built and returned.
    bool multiPage() const;
    bool isSurvey() const;
    // Writes a file into the resource folder (name without folders); a failure goes to the report.
    // The files of a run reach the disk together, at syncFiles.
    void saveFile(std::string_view name, std::string_view bytes);
    // Writes a page that a frame of the test shows, and beside it its script when the frame page
    // writes the pages into its frames.
    void savePage(std::string_view name, std::string_view html);
    // Waits until the files of the run are on the disk; a failure goes to the report.
    void syncFiles();
    // Saves a file that a page refers to beside itself, named stem + ".htm" (the stem made a safe
    // file name part), and returns the reference the page writes: the name in the resource
    // folder, or "ovresources/" + name, handed back with the single page.
    std::string saveBesidePage(std::string_view stem, std::string_view html);
};
