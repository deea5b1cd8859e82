#pragma once
// makeZipPackage and makeVersion4Export: the drivers that turn a test list into one package file,
// a zip package of editor files or a version 4 package. Both choose the output file (asking for
// the place once per run), gather up to TMainForm::questionLimit pages, let the exporter prepare
// them, say which pages it had to leave out, and hand the prepared pages to their writer.

#include "jobdriver.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

class DialogComponent;

// What makes one package driver differ from the other.
struct PackageKind {
    std::string extension;                           // ".zip", ".ov4"
    DialogComponent* TMainForm::*dialog = nullptr;   // the save dialog of the main form
    int notWrittenText = 0;                          // the engine text that says it was not written
    // Writes the prepared pages of the running job as the file output, at writtenAt (where the
    // output is made whole before it takes its place): "" when it did, else the message that
    // says why not.
    std::function<std::string(TMainForm& engine, const std::string& output, const std::string& writtenAt)> write;
};

class PackageJob final : public JobDriver {
public:
    explicit PackageJob(PackageKind kind) : kind(std::move(kind)) {}

    // False when the author cancelled the save dialog (the run ends); true otherwise, also when
    // the job stopped without output.
    bool run(TMainForm& engine, int unused) override;

private:
    const PackageKind kind;
    // The packages written by earlier jobs of this run, which later jobs never overwrite.
    std::set<std::string> written;
};

// The zip package driver and the version 4 package driver.
std::unique_ptr<PackageJob> zipPackageJob();
std::unique_ptr<PackageJob> version4PackageJob();

// A package's file name made from name: apostrophes, commas, double quotes and slashes removed,
// then extension in place of whatever follows the last remaining dot.
std::string packageName(std::string_view name, std::string_view extension);
