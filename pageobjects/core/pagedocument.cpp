#include "pagedocument.h"

#include "pagedocumentfile.h"
#include "questionpage.h"

#include <algorithm>

PageDocument::PageDocument(Bare)
    : settings(questionpage::newPageSettings), background{"ovBackground", defaultBackground(), {}, -1}
{
}

PageDocument::PageDocument() : PageDocument(Bare{})
{
    keepSavedContent();
}

void PageDocument::startHistory(const std::string& firstCaption)
{
    numbers = HistoryNumbers();
    settingsHistory = SettingsHistory();
    rows.start(firstCaption);
    markSaved();
}

PageDocument PageDocument::content() const
{
    PageDocument copy(Bare{});
    copy.settings = settings;
    copy.background = {background.element, background.props, {}, background.placedTarget};
    copy.filePath = filePath;
    copy.styleName = styleName;
    copy.styleText = styleText;
    for (const DocumentObject& object : objects)
        if (object.history.exists)
            copy.objects.emplace_back(object.element, object.props, object.placedTarget);
    return copy;
}

namespace {

// The page text modified compares: as a save would write it, an older page's plain password left
// as it stands.
std::string textAsSaved(PageDocument page)
{
    pagedocumentfile::prepareForSave(page, [](std::string_view password) { return std::string(password); });
    return pagedocumentfile::write(page);
}

} // namespace

std::string PageDocument::comparedText(const ShownObject& shown) const
{
    PageDocument page = content();
    if (shown) {
        auto copy = page.objects.begin();
        for (const DocumentObject& object : objects)
            if (object.history.exists)
                shown(object, *copy++);
    }
    return textAsSaved(std::move(page));
}

struct PageDocument::SavedContent {
    struct Object {
        std::string_view element;
        std::string props;
        int placedTarget = -1;
    };
    std::string settings;
    Object background;
    std::vector<Object> objects;
    std::string filePath;
    std::string styleName;
    std::string styleText;
};

void PageDocument::keepSavedContent()
{
    auto saved = std::make_shared<SavedContent>();
    saved->settings = settings;
    saved->background = {background.element, background.props, background.placedTarget};
    saved->objects.reserve(objects.size());
    for (const DocumentObject& object : objects)
        if (object.history.exists)
            saved->objects.push_back({object.element, object.props, object.placedTarget});
    saved->filePath = filePath;
    saved->styleName = styleName;
    saved->styleText = styleText;
    savedContent = std::move(saved);
    savedText.reset();
}

std::string PageDocument::textOf(const SavedContent& saved)
{
    PageDocument page(Bare{});
    page.settings = saved.settings;
    page.background = {saved.background.element, saved.background.props, {}, saved.background.placedTarget};
    for (const SavedContent::Object& object : saved.objects)
        page.objects.emplace_back(object.element, object.props, object.placedTarget);
    page.filePath = saved.filePath;
    page.styleName = saved.styleName;
    page.styleText = saved.styleText;
    return textAsSaved(std::move(page));
}

bool PageDocument::modified(const ShownObject& shown) const
{
    if (!savedText)
        savedText = textOf(*savedContent);
    return comparedText(shown) != *savedText;
}

void PageDocument::markSaved()
{
    keepSavedContent();
    broadcastStep();
}

void PageDocument::broadcastStep()
{
    background.history.startAction(numbers.current());
    for (DocumentObject& object : objects)
        object.history.startAction(numbers.current());
}

namespace {

// The object that stored its text for the step being opened keeps that state: it is the one
// undo brings back. Every other state at or beyond the current step belongs to the undone steps.
void truncate(PropertyHistory& history)
{
    history.truncateHistory(history.tookSnapshotForNextStep());
}

} // namespace

int PageDocument::openStep(std::int32_t n, const std::string& caption, const ObjectVisit& freeing)
{
    const std::int32_t openedFrom = numbers.openStep(n);
    std::vector<DocumentObject*> outlived;
    for (DocumentObject& object : objects) {
        if (object.history.outlivedHistory(openedFrom, numbers.newest()))
            outlived.push_back(&object);
        else
            truncate(object.history);
    }
    for (DocumentObject* object : outlived) {
        if (freeing)
            freeing(*object);
        objects.remove(*object);
    }
    truncate(background.history);
    // The settings of the undone steps go with them, as the objects' states do.
    settingsHistory.dropAfter(openedFrom);
    return rows.add(numbers.current(), caption);
}

int PageDocument::openStepFor(const Changing& changing, const std::string& caption, const ObjectVisit& freeing)
{
    // A step that keeps no object's text starts its action here, as adding and deleting do.
    const bool wholeAction = changing.objects.empty() || changing.objectsComeOrGo;
    if (wholeAction)
        broadcastStep();
    std::int32_t n = numbers.current() + 1;
    for (DocumentObject* object : changing.objects) {
        // An object changed again in the step it opened keeps the text it had before the step.
        if (!object->history.storedFor(numbers.current()))
            object->history.pushHistoryState(object->props);
        n = object->history.nextHistoryPos;
    }
    if (changing.settings) {
        settingsHistory.store(numbers.current(), settings);
        n = numbers.current() + 1;
    }
    const int row = openStep(n, caption, freeing);
    // The objects an action changes one by one join its step; a change of the settings, an added
    // or a deleted object ends it, and the objects added or deleted in it take its number.
    if (changing.settings || wholeAction)
        broadcastStep();
    return row;
}

DocumentObject& PageDocument::addInStep(std::string_view element, std::string props, const DocumentObject* next)
{
    if (!next) {
        const auto later = std::ranges::find_if(objects, [&](const DocumentObject& object) {
            return questionpage::savedPlace(object.element) > questionpage::savedPlace(element);
        });
        next = later == objects.end() ? nullptr : &*later;
    }
    DocumentObject& added = objects.insertBefore(next, {element, std::move(props), {}, -1});
    added.history.historyPos = added.history.createdAt = numbers.current();
    return added;
}

void PageDocument::deleteInStep(DocumentObject& object)
{
    object.history.exists = false;
    object.history.deletedAt = object.history.historyPos;
}

PageDocument::Changes PageDocument::changesOfCurrentStep()
{
    // The step before is the one undo goes to: what changes going there is what this step made.
    const std::int32_t before = numbers.current() - 1;
    Changes changes;
    if (background.changesGoingTo(before))
        changes.objects.push_back(&background);
    for (DocumentObject& object : objects) {
        if (object.changesGoingTo(before)) {
            changes.objects.push_back(&object);
            changes.objectsCameOrWent |= object.history.existsAt(before) != object.history.exists;
        }
    }
    changes.settings = settingsHistory.holds(before);
    return changes;
}

PageDocument::Changes PageDocument::step(const std::function<void(PageDocument&)>& edit, const std::string& caption,
                                         const ObjectVisit& freeing)
{
    // The edit sees the page as a save writes it: the objects deleted in earlier steps are not
    // part of it.
    PageDocument edited = content();
    std::vector<DocumentObject*> existing;
    for (DocumentObject& object : objects)
        if (object.history.exists)
            existing.push_back(&object);
    edit(edited);
    Changes changes;
    std::vector<std::string*> editedTexts;
    if (edited.background.props != background.props) {
        changes.objects.push_back(&background);
        editedTexts.push_back(&edited.background.props);
    }
    for (std::size_t i = 0; i < existing.size(); ++i) {
        if (edited.objects[i].props != existing[i]->props) {
            changes.objects.push_back(existing[i]);
            editedTexts.push_back(&edited.objects[i].props);
        }
    }
    changes.settings = edited.settings != settings;
    if (!changes)
        return changes;
    broadcastStep();
    openStepFor({changes.objects, changes.settings}, caption, freeing);
    if (changes.settings)
        settings = std::move(edited.settings);
    for (std::size_t i = 0; i < changes.objects.size(); ++i)
        changes.objects[i]->props = std::move(*editedTexts[i]);
    broadcastStep();
    return changes;
}

DocumentObject& PageDocument::addObject(std::string_view element, std::string props, const std::string& caption,
                                        const ObjectVisit& freeing)
{
    openStepFor({}, caption, freeing);
    return addInStep(element, std::move(props));
}

void PageDocument::deleteObject(DocumentObject& object, const std::string& caption, const ObjectVisit& freeing)
{
    openStepFor({}, caption, freeing);
    deleteInStep(object);
}

PageDocument::StepMove PageDocument::goToStep(std::int32_t n, const StepObject& stepObject)
{
    if (!numbers.reachable(n))
        return {};
    // Each text taken from step n keeps the one it replaces under the step left.
    broadcastStep();
    StepMove move{.reached = true, .changes = {}};
    if (background.changesGoingTo(n))
        move.changes.objects.push_back(&background);
    for (DocumentObject& object : objects) {
        if (object.changesGoingTo(n)) {
            move.changes.objects.push_back(&object);
            move.changes.objectsCameOrWent |= object.history.existsAt(n) != object.history.exists;
        }
    }
    const std::int32_t left = numbers.current();
    numbers.stepTo(n);
    for (DocumentObject* object : move.changes.objects) {
        if (stepObject)
            stepObject(*object, n);
        else
            object->goToStep(n);
    }
    move.changes.settings = settingsHistory.restore(n, left, settings);
    broadcastStep();
    return move;
}

std::string defaultBackground()
{
    return "<bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel></bgFilePathRel><bgPosition>0</bgPosition>"
           "<bgHeight>0</bgHeight><bgWidth>0</bgWidth>";
}
