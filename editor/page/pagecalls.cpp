/*
 * Forwards the calls that objects and tool windows make on a page to the window that owns it.
 * Nothing is cached here: reads of path, style and settings go to the window's document at each
 * call, while changes go through the window's own methods.
 */
#include "pagecalls.h"

#include "tmdichild.h"

// Callers get the document read-only; to change it they pass a function to editAsOneStep, which
// receives it as non-const.
const PageDocument& PageCalls::document() const { return window.document(); }
ovObject* PageCalls::objectShowing(const DocumentObject* model) { return window.objectShowing(model); }
void PageCalls::switchToState(int newState) { window.switchToState(newState); }
ovObject* PageCalls::createStoredObject(
    KindIndex kind, const std::string& text, bool selectNew, const std::string& feedbackId)
{
    return window.createStoredObject(kind, text, selectNew, feedbackId);
}
void PageCalls::editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit)
{
    window.editAsOneStep(caption, edit);
}
void PageCalls::showPageSettingsInInspector() { window.showPageSettingsInInspector(); }
QWidget* PageCalls::pageArea() { return window.pageCanvas; }
QWidget& PageCalls::windowWidget() { return window; }
int PageCalls::pageState() const { return window.pageState(); }
// The snap steps are also the distance by which a paste moves an object off a twin at the same
// place.
int PageCalls::xSnap() const { return window.snapX; }
int PageCalls::ySnap() const { return window.snapY; }
std::string PageCalls::pageFilePath() const { return window.document().filePath; }
std::string PageCalls::pageStyle() const { return window.document().styleName; }
std::string PageCalls::pageStyleText() const { return window.document().styleText; }
void PageCalls::setPageStyle(const std::string& style, const std::string& text)
{
    window.setPageStyle(style, text);
}
std::string PageCalls::pageSettingsText() const { return window.document().settings; }
void PageCalls::setPageSetting(const std::string& tag, const std::string& value)
{
    window.setPageSetting(tag, value);
}
bool PageCalls::ShowNotes() const { return window.ShowNotes(); }
QWidget* PageCalls::TextPanel() { return window.TextPanel(); }
QWidget* PageCalls::TabBasePanel() { return window.tabBasePanel; }
void PageCalls::requestNextText() { window.requestNextText(); }
void PageCalls::openStepFor(const PageDocument::Changing& changing, const std::string& caption)
{
    window.openStepFor(changing, caption);
}
// Unlike its neighbours this goes to the document, under another name: the document broadcasts the
// step.
void PageCalls::broadcastHistoryNumber() { window.document().broadcastStep(); }
void PageCalls::changeSetting(const std::string& tag, const std::string& value, bool all)
{
    window.changeSetting(tag, value, all);
}
void PageCalls::showStepMade() { window.showStepMade(); }
void PageCalls::refreshPageView() { window.refreshPageView(); }
void PageCalls::buildObjectsMenu() { window.buildObjectsMenu(); }
// This and the four calls below hand out a part of the window as an interface, and the caller then
// talks to that part directly.
FeedbackBoxCalls& PageCalls::feedbackBoxes() { return window.feedbackBoxes(); }
ObjectRelayCalls& PageCalls::relays() { return window.relays(); }
PreviewCalls& PageCalls::preview() { return window.preview(); }
PopUpCalls& PageCalls::popUps() { return window.popUps(); }
SelectionCalls& PageCalls::selection() { return window.selection(); }

// Returned as a ToolPage, so the caller need not know PageCalls. The result keeps a reference to
// the window and must not be used after the window is gone.
std::unique_ptr<ToolPage> TMDIChild::makePageCalls(TMDIChild& window)
{
    return std::make_unique<PageCalls>(window);
}
