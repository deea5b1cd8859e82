/*
 * Walks the chosen pages of the open sets and replaces text in their text objects. replaceInSets
 * picks the sets and hands them to one ReplaceRun, which sends each page down one of two paths:
 * the page being edited is changed in the model's page text, other pages in their files. Both
 * paths leave the text work to replaceInContent and add to one shared Tally.
 */
#include "pagereplace.h"

#include "mainformmodel.h"
#include "ovfile.h"
#include "pagefault.h"
#include "readonlyprobe.h"
#include "storedreplace.h"
#include "tagtext.h"
#include "testlistfile.h"

namespace pagereplace {

namespace {

// One run over the pages. It holds the model and the query by reference, so both must outlive it.
class ReplaceRun {
public:
    ReplaceRun(MainFormModel& model, const Query& query) : model(model), query(query) {}

    // The pages of slot's set up to its first empty reference.
    void replaceInSet(int slot)
    {
        for (int page = 0; page < MainFormModel::pageLimit && !model.pageRefs[slot][page].empty(); ++page)
            replaceInPage(slot, page);
        countSetChange(slot);
    }

    // A set that cannot be written where it is claims no change it cannot save.
    void countSetChange(int slot)
    {
        if (!model.setCannotBeWritten(slot))
            ++model.setModified[slot];
    }

    void replaceInPage(int slot, int page)
    {
        // The file of the page being edited can be behind its page text, and a replacement made in
        // the file would be overwritten by the page's next save.
        if (page == model.currentQuestion && slot == model.pageSet)
            replaceInPageBeingEdited();
        else
            replaceInQuestionFile(slot, page);
    }

    Tally tally;

private:
    void replaceInPageBeingEdited()
    {
        Replaced replaced = replaceInContent(model.pageText, query);
        if (replaced.count == 0)
            return;
        // Tested after the search, so a read-only page counts as skipped only when the text was
        // found in it.
        if (model.pageReadOnly) {
            ++tally.skipped;
            return;
        }
        model.pageText = std::move(replaced.content);
        model.countPageChange();
        tally.replaced += replaced.count;
        tally.pageBeingEditedChanged = true;
    }

    // The file is read once and written only with a replacement in it; a file missing, unreadable
    // or damaged is left as it is.
    void replaceInQuestionFile(int slot, int page)
    {
        const std::string path = testlistfile::resolveReference(model.pageRefs[slot][page], model.setPaths[slot]);
        if (path.empty())
            return;
        const envelope::Read read = envelope::openFile(path);
        if (read.status == envelope::Status::Missing)
            return;
        // refusedPage judges the text only after a read that succeeded; the order of the two tests
        // matters.
        if (read.status != envelope::Status::Ok || refusedPage(model, read.text, path)) {
            ++tally.skipped;
            return;
        }
        const Replaced replaced = replaceInContent(getTag(read.text, "ovQuestion"), query);
        if (replaced.count == 0)
            return;
        // The content was taken out of its ovQuestion element above and is wrapped in it again
        // here. The read-only test comes first, so no write is tried in such a place.
        if (readOnly.isReadOnly(path) || !envelope::saveFile("<ovQuestion>" + replaced.content + "</ovQuestion>", path).ok) {
            ++tally.skipped;
            return;
        }
        tally.replaced += replaced.count;
    }

    MainFormModel& model;
    const Query& query;
    ReadOnlyProbe readOnly;
};

} // namespace

bool refusedPage(MainFormModel& model, const std::string& text, const std::string& path)
{
    if (questionpage::pageFault(text) != questionpage::PageFault::None || !model.isFreeOfEditor(path))
        return true;
    const std::string password = getTag(text, "ovpsswrd");
    // A page without a password passes here without the remembered ones being asked.
    return !password.empty() && !model.pagePasswordRemembered(password);
}

Replaced replaceInContent(std::string content, const Query& query)
{
    // The loop cuts the text objects out of content, so this copy is what goes back when nothing
    // matched.
    const std::string original = content;
    std::string moved;
    std::string element;
    int count = 0;
    for (int cut = 0; cut < textObjectLimit && cutNextTag(content, "ovText", element); ++cut) {
        const std::optional<::Replaced> replaced = replaceInStoredValue(
            getTag(element, "ovString"), query.searchText, query.replacement, query.matchCase, query.wholeWords);
        if (replaced) {
            element = setTag(element, "ovString", replaced->value);
            count += replaced->count;
        }
        moved += "<ovText>" + element + "</ovText>";
    }
    if (count == 0)
        return {original, 0};
    // For a page holding text A, picture P and text B, this gives P, A, B.
    return {content + moved, count};
}

Tally replaceInSets(MainFormModel& model, Extent extent, const Query& query)
{
    ReplaceRun run(model, query);
    // Leaves before a set can count a change; an empty replacement therefore replaces nothing.
    if (query.searchText.empty() || query.replacement.empty())
        return run.tally;
    const int current = model.currentSet;
    switch (extent) {
    case Extent::PageBeingEdited:
        // The page being edited keeps its own set when another set is current.
        if (model.holdsSet(model.pageSet) && model.currentQuestion >= 0) {
            run.replaceInPage(model.pageSet, model.currentQuestion);
            // The change is counted for the page's own set, which need not be the current one.
            run.countSetChange(model.pageSet);
        }
        break;
    case Extent::CurrentSet:
        if (model.holdsSet(current))
            run.replaceInSet(current);
        break;
    case Extent::EverySet:
        for (int slot = 0; slot < MainFormModel::setLimit; ++slot)
            if (model.holdsSet(slot))
                run.replaceInSet(slot);
        break;
    }
    return run.tally;
}

} // namespace pagereplace
