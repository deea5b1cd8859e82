// Building the page shown from its saved page text, and storing the candidate's answers back
// into it when the page is left; the services the page's runtime objects ask of the window.
#include "tmainform.h"

#include "answerlists.h"
#include "choiceshuffle.h"
#include "dragmarking.h"
#include "pageblocks.h"
#include "pagefinish.h"
#include "paths.h"
#include "picturefile.h"
#include "randomsource.h"
#include "tagtext.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QWheelEvent>

namespace {

// Layers are walked from 9 down to 0, ten passes, both for the page and for a feedback box.
constexpr int topLayer = 9;
// The feedback name passed for controls that belong to the page itself; a feedback box passes its
// own id in the same place.
constexpr const char* onPage = "0";
// A page text of 10 characters or fewer counts as no page, and the two save methods leave it
// alone.
constexpr std::size_t shortestPageText = 11;
constexpr int outsideTargetsText = 44;
constexpr int pageNoteTag = 85;

QPixmap markPicture(const std::string& path)
{
    QImage picture;
    loadPictureFile(picture, path);
    return QPixmap::fromImage(picture);
}

// Tells which objects belong to one feedback box, so that hiding the box leaves the controls of
// the page and of other boxes standing.
bool holdsFeedback(const runtime::ovObject& object, const std::string& id)
{
    return getTag(object.properties(), "feedback") == id;
}

} // namespace

// Turns the page text into runtime objects and their controls. The caller clears the old page
// first, because the objects made here are added to the lists in pageObjects, which are not
// emptied here.
void TMainForm::buildPage(const std::string& pageText)
{
    // Text that already carries the marker keeps its order; without this test, coming back to a
    // page could reorder the choices the candidate has seen.
    const bool shuffledBefore = pageText.find(choiceshuffle::marker) != std::string::npos;
    const PageObjectKinds::Context context{*this, pageArea, state.controlsLive};

    if (!pageObjects.background)
        pageObjects.background = runtime::ovBackground::Create(*this, Client);
    pageblocks::Blocks blocks = pageblocks::read(pageText, state.phase == RunPhase::preTest);
    if (!blocks.background.empty()) {
        pageObjects.background->setProperties(blocks.background);
        pageObjects.background->BuildControls(Client->height(), Client->width());
    }
    // The shuffle works on the blocks, so it has to run before the loops below move them into
    // objects.
    if (!shuffledBefore && state.shuffleChoices)
        choiceshuffle::shuffle(blocks.texts, blocks.buttons, platform::randomSource());
    for (std::string& block : blocks.buttons)
        pageObjects.buttons.add(pageKinds->makeButton(context, std::move(block)));
    for (std::string& block : blocks.pictures)
        pageObjects.pictures.add(pageKinds->makePicture(context, std::move(block)));
    for (std::string& block : blocks.shapes)
        pageObjects.shapes.add(runtime::ovShape::LoadFromProps(*this, pageArea, std::move(block)));
    for (std::string& block : blocks.texts)
        pageObjects.texts.add(runtime::ovText::LoadFromProps(*this, pageArea, std::move(block)));

    // A control made later lies in front of one made earlier.
    for (int layer = topLayer; layer >= 0; --layer) {
        // Within one pass the order is pictures, shapes, buttons, texts. So a text built for layer
        // 3 lies in front of a button built for layer 3, but behind a picture built for layer 2.
        for (const auto& picture : pageObjects.pictures)
            picture->BuildControls(layer, onPage, pageArea);
        for (const auto& shape : pageObjects.shapes)
            shape->BuildControls(layer, onPage, pageArea);
        for (const auto& button : pageObjects.buttons)
            pageKinds->buildButton(*button, layer);
        for (const auto& text : pageObjects.texts)
            text->BuildControls(layer, onPage, pageArea);
    }
    for (std::string& block : blocks.fields)
        pageObjects.fields.add(pageKinds->makeField(context, std::move(block)));
    for (std::string& block : blocks.menus)
        pageObjects.menus.add(pageKinds->makeMenu(context, std::move(block)));
    for (std::string& block : blocks.dragItems)
        pageObjects.dragItems.add(pageKinds->makeDragItem(context, std::move(block)));
    for (std::string& block : blocks.videos)
        pageObjects.videos.add(pageKinds->makeVideo(context, std::move(block)));
    // Videos are built under the page's own name here; buildLayers goes through the same list
    // again with a feedback box's id and panel.
    for (const auto& video : pageObjects.videos)
        pageKinds->buildVideo(*video, onPage, pageArea);
    for (std::string& block : blocks.feedbackBoxes)
        pageObjects.feedbackBoxes.add(pageKinds->makeFeedbackBox(context, std::move(block)));

    // Before the finished phase the candidate can type at once; from finished on, the page is
    // marked instead, unless isSurvey is set to something other than 0. A missing isSurvey tag
    // counts as 0, so the page is marked.
    if (state.phase < RunPhase::finished)
        focusFirstField();
    // Set only once the objects exist: savePage and savePreTestPage do nothing while it is false,
    // so a half-built page cannot replace stored answers.
    session.setPageShown(true);
    if (state.phase >= RunPhase::finished && getTagInt(state.settingsText, "isSurvey", 0) == 0)
        MarkQuestion();
}

void TMainForm::focusFirstField()
{
    // Fields that mention the countdown's name are passed over. The first other field ends the
    // search, even when it has no control to take the focus.
    for (const auto& field : pageObjects.fields) {
        if (field->properties().find(pagefinish::countDownName) != std::string::npos)
            continue;
        if (QWidget* control = pageKinds->focusControl(*field))
            control->setFocus();
        return;
    }
}

void TMainForm::loadMarkImages()
{
    // The page's own picture wins when its file exists; otherwise rn0.gif serves as the tick and
    // rn1.gif as the cross. The tags are read from the current page text, so that must already be
    // the new page's.
    const auto picture = [this](const char* tag, const char* fallback) {
        const std::string path = resolveMediaName(getTag(state.currentPageText, tag));
        return markPicture(paths::isExistingFile(path) ? path : resolveMediaName(fallback));
    };
    tickImage = picture("tickFileAbs", "rn0.gif");
    crossImage = picture("crossFileAbs", "rn1.gif");
}

void TMainForm::playQuestionAudio()
{
    const std::string audio = getTag(state.currentPageText, "questionAudioAbs");
    // "0" means the page has no audio. A file that does not exist is passed over without a
    // message.
    if (audio == "0")
        return;
    const std::string path = resolveMediaName(audio);
    if (!paths::isExistingFile(path))
        return;
    player.openMedia(path);
    player.playMedia();
}

// --- Storing the answers ---

namespace {

// Each object's block, answer first, appended to the page text; its entries into the lists.
template <typename Range>
void storeBlocks(const Range& objects, std::string& pageText, AnswerLists* lists, AnswerLists::Kind kind)
{
    // SaveToText runs before the properties are read, so the lists receive the properties as they
    // stand after saving.
    for (const auto& object : objects) {
        pageText += object->SaveToText();
        if (lists)
            lists->add(kind, object->properties());
    }
}

} // namespace

// Works on a copy of the page text: the blocks of five kinds are cut out, then each live object
// appends its current block, so no old block stays beside its new one. Pictures, shapes, videos
// and feedback boxes are not rewritten, and their blocks stay as they were.
void TMainForm::savePage()
{
    if (!state.pageShown || state.currentPage < 0 || state.currentPageText.size() < shortestPageText)
        return;
    std::string text = state.currentPageText;
    pageblocks::cut(text, "ovButton", pageslots::buttons);
    pageblocks::cut(text, "ovField", pageslots::fields);
    pageblocks::cut(text, "ovMenu", pageslots::menus);
    pageblocks::cut(text, "ovDrag", pageslots::dragItems);
    pageblocks::cut(text, "ovText", pageslots::texts);
    AnswerLists lists(state.text(outsideTargetsText));
    storeBlocks(pageObjects.buttons, text, &lists, AnswerLists::Kind::button);
    storeBlocks(pageObjects.fields, text, &lists, AnswerLists::Kind::field);
    storeBlocks(pageObjects.menus, text, &lists, AnswerLists::Kind::menu);
    storeBlocks(pageObjects.dragItems, text, &lists, AnswerLists::Kind::dragItem);
    // Texts are written back to the page but enter no answer list; with null for the lists, the
    // kind given here is not used.
    storeBlocks(pageObjects.texts, text, nullptr, AnswerLists::Kind::button);

    // The text is moved into the session, so it must not be read after this call.
    session.keepQuestionPage(shownQuestionNumber(), std::move(text), lists);
    updateUnfinishedMenu(state.currentPage);
    // The rules mark the live answer objects, so this has to run before clearPage destroys them.
    // With false, the feedback is worked out for keeping and not for showing.
    applyFeedbackRules(false);
}

void TMainForm::savePreTestPage()
{
    // A page whose objects are not built would lose its answer blocks.
    if (!state.pageShown || state.currentPage < 0 || state.currentPageText.size() < shortestPageText)
        return;
    // Only menus and fields are rewritten on a pre-test page; blocks of other kinds keep their
    // text. Neither the unfinished menu nor the feedback rules are touched here.
    std::string text = state.currentPageText;
    pageblocks::cut(text, "ovMenu", pageslots::menus);
    pageblocks::cut(text, "ovField", pageslots::fields);
    AnswerLists lists(state.text(outsideTargetsText));
    storeBlocks(pageObjects.menus, text, &lists, AnswerLists::Kind::menu);
    storeBlocks(pageObjects.fields, text, &lists, AnswerLists::Kind::field);
    session.keepPreTestPage(std::move(text), lists);
}

// --- What the page objects ask of the window ---

void TMainForm::playSound(const std::string& path)
{
    // "0" in place of a path asks for silence: it stops whatever is playing.
    if (path == "0") {
        player.stopMedia();
        return;
    }
    player.openMedia(path);
    player.playMedia();
}

// Builds the content of one feedback box into its panel, back to front as buildPage does. Buttons
// are left out, and videos come last, after all ten layers.
void TMainForm::buildLayers(const std::string& feedbackName, QWidget* parent)
{
    for (int layer = topLayer; layer >= 0; --layer) {
        for (const auto& picture : pageObjects.pictures)
            picture->BuildControls(layer, feedbackName, parent);
        for (const auto& shape : pageObjects.shapes)
            shape->BuildControls(layer, feedbackName, parent);
        for (const auto& text : pageObjects.texts)
            text->BuildControls(layer, feedbackName, parent);
    }
    for (const auto& video : pageObjects.videos)
        pageKinds->buildVideo(*video, feedbackName, parent);
}

void TMainForm::showFeedbackContent(const std::string& id, QWidget* panel)
{
    buildLayers(id, panel);
}

void TMainForm::hideFeedbackContent(const std::string& id)
{
    // Only the controls go; the objects stay in their lists, so the same box can be shown again
    // later without reading the page text.
    const auto destroy = [&id](const auto& range) {
        for (const auto& object : range) {
            if (holdsFeedback(*object, id))
                object->DestroyControls();
        }
    };
    destroy(pageObjects.pictures);
    destroy(pageObjects.shapes);
    destroy(pageObjects.texts);
    destroy(pageObjects.videos);
}

// Gives 0 when the page text has no such tag.
int TMainForm::numSelections() const
{
    return getTagInt(state.currentPageText, "numSelections", 0);
}

void TMainForm::registerButtonSelection(runtime::AnswerObject& button)
{
    // choose() records the new selection and returns the answer that has to give way, or null when
    // none does. That answer is reset here, which keeps the screen in step with the order.
    if (runtime::AnswerObject* fallsOut = pageObjects.buttonOrder.choose(&button, numSelections()))
        fallsOut->ResetAnswer();
}

void TMainForm::forgetButtonSelection(runtime::AnswerObject& button)
{
    pageObjects.buttonOrder.forget(&button);
}

void TMainForm::registerDragSelection(runtime::AnswerObject& item)
{
    // Drag items have an order of their own, so choosing a button does not push out a drag item,
    // although both use the same numSelections.
    if (runtime::AnswerObject* fallsOut = pageObjects.dragOrder.choose(&item, numSelections()))
        fallsOut->ResetAnswer();
}

void TMainForm::forgetDragSelection(runtime::AnswerObject& item)
{
    pageObjects.dragOrder.forget(&item);
}

bool TMainForm::dragIntersectsOther(const runtime::AnswerObject& item, int x1, int y1, int x2, int y2)
{
    // The corners may come in either order: (30, 40) and (10, 20) give the box 10, 20, 30, 40.
    const marking::Box area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    for (const auto& other : pageObjects.dragItems) {
        // The item must not collide with itself. The list holds another base type, so the cast
        // gives a pointer that can be compared with the address of item.
        if (dynamic_cast<const runtime::AnswerObject*>(other.get()) == &item)
            continue;
        const QRect bounds = pageKinds->dragItemBounds(*other);
        // An item with null bounds takes up no place and cannot be in the way.
        if (bounds.isNull())
            continue;
        // The far edges are left plus width and top plus height, not right() and bottom(), which
        // in QRect are one less: left 10 and width 5 give 15 here, where right() would give 14.
        const marking::Box box{bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                               bounds.top() + bounds.height()};
        if (marking::boxesOverlap(area, box))
            return true;
    }
    return false;
}

bool TMainForm::subtitles() const
{
    return item("Subtitles")->isChecked();
}

void TMainForm::notePageProblem(int n)
{
    session.notePageProblem(state.text(pageNoteTag), state.text(n));
}

bool TMainForm::hasCountDown() const
{
    // Found by Qt object name, so the countdown's control must carry exactly this name.
    // focusFirstField looks for the same string in a field's properties.
    return findChild<QWidget*>(QString::fromLatin1(pagefinish::countDownName)) != nullptr;
}

// Returning true ends the event here. Cases that break hand it to QMainWindow's filter, so the
// watched object can still handle it. For a key press FormKeyDown decides: when it answers true,
// the control does not receive the key.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // The window previews the keys of every control it holds.
        if (auto* control = qobject_cast<QWidget*>(watched); control && control->window() == this)
            return FormKeyDown(control, static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::ToolTip:
        // The hint about to show becomes the message Tell Me says.
        if (auto* control = qobject_cast<QWidget*>(watched); control && !control->toolTip().isEmpty())
            hintAudio(control->toolTip());
        break;
    case QEvent::MouseMove:
        if (watched == Client || watched == pageArea || watched == ControlPanel)
            fMouseMove();
        break;
    case QEvent::MouseButtonRelease:
        // The start button's picture starts the test as the button does.
        if (watched == StartTestButtonC1 && StartTestButtonC1->isVisible()) {
            startTest();
            return true;
        }
        break;
    case QEvent::Wheel:
        // A server page scrolls by a fixed step, wherever over the window the wheel turns.
        if (auto* control = qobject_cast<QWidget*>(watched); serverPageBox && control && control->window() == this) {
            // Only the sign counts: a turn of -120 and one of -240 both scroll down one step. A
            // turn with no vertical part scrolls nothing but is still consumed.
            const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (turn < 0)
                ScrollBoxMouseWheelDown();
            else if (turn > 0)
                ScrollBoxMouseWheelUp();
            return true;
        }
        break;
    case QEvent::Paint:
        // The filter runs before Client's own painting, so the background lies underneath. The
        // painter ends with this block, before the event goes on, because a widget can have only
        // one active painter at a time.
        if (watched == Client && pageObjects.background) {
            QPainter canvas(Client);
            pageObjects.background->PaintBackground(canvas);
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
