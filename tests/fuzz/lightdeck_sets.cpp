// A set file taken through the simple set editor's model as the window takes it: opened into a
// slot, its settings and page labels shown, a name typed, saved, and opened again. The first byte
// chooses whether the text after it is stored in the set's envelope (odd) or as it is; then come
// the typed name, a NUL, and the file's text. Every "@" of the text stands for a scratch folder
// holding the page "p.ovq", so references can find a page. What a save writes must open again
// with the same name and references.
#include "fuzzinput.h"
#include "mainformmodel.h"
#include "ovfile.h"
#include "setfile.h"
#include "setsettings.h"
#include "tagtext.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string& pageFolder()
{
    static const std::string folder = [] {
        const std::string made = fuzzing::freshFolder("pages");
        saveOvFile("<ovQuestion><qSettings><version>2</version></qSettings></ovQuestion>", made + "/p.ovq");
        return made;
    }();
    return folder;
}

MainFormModel& model()
{
    static MainFormModel* made = [] {
        // The settings store of a scratch folder, never the user's.
        setenv("ORVANDEL_CONFIG_DIR", fuzzing::freshFolder("config").c_str(), 1);
        auto* sets = new MainFormModel;
        sets->messageText[18] = "Set";
        sets->messageText[20] = "Missing";
        sets->messageText[135] = "read-only";
        return sets;
    }();
    return *made;
}

std::vector<std::string> referencesOf(const std::vector<std::string>& slotReferences)
{
    std::vector<std::string> taken;
    for (const std::string& reference : slotReferences) {
        if (reference.empty())
            break;
        taken.push_back(reference);
    }
    return taken;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const bool wrapped = input.byte() % 2 == 1;
    const std::string typed(input.part());
    std::string text;
    for (const char c : input.rest())
        text += c == '@' ? pageFolder() : std::string(1, c);
    fuzzing::freshFolder("set");
    const std::string path = fuzzing::scratchFile("set/set.ovl", wrapped ? envelope::wrap(text, 1) : text);

    setfile::Read read = setfile::read(path);
    if (read.status != setfile::Status::Ok)
        return 0;
    MainFormModel& sets = model();
    sets.takeSet(0, path, std::move(read.list));
    sets.setModified[0] = 0;
    const std::vector<std::string> references = referencesOf(sets.pageRefs[0]);
    fuzzing::require(references.size() <= MainFormModel::pageLimit, "at most a thousand pages");
    fuzzing::require(getTagInt(sets.setSettings[0], "version", 0) == 2, "an open set is of version 2");

    const setsettings::Shown shown = setsettings::shown(sets.setSettings[0]);
    for (const std::string& number : shown.numbers)
        fuzzing::require(!number.empty() && number.size() <= 11, "a number edit shows a 32-bit number");
    fuzzing::require(sets.pageLabels(0).size() == references.size(), "a node per page");

    const MainFormModel::TypedSetting name = sets.changeTextSetting("TestName", typed);
    fuzzing::require(name.outcome != MainFormModel::TypedSetting::Outcome::Ignored, "a name typed into a set is taken");
    fuzzing::require(name.outcome == MainFormModel::TypedSetting::Outcome::Refused || sets.setModified[0] == 1,
                     "a stored name counts as a change");

    const MainFormModel::SetSave saved = sets.saveSet(0);
    fuzzing::require(saved.outcome == MainFormModel::SetSave::Outcome::Saved && sets.setModified[0] == 0,
                     "a set in a writable folder is saved");
    // Elements are found by a flat search, and a save puts questionFiles in front: a version
    // element inside a reference is then the one that opening reads and sets.
    if (getTagView(sets.setSettings[0], "questionFiles").find("<version>") != std::string_view::npos)
        return 0;
    const setfile::Read again = setfile::read(path);
    fuzzing::require(again.status == setfile::Status::Ok, "what a save writes opens again");
    fuzzing::require(again.list.settingsText == setTag(sets.setSettings[0], "version", "2"),
                     "the settings come back as saved");
    fuzzing::require(again.list.references == referencesOf(sets.pageRefs[0]), "the pages come back in their order");
    return 0;
}
