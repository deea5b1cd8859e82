/*
 * Converts an old simple set into a folder of pages beside it, with a test list that refers to
 * them, and has the list opened. The steps run in a fixed order: read the set, ask, prepare the
 * folder, write the start page, the question pages and last the list, so a list is only written
 * once its pages are saved. A failing step reports the trouble itself and returns false, which
 * ends the run and leaves the pages written so far. Questions, messages and progress all go
 * through ConversionSide.
 */
#include "setconversion.h"

#include "conversionpages.h"
#include "foldertree.h"
#include "legacyset.h"
#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"
#include "tagescape.h"
#include "tagtext.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include <unistd.h>

namespace setconversion {
namespace {

// Serves one run. It keeps references to the caller's arguments, so it must not outlive them;
// readSet fills setText and prepareFolder fills folder, and the later steps rely on both.
class Conversion {
public:
    Conversion(const std::string& setPath, const std::string& templateFolder, const MessageNumbers& numbers,
               ConversionSide& side)
        : setPath(setPath), templateFolder(templateFolder), numbers(numbers), side(side)
    {
    }

    // A failure ends with a message, while a No from the author ends the run without one.
    void run()
    {
        // The pages' paths go into the list's tag text.
        if (holdsTagMarker(setPath)) {
            stopAt(numbers.unusablePath, setPath);
            return;
        }
        // Asked about a set that can be converted, named, since the question may come unasked
        // (a set dropped or handed over).
        if (!readSet() || !side.askYesNo(side.text(numbers.confirm) + "\r\n" + setPath, true) || !prepareFolder())
            return;
        if (!std::filesystem::is_directory(paths::nativePath(templateFolder))) {
            stop(side.text(numbers.noTemplateFolder));
            return;
        }
        side.initProgress(0, 100);
        side.showProgress(0, side.text(numbers.caption), side.text(numbers.startLabel));
        if (!writeStartPage())
            return;
        const std::vector<std::string> records = legacyset::questionRecords(setText);
        // The range becomes one step a question. It is at least 1, so a set without questions,
        // which still gets its start page and list, does not give an empty range.
        side.initProgress(0, std::max<int>(static_cast<int>(records.size()), 1));
        side.showProgress(-1, "", side.text(numbers.questionsLabel));
        for (std::size_t n = 1; n <= records.size(); ++n) {
            side.setProgressCount(static_cast<int>(n));
            if (!writeQuestionPage(n, records[n - 1]))
                return;
        }
        // For /a/exam.ovs this is /a/exam/exam.ovl, in the same folder as the pages.
        const std::string listPath = folder + paths::changeExtension(paths::fileName(setPath), ".ovl");
        if (!save(listText(records.size()), listPath, "ovTestList"))
            return;
        side.hideProgress();
        side.openConvertedList(listPath);
    }

private:
    void stop(const std::string& message)
    {
        // Also reached before any progress was shown, for instance from readSet.
        side.hideProgress();
        side.tell(message);
    }

    void stopAt(int message, const std::string& path) { stop(side.text(message) + " " + path); }

    bool readSet()
    {
        envelope::Read set = envelope::openFile(setPath);
        // Ok is the only way to true. Damaged leaves the switch for the report below it, as would
        // a status without a case of its own.
        switch (set.status) {
        case envelope::Status::Ok:
            setText = std::move(set.text);
            return true;
        case envelope::Status::Missing:
            stopAt(numbers.setMissing, setPath);
            return false;
        case envelope::Status::Unreadable:
            stopAt(numbers.setUnreadable, setPath);
            return false;
        case envelope::Status::Damaged:
            break;
        }
        stopAt(numbers.setDamaged, setPath);
        return false;
    }

    // The folder named after the set beside it, emptied after a Yes when it exists, else made.
    bool prepareFolder()
    {
        const std::string name = paths::fileName(setPath);
        // Drops the last four characters whatever they are: "exam.ovs" gives "exam". A name of
        // four characters or fewer gives an empty stem and is refused below.
        const std::string stem = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
        // ".ovs", "..ovs" and "...ovs" would name the set's own folder or the one above it.
        if (stem.empty() || stem == "." || stem == "..") {
            stopAt(numbers.setUnnamed, setPath);
            return false;
        }
        folder = paths::folderOf(setPath) + stem + "/";
        const std::filesystem::path native = paths::nativePath(folder);
        std::error_code error;
        // Looks at the entry itself without following a link, so even a link that leads nowhere
        // counts as existing and the author is asked.
        if (std::filesystem::exists(std::filesystem::symlink_status(native, error))) {
            if (!side.askYesNo(side.text(numbers.folderExists) + "\r\n" + folder + "\r\n" +
                                   side.text(numbers.folderExistsTail),
                               false))
                return false;
            // Checked before anything is deleted: a plain file, a link or a folder without write
            // access stops here with its contents untouched.
            if (!writableFolder(native)) {
                stopAt(numbers.folderNotMade, folder);
                return false;
            }
            deleteFolderTree(folder, true, false, paths::folderOf(setPath));
        } else {
            // The error is not looked at here, because the check below finds out whether a usable
            // folder is there.
            std::filesystem::create_directory(native, error);
        }
        // Covers both branches: the new folder must have been made, and the emptied one must still
        // exist.
        if (!writableFolder(native)) {
            stopAt(numbers.folderNotMade, folder);
            return false;
        }
        return true;
    }

    // A link to a folder does not count as a folder here. Adding files needs both write and search
    // permission on it.
    static bool writableFolder(const std::filesystem::path& native)
    {
        std::error_code error;
        return std::filesystem::is_directory(std::filesystem::symlink_status(native, error)) &&
               ::access(native.c_str(), W_OK | X_OK) == 0;
    }

    // The content of the template's ovQuestion element; nothing, after the message, when the
    // template is missing or cannot be read.
    std::optional<std::string> templateContent(const std::string& path)
    {
        const envelope::Read page = envelope::openFile(path);
        if (page.status != envelope::Status::Ok) {
            stopAt(numbers.templateMissing, path);
            return std::nullopt;
        }
        return getTag(page.text, "ovQuestion");
    }

    // The content must already be tag text, since it is wrapped in the root element without
    // escaping.
    bool save(const std::string& content, const std::string& path, std::string_view root)
    {
        const std::string element(root);
        if (saveOvFile("<" + element + ">" + content + "</" + element + ">", path))
            return true;
        stopAt(numbers.notSaved, path);
        return false;
    }

    bool writeStartPage()
    {
        const std::string path = templateFolder + "pretest.ovq";
        const std::optional<std::string> content = templateContent(path);
        if (!content)
            return false;
        // A template without a version counts as 1 and passes; 3 is the first one refused.
        if (getTagInt(*content, "version", 1) > 2) {
            stopAt(numbers.templateTooNew, path);
            return false;
        }
        const std::string testName = legacyset::valueOf(setText, "TestName");
        const std::string examinerName = legacyset::valueOf(setText, "ExaminerName");
        // A "0" in the set means no name was given: the test then shows the program's own wording
        // and the examiner a dot. This holds for the start page only; listText takes the set's
        // values as they are.
        return save(conversionpages::startPage(*content, testName == "0" ? side.text(numbers.noTestName) : testName,
                                               examinerName == "0" ? "." : examinerName),
                    folder + "Start.ovq", "ovQuestion");
    }

    // Names the saved file and its reference in the list alike, so both must keep using it. With
    // the word "Page", n = 3 gives "Page 3.ovq".
    std::string pageName(std::size_t n) const { return side.text(numbers.pageWord) + " " + std::to_string(n) + ".ovq"; }

    bool writeQuestionPage(std::size_t n, const std::string& record)
    {
        // A record without qType counts as type 0, which templateFor turns into "mc2.ovq" with two
        // choices.
        const conversionpages::Template chosen = conversionpages::templateFor(getTagInt(record, "qType", 0));
        const std::optional<std::string> content = templateContent(templateFolder + chosen.fileName);
        if (!content)
            return false;
        return save(conversionpages::questionPage(*content, chosen, record, side.text(numbers.fieldWord)),
                    folder + pageName(n), "ovQuestion");
    }

    static std::string reference(const std::string& absolute, const std::string& relative)
    {
        return "<ovQuestionRef><ovFileAbs>" + absolute + "</ovFileAbs><ovFileRel>" + relative +
               "</ovFileRel></ovQuestionRef>";
    }

    // The new list's settings with the set's own values and a reference to each page: the
    // absolute path and the bare name, so the folder can be moved as a whole.
    std::string listText(std::size_t questions) const
    {
        // Starts from the settings of a new list, so what the old set does not cover keeps the
        // editor's defaults. The six values named below are then taken over from the set.
        std::string settings = side.newListSettings();
        for (const char* tag : {"allowCheating", "allowPrinting", "showResultsSummary", "allowFinishedQuestionViewing",
                                "TestName", "ExaminerName"})
            settings = setTag(settings, tag, legacyset::valueOf(setText, tag));
        // The start page comes first, then the questions by number. The count must be the number
        // of pages written, or the list would refer to pages that are not there.
        std::string references = reference(folder + "Start.ovq", "Start.ovq");
        for (std::size_t n = 1; n <= questions; ++n)
            references += reference(folder + pageName(n), pageName(n));
        return setTag(settings, "questionFiles", references);
    }

    const std::string& setPath;
    const std::string& templateFolder;
    const MessageNumbers& numbers;
    ConversionSide& side;
    std::string setText;
    std::string folder; // the output folder, ending in "/"
};

} // namespace

std::string programTemplateFolder()
{
    // The separator at the end is needed because template file names are appended directly, as in
    // templateFolder + "pretest.ovq".
    return paths::withTrailingSeparator(paths::join(platform::programFolder(), "SimpleTemplates/Conversion"));
}

// The template folder must end in a separator. The call returns nothing: the outcome reaches the
// caller only through side, as an opened list or a message.
void convertLegacySet(const std::string& setPath, const std::string& templateFolder, const MessageNumbers& numbers,
                      ConversionSide& side)
{
    Conversion(setPath, templateFolder, numbers, side).run();
}

} // namespace setconversion
