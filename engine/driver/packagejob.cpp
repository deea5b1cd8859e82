#include "packagejob.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "jobpages.h"
#include "paths.h"
#include "placedoutput.h"
#include "textoperations.h"
#include "tmainform.h"
#include "tovprog.h"
#include "webtestnames.h"
#include "ziparchive.h"

namespace {

enum PackageText {
    noPages = 1148,
    packageCaption = 1168,
    preparingPackage = 1169,
    packageNotWritten = 1191,
};

class PackageRun {
public:
    PackageRun(TMainForm& engine, const PackageKind& kind, std::set<std::string>& written)
        : engine(engine), kind(kind), written(written)
    {
    }

    bool makePackage();

private:
    std::string text(int n) const { return engine.messageText(n); }
    bool chooseOutput();
    void write();

    TMainForm& engine;
    const PackageKind& kind;
    std::set<std::string>& written;
    std::string output;
    PlacedOutput placing;
};

bool PackageRun::chooseOutput()
{
    const std::string listName = paths::fileName(engine.jobFile);
    std::string name = packageName(listName.substr(0, listName.size() - std::min<std::size_t>(4, listName.size())),
                                   kind.extension);
    if (!engine.outputChosen) {
        DialogComponent& dialog = *(engine.*kind.dialog);
        dialog.initialDir = engine.saveDialogFolder(engine.lastScormOutputDir);
        dialog.fileName = codepage::toQString(name);
        if (!engine.chooseOutputFile(dialog))
            return false;
        const std::string chosen = codepage::fromQString(dialog.fileName);
        engine.lastScormOutputDir = paths::folderOf(chosen);
        name = packageName(paths::fileName(chosen), kind.extension);
        engine.outputChosen = true;
    }
    output = webtestnames::freeOutputPath(paths::join(engine.lastScormOutputDir, name), written);
    written.insert(output);
    return true;
}

void PackageRun::write()
{
    if (const outputfolder::Result begun = placing.begin(output, PlacedOutput::Entry::file); !begun.ok) {
        engine.ovProg->hide();
        engine.showJobEnd(text(kind.notWrittenText) + crLf + crLf + output + crLf + begun.reason, JobEnd::failed);
        return;
    }
    const std::string failure = kind.write(engine, output, placing.writingPath(output));
    engine.ovProg->hide();
    if (!failure.empty())
        engine.showJobEnd(failure, JobEnd::failed);
    else
        placing.putInPlace(engine);
}

bool PackageRun::makePackage()
{
    if (!chooseOutput())
        return false;
    engine.questionCount = 0;
    jobpages::collect(engine);
    if (engine.questionCount == 0) {
        engine.showJobEnd(text(noPages), JobEnd::refused);
        return true;
    }
    engine.ovProg->initProgress(0, engine.questionCount);
    engine.ovProg->showProgress(0, text(packageCaption), text(preparingPackage));
    if (jobpages::prepare(engine, false, false, ovExport::package)) {
        engine.ovProg->showProgress(-1, "", "");
        write();
    }
    engine.ovProg->hide();
    return true;
}

// The engine's progress window, as the package writers show their work in it.
PackageProgress packageProgress(TMainForm& engine)
{
    PackageProgress progress;
    progress.messageText = [&engine](int n) { return engine.messageText(n); };
    progress.initProgress = [&engine](int position, int maximum) { engine.ovProg->initProgress(position, maximum); };
    progress.showProgress = [&engine](int position, const std::string& title, const std::string& label) {
        engine.ovProg->showProgress(position, title, label);
    };
    progress.stepProgress = [&engine] { engine.ovProg->stepProgress(); };
    progress.setPosition = [&engine](int position) { engine.ovProg->setProgressPosition(position); };
    return progress;
}

std::string writeVersion4(TMainForm& engine, const std::string& output, const std::string& writtenAt)
{
    const filebytes::WriteResult written =
        engine.exporter.writeVersion4Export(paths::folderOf(engine.jobFile), writtenAt, packageProgress(engine));
    return written.ok ? std::string() : engine.messageText(packageNotWritten) + crLf + crLf + output + crLf + written.error;
}

std::string writeZip(TMainForm& engine, const std::string& output, const std::string& writtenAt)
{
    const ziparchive::Result packed = engine.exporter.writeZipPackage(engine.jobFile, writtenAt, packageProgress(engine));
    return packed.ok ? std::string() : ziparchive::message(engine.messageText(ziparchive::failedText), output, packed);
}

} // namespace

bool PackageJob::run(TMainForm& engine, int)
{
    return PackageRun(engine, kind, written).makePackage();
}

std::unique_ptr<PackageJob> zipPackageJob()
{
    return std::make_unique<PackageJob>(PackageKind{".zip", &TMainForm::SavePackageDialog, ziparchive::failedText, writeZip});
}

std::unique_ptr<PackageJob> version4PackageJob()
{
    return std::make_unique<PackageJob>(PackageKind{".ov4", &TMainForm::SaveExportPackage, packageNotWritten, writeVersion4});
}

std::string packageName(std::string_view name, std::string_view extension)
{
    std::string kept;
    for (const char c : name)
        if (c != '\'' && c != ',' && c != '"' && c != '/' && c != '\\')
            kept += c;
    return paths::changeExtension(kept, extension);
}
