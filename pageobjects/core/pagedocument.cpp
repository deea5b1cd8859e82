#include "pagedocument.h"

#include "questionpage.h"

#include <algorithm>

PageDocument::PageDocument()
    : settings(questionpage::newPageSettings), background{"ovBackground", defaultBackground(), {}, -1}
{
}

void PageDocument::startHistory(const std::string& firstCaption)
{
    numbers = HistoryNumbers();
    settingsHistory = SettingsHistory();
    rows.start(firstCaption);
    changedOutsideHistory = false;
}

void PageDocument::markSaved()
{
    numbers.markSaved();
    changedOutsideHistory = false;
}

void PageDocument::broadcastStep()
{
    background.history.historyPos = numbers.current();
    for (DocumentObject& object : objects)
        object.history.historyPos = numbers.current();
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

bool PageDocument::step(const std::function<void(PageDocument&)>& edit, const std::string& caption,
                        const ObjectVisit& freeing)
{
    // The edit sees the page as a save writes it: the objects deleted in earlier steps are not
    // part of it.
    PageDocument edited;
    edited.settings = settings;
    edited.background = background;
    edited.filePath = filePath;
    edited.styleName = styleName;
    edited.styleText = styleText;
    std::vector<DocumentObject*> existing;
    for (DocumentObject& object : objects) {
        if (object.history.exists) {
            existing.push_back(&object);
            edited.objects.push_back({object.element, object.props, {}, object.placedTarget});
        }
    }
    edit(edited);
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < existing.size(); ++i)
        if (edited.objects[i].props != existing[i]->props)
            changed.push_back(i);
    const bool settingsChanged = edited.settings != settings;
    const bool backgroundChanged = edited.background.props != background.props;
    if (changed.empty() && !settingsChanged && !backgroundChanged)
        return false;
    broadcastStep();
    const std::int32_t k = numbers.current();
    for (std::size_t i : changed)
        existing[i]->history.pushHistoryState(existing[i]->props);
    if (backgroundChanged)
        background.history.pushHistoryState(background.props);
    openStep(k + 1, caption, freeing);
    if (settingsChanged) {
        settingsHistory.store(k, settings);
        settings = std::move(edited.settings);
    }
    for (std::size_t i : changed)
        existing[i]->props = std::move(edited.objects[i].props);
    if (backgroundChanged)
        background.props = std::move(edited.background.props);
    broadcastStep();
    return true;
}

DocumentObject& PageDocument::addObject(std::string_view element, std::string props, const std::string& caption,
                                        const ObjectVisit& freeing)
{
    broadcastStep();
    openStep(numbers.current() + 1, caption, freeing);
    broadcastStep();
    const auto next = std::ranges::find_if(objects, [&](const DocumentObject& object) {
        return questionpage::savedPlace(object.element) > questionpage::savedPlace(element);
    });
    DocumentObject& added = objects.insertBefore(next == objects.end() ? nullptr : &*next,
                                                 {element, std::move(props), {}, -1});
    added.history.historyPos = added.history.createdAt = numbers.current();
    return added;
}

void PageDocument::deleteObject(DocumentObject& object, const std::string& caption, const ObjectVisit& freeing)
{
    broadcastStep();
    openStep(numbers.current() + 1, caption, freeing);
    broadcastStep();
    object.history.exists = false;
    object.history.deletedAt = numbers.current();
}

PageDocument::StepMove PageDocument::goToStep(std::int32_t n, const StepObjects& stepObjects)
{
    if (!numbers.reachable(n))
        return {};
    // Each text taken from step n keeps the one it replaces under the step left.
    broadcastStep();
    const std::int32_t left = numbers.current();
    numbers.stepTo(n);
    if (stepObjects) {
        stepObjects(n);
    } else {
        background.goToStep(n);
        for (DocumentObject& object : objects)
            object.goToStep(n);
    }
    return {.reached = true, .settingsChanged = settingsHistory.restore(n, left, settings)};
}

std::string defaultBackground()
{
    return "<bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel></bgFilePathRel><bgPosition>0</bgPosition>"
           "<bgHeight>0</bgHeight><bgWidth>0</bgWidth>";
}
