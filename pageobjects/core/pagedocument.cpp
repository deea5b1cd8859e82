#include "pagedocument.h"

#include "questionpage.h"

PageDocument::PageDocument()
    : settings(questionpage::newPageSettings), background{"ovBackground", defaultBackground(), {}, -1}
{
}

void PageDocument::markSaved()
{
    numbers.markSaved();
    changedOutsideHistory = false;
}

namespace {

// What opening step k + 1 does to an object's history: a text the step changed keeps its text
// before (before) under k; the states beyond k, and an older state at k, are dropped.
void recordStep(DocumentObject& object, const std::string& before, std::int32_t k)
{
    PropertyHistory& history = object.history;
    history.historyPos = k;
    const bool changed = object.props != before;
    if (changed)
        history.pushHistoryState(before);
    history.truncateHistory(changed);
}

void takeStateOf(DocumentObject& object, std::int32_t n, std::int32_t left)
{
    object.history.historyPos = left;
    object.history.takeTextOf(n, object.props);
}

} // namespace

bool PageDocument::step(const std::function<void(PageDocument&)>& edit)
{
    const std::string settingsBefore = settings;
    const std::string backgroundBefore = background.props;
    std::vector<std::string> before;
    before.reserve(objects.size());
    for (const DocumentObject& object : objects)
        before.push_back(object.props);
    edit(*this);
    bool changed = settings != settingsBefore || background.props != backgroundBefore;
    for (std::size_t i = 0; i < objects.size() && !changed; ++i)
        changed = objects[i].props != before[i];
    if (!changed)
        return false;
    const std::int32_t k = numbers.current();
    settingsHistory.dropAfter(numbers.openStep(k + 1));
    if (settings != settingsBefore)
        settingsHistory.store(k, settingsBefore);
    recordStep(background, backgroundBefore, k);
    for (std::size_t i = 0; i < objects.size(); ++i)
        recordStep(objects[i], before[i], k);
    return true;
}

bool PageDocument::goToStep(std::int32_t n)
{
    if (!numbers.reachable(n))
        return false;
    if (n == numbers.current())
        return true;
    const std::int32_t left = numbers.current();
    numbers.stepTo(n);
    takeStateOf(background, n, left);
    for (DocumentObject& object : objects)
        takeStateOf(object, n, left);
    settingsHistory.restore(n, left, settings);
    return true;
}

std::string defaultBackground()
{
    return "<bgFilePathAbs>0</bgFilePathAbs><bgFilePathRel></bgFilePathRel><bgPosition>0</bgPosition>"
           "<bgHeight>0</bgHeight><bgWidth>0</bgWidth>";
}
