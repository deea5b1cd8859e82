// The labels of the tree of sets: a root per set, a node per page.
#include "mainformmodel.h"

#include "pagefilecheck.h"
#include "pagefilestate.h"
#include "paths.h"
#include "readonlyprobe.h"
#include "settexts.h"
#include "tagtext.h"

namespace {

// The page's name: its file name without the extension.
std::string pageName(std::string_view path)
{
    return paths::changeExtension(paths::fileName(path), "");
}

} // namespace

std::string MainFormModel::readOnlyMark() const
{
    // Starts with a blank because it is appended directly to a set's or a page's label.
    return " (" + messageText[settexts::readOnly] + ")";
}

std::string MainFormModel::setLabel(std::string_view name) const
{
    std::string label = messageText[settexts::setWord] + ": ";
    label.append(name);
    return label;
}

std::string MainFormModel::setLabel(int slot, bool readOnly) const
{
    // A stored name of "0" stands for an empty one, so the label then ends after the colon and
    // blank.
    const std::string_view name = getTagView(setSettings[slot], "TestName");
    return setLabel(name == "0" ? std::string_view() : name) + (readOnly ? readOnlyMark() : std::string());
}

std::string MainFormModel::sameNameFolder(int slot) const
{
    const std::string_view name = getTagView(setSettings[slot], "TestName");
    bool shared = false;
    // Only slots that hold a set are compared, and never the slot with itself, so a name used once
    // yields no folder.
    for (int other = 0; other < setLimit; ++other)
        shared = shared || (other != slot && holdsSet(other) && getTagView(setSettings[other], "TestName") == name);
    if (!shared)
        return {};
    std::string folder = paths::folderOf(setPaths[slot]);
    if (folder.size() > 1)
        folder.pop_back(); // its trailing separator
    return folder;
}

std::string MainFormModel::sameNameMark(int slot) const
{
    const std::string folder = sameNameFolder(slot);
    return folder.empty() ? std::string() : "  (" + folder + ")";
}

// Makes one label for each reference up to the first empty one. A missing, damaged or newer page
// gets a label too, so the index of a label is the index of its page in the set.
std::vector<std::string> MainFormModel::pageLabels(int slot)
{
    std::vector<std::string> labels;
    ReadOnlyProbe probe;
    for (std::string& reference : pageRefs[slot]) {
        if (reference.empty())
            break;
        // The loop variable is a reference into pageRefs, so a reference that is brought up to
        // date here stays so in the model. That is why this method is not const.
        const std::string page = testlistfile::resolveReference(reference, setPaths[slot]);
        if (page.empty()) {
            // No file was found, so the name shown comes from the path written in the reference
            // itself.
            labels.push_back(messageText[settexts::missingPage] + ": " + pageName(pagefilecheck::namedPath(reference)));
            continue;
        }
        const questionpage::PageFileState state = questionpage::readPageFile(page).state;
        if (state == questionpage::PageFileState::Damaged)
            labels.push_back(messageText[settexts::damagedPage] + ": " + pageName(page));
        else if (state == questionpage::PageFileState::NewerVersion)
            labels.push_back(messageText[settexts::newerPage] + ": " + pageName(page));
        else
            labels.push_back(pageName(page) + (probe.isReadOnly(page) ? readOnlyMark() : std::string()));
    }
    return labels;
}
