#include "editsequence.h"

#include "editorpagefile.h"
#include "fakeeditormainwindow.h"
#include "fakepageeditorhost.h"
#include "fakepropertypanel.h"
#include "filebytes.h"
#include "inspector.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovfile.h"
#include "ovmenu.h"
#include "ovtext.h"
#include "pagedocumentfile.h"
#include "sleeper.h"
#include "steppedclock.h"
#include "tagtext.h"
#include "textmemo.h"
#include "tmdichild.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>

namespace pageedits {

namespace {

constexpr const char* moveNames[] = {
    "type in place", "save",   "undo",         "redo",        "rename",     "arrow key",      "mouse drag",
    "group",         "ungroup", "paste",       "delete",      "type an answer", "field order", "replace all",
    "press the page", "close, Cancel",
};
static_assert(std::size(moveNames) == static_cast<std::size_t>(MoveKind::count));

// The kinds of the page's objects, in the order they are made.
constexpr KindIndex pageKinds[] = {KindIndex::text,  KindIndex::text, KindIndex::shape,  KindIndex::field,
                                   KindIndex::field, KindIndex::menu, KindIndex::button, KindIndex::drag};

// What a move may do to the page's history.
enum class Expect {
    steps,             // each change a step of its own
    moveInHistory,     // undo and redo: the page as it stood at the step reached
    outsideTheHistory, // a change no step records: grouping, the tab order, what a save brings up
                       // to date where the page lies
};

Expect expectationOf(MoveKind kind)
{
    switch (kind) {
    case MoveKind::undo:
    case MoveKind::redo: return Expect::moveInHistory;
    case MoveKind::group:
    case MoveKind::ungroup:
    case MoveKind::fieldOrder:
    case MoveKind::save: return Expect::outsideTheHistory;
    default: return Expect::steps;
    }
}

// Where two page texts part, for a failure's line.
std::string difference(const std::string& one, const std::string& other)
{
    const auto parted = std::mismatch(one.begin(), one.end(), other.begin(), other.end());
    const auto at = static_cast<std::size_t>(parted.first - one.begin());
    const std::size_t from = at < 60 ? 0 : at - 60;
    const auto part = [from](std::string text) {
        text = text.substr(std::min(from, text.size()), 160);
        std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        return text;
    };
    return " (\"" + part(one) + "\" against \"" + part(other) + "\")";
}

std::string described(const Move& move)
{
    return std::string(moveNames[static_cast<std::size_t>(move.kind)]) + " " + std::to_string(move.choice);
}

} // namespace

std::vector<Move> movesOf(std::string_view bytes)
{
    constexpr auto kinds = static_cast<int>(MoveKind::count);
    std::vector<Move> moves;
    for (const char byte : bytes) {
        const int value = static_cast<std::uint8_t>(byte);
        moves.push_back({static_cast<MoveKind>(value % kinds), value / kinds});
    }
    return moves;
}

struct EditSequence::Run {
    explicit Run(const std::string& folder);
    ~Run();

    // --- The page ---
    // The page's objects made in a new page window and saved at path; then the page opened and
    // saved again, as every later save writes it.
    void makePage();
    // The objects that exist, in the order the page saves them.
    std::vector<ovObject*> objects(const std::function<bool(const ovObject&)>& wanted = {});
    ovObject* chosen(int choice, const std::function<bool(const ovObject&)>& wanted = {});
    // A copy of the page's document, with the edits in progress taken in when withEdits.
    PageDocument copied(bool withEdits);
    // The page text as a save prepares it (its own changes to the texts are no change of the
    // author's), edits in progress left out.
    std::string committed() { return prepared(copied(false)); }
    static std::string prepared(PageDocument document);
    // What a save would write now: the document with the edits in progress, settled and prepared
    // where the file lies, without touching the window.
    std::string wouldWrite();
    // The page file's text, read again after each save.
    const std::string& lastSaved() const { return saved; }
    void readSaved() { saved = ovOpen(path); }

    // --- The author's hands ---
    void mouse(ovObject& object, QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void click(ovObject& object, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void key(int key, Qt::KeyboardModifiers keys = Qt::NoModifier);
    std::string nextWord() { return "w" + std::to_string(++words); }

    // --- Moves and checks ---
    void play(const Move& move);
    void typeInPlace(int choice);
    void typeAnswer(int choice);
    void replaceAll();
    // The close question, answered: asked exactly when a save would write something new. Cancel
    // answers the question alone (the window's close runs it first); Yes and No close the window.
    void close(int answer);
    void checkModified();
    // What the move did to the history against the step and page text before it.
    struct Before {
        std::int32_t step;
        std::string text;
        // Edits in progress, which Undo and Redo store as a step first.
        bool editsInProgress;
    };
    Before before();
    void checkHistory(Expect expect, const Before& before);
    void fail(const std::string& what) { failures.push_back("after " + done + ": " + what); }

    FakeEditorMainWindow mainWindow;
    FakePropertyPanel inspectorFake;
    FakePageEditorHost host;
    // Presses never come close enough to make a double press.
    SteppedClock clock;
    std::string path;
    std::string saved;
    std::unique_ptr<TMDIChild> page;
    std::vector<std::string> failures;
    std::string done;
    // The page text, edits in progress left out, at the steps whose text is known.
    std::map<std::int32_t, std::string> known;
    int words = 0;
};

EditSequence::Run::Run(const std::string& folder) : path(folder + "/Edits.ovq")
{
    installMainWindow(&mainWindow);
    installInspector(&inspectorFake);
    platform::setSleeper([](int) {});
    // The page's file is made once; it names nothing in its folder.
    static std::string pageFile;
    if (pageFile.empty()) {
        makePage();
        pageFile = filebytes::read(path).value_or("");
    } else {
        filebytes::write(path, pageFile);
    }
    page = std::make_unique<TMDIChild>(host);
    mainWindow.activePage = &page->page();
    page->pageFile().loadPage(path, false);
    page->show();
    readSaved();
    known[page->document().numbers.current()] = committed();
}

void EditSequence::Run::makePage()
{
    {
        TMDIChild made(host);
        mainWindow.activePage = &made.page();
        for (KindIndex kind : pageKinds)
            made.createNewObject(kind);
        made.document().filePath = path;
        made.pageFile().SaveQuestion();
    }
    {
        // The page as a save of it opened writes it, as every later save does.
        TMDIChild opened(host);
        mainWindow.activePage = &opened.page();
        opened.pageFile().loadPage(path, false);
        opened.pageFile().SaveQuestion();
    }
}

EditSequence::Run::~Run()
{
    page.reset();
    mainWindow.activePage = nullptr;
    platform::setSleeper({});
    installInspector(nullptr);
    installMainWindow(nullptr);
}

std::vector<ovObject*> EditSequence::Run::objects(const std::function<bool(const ovObject&)>& wanted)
{
    std::vector<ovObject*> found;
    page->forEachObject([&](ovObject& object) {
        if (object.history.exists && object.frame && (!wanted || wanted(object)))
            found.push_back(&object);
    });
    return found;
}

ovObject* EditSequence::Run::chosen(int choice, const std::function<bool(const ovObject&)>& wanted)
{
    const std::vector<ovObject*> found = objects(wanted);
    return found.empty() ? nullptr : found[static_cast<std::size_t>(choice) % found.size()];
}

PageDocument EditSequence::Run::copied(bool withEdits)
{
    PageDocument copy = page->document();
    auto shown = copy.objects.begin();
    for (const DocumentObject& model : page->document().objects) {
        if (ovObject* object = page->objectShowing(&model); object && withEdits)
            object->takeInEditsInProgress(*shown);
        ++shown;
    }
    return copy;
}

std::string EditSequence::Run::prepared(PageDocument document)
{
    pagedocumentfile::prepareForSave(document, [](std::string_view password) { return std::string(password); });
    return pagedocumentfile::write(document);
}

std::string EditSequence::Run::wouldWrite()
{
    PageDocument copy = copied(true);
    const PagePlace place{mainWindow.stylesFolder(), mainWindow.masterStyleName(), languageText(44)};
    return editorpagefile::save(copy, place, [this](std::string_view password) {
        return host.pagePasswordValue(std::string(password));
    });
}

void EditSequence::Run::mouse(ovObject& object, QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys)
{
    QWidget* frame = object.frame;
    const QPoint local = at - frame->pos();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, frame->mapToGlobal(local), button, held, keys);
    QApplication::sendEvent(frame, &event);
}

void EditSequence::Run::click(ovObject& object, Qt::KeyboardModifiers keys)
{
    const QPoint middle = object.frame->geometry().center();
    mouse(object, QEvent::MouseButtonPress, middle, keys);
    // The press may have ended an edit, which builds the page anew.
    if (object.frame)
        mouse(object, QEvent::MouseButtonRelease, middle, keys);
}

void EditSequence::Run::key(int key, Qt::KeyboardModifiers keys)
{
    QTest::keyPress(page.get(), static_cast<Qt::Key>(key), keys);
    QTest::keyRelease(page.get(), static_cast<Qt::Key>(key), keys);
}

void EditSequence::Run::typeInPlace(int choice)
{
    auto* text = static_cast<ovText*>(chosen(choice, [](const ovObject& object) {
        return object.kind().element == std::string_view("ovText");
    }));
    if (!text)
        return;
    if (text->EditState() != 2) {
        // A double press opens the edit.
        click(*text);
        clock.elapsed += 100;
        if (text->frame)
            click(*text);
    }
    if (!text->editMemo)
        return;
    QTest::keyClick(text->editMemo, Qt::Key_End);
    QTest::keyClicks(text->editMemo, QString::fromStdString(" " + nextWord()));
}

void EditSequence::Run::typeAnswer(int choice)
{
    ovObject* target = chosen(choice, [](const ovObject& object) {
        const std::string_view element = object.kind().element;
        return element == "ovField" || element == "ovMenu" || element == "ovDrag";
    });
    if (!target)
        return;
    click(*target);
    const std::string word = nextWord();
    const int row = choice % 3;
    const std::string_view element = target->kind().element;
    if (element == "ovField")
        page->relays().broadcastFieldTargetEdit(row, 0, word);
    else if (element == "ovMenu")
        page->relays().broadcastMenuTargetEdit(row, 0, word);
    else
        page->relays().broadcastDragTargetEdit(row, 0, word, word);
}

void EditSequence::Run::replaceAll()
{
    // As the find window's Replace All: every text's "w" and "W" change places.
    page->editAsOneStep("Replace all", [](PageDocument& document) {
        for (DocumentObject& object : document.objects) {
            if (object.element != "ovText")
                continue;
            std::string typed = getTag(object.props, "ovString");
            for (char& letter : typed)
                letter = letter == 'w' ? 'W' : letter == 'W' ? 'w' : letter;
            object.props = setTag(object.props, "ovString", typed);
        }
    });
}

void EditSequence::Run::play(const Move& move)
{
    const int choice = move.choice;
    ovObject* object = chosen(choice);
    switch (move.kind) {
    case MoveKind::typeInPlace: typeInPlace(choice); return;
    case MoveKind::save: {
        const std::string expected = wouldWrite();
        const bool written = page->pageFile().SaveQuestion();
        readSaved();
        if (!written)
            fail("the save failed");
        else if (lastSaved() != expected)
            fail("the save wrote other than what it would have written");
        return;
    }
    case MoveKind::undo: page->Undo->trigger(); return;
    case MoveKind::redo: page->Redo->trigger(); return;
    case MoveKind::typeAnswer: typeAnswer(choice); return;
    case MoveKind::replaceAll: replaceAll(); return;
    case MoveKind::pressPage:
        QTest::mouseClick(page->pageCanvas, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        return;
    case MoveKind::closeCancelled: close(PageEditorHost::resultCancel); return;
    default: break;
    }
    if (!object)
        return;
    switch (move.kind) {
    case MoveKind::rename:
        click(*object);
        page->changeSetting(object->kind().nameTag, choice % 2 ? "Alpha" : "Beta", false);
        break;
    case MoveKind::arrowKey:
        click(*object);
        key(choice % 2 ? Qt::Key_Right : Qt::Key_Left);
        break;
    case MoveKind::mouseDrag: {
        const QPoint start = object->frame->geometry().center();
        const QPoint end = start + QPoint(choice % 2 ? 30 : -30, 0);
        mouse(*object, QEvent::MouseButtonPress, start);
        if (!object->frame)
            break;
        mouse(*object, QEvent::MouseMove, (start + end) / 2);
        mouse(*object, QEvent::MouseMove, end);
        mouse(*object, QEvent::MouseButtonRelease, end);
        break;
    }
    case MoveKind::group:
        click(*object);
        if (ovObject* other = chosen(choice + 1); other && other != object && other->frame)
            click(*other, Qt::ShiftModifier);
        page->GroupMC->trigger();
        break;
    case MoveKind::ungroup:
        click(*object);
        page->UngroupMC->trigger();
        break;
    case MoveKind::paste:
        click(*object);
        page->Copy->trigger();
        page->pasteIntoPage();
        break;
    case MoveKind::deleteObject:
        // A page keeps a few objects to edit.
        if (objects().size() <= 4)
            break;
        click(*object);
        page->Delete1->trigger();
        break;
    case MoveKind::fieldOrder:
        if (ovObject* field = chosen(choice, [](const ovObject& it) { return it.kind().element == std::string_view("ovField"); })) {
            click(*field);
            key(Qt::Key_Down, Qt::ControlModifier);
        }
        break;
    default: break;
    }
}

void EditSequence::Run::close(int answer)
{
    const std::string expected = wouldWrite();
    const std::string before = lastSaved();
    const bool changed = expected != before;
    const std::size_t asked = host.messages.size();
    host.messageAnswer = answer;
    const bool closed = answer == PageEditorHost::resultCancel ? page->FormCloseSaveChanges() : page->close();
    readSaved();
    if ((host.messages.size() > asked) != changed)
        fail(changed ? "the close did not ask, and a save would write what was not saved" + difference(expected, before)
                     : "the close asked about a page that a save would not change");
    if (answer == PageEditorHost::resultCancel && changed && closed)
        fail("Cancel let the window close");
    if (answer == PageEditorHost::resultYes && changed && lastSaved() != expected)
        fail("Yes wrote other than what a save would have written");
    if (answer != PageEditorHost::resultYes && lastSaved() != before)
        fail("the file changed without a save");
}

void EditSequence::Run::checkModified()
{
    const std::string expected = wouldWrite();
    if (page->modified() != (expected != saved))
        fail(expected != saved ? "a save would write what was not saved, but the page reads as unchanged" + difference(expected, saved)
                               : "the page reads as modified, but a save would write what was saved");
}

EditSequence::Run::Before EditSequence::Run::before()
{
    std::string text = committed();
    const bool editsInProgress = prepared(copied(true)) != text;
    return {page->document().numbers.current(), std::move(text), editsInProgress};
}

void EditSequence::Run::checkHistory(Expect expect, const Before& before)
{
    const HistoryNumbers& numbers = page->document().numbers;
    const std::int32_t step = numbers.current();
    const std::string after = committed();
    if (expect == Expect::outsideTheHistory && after != before.text) {
        // A change no step records holds at every step the page can reach.
        known.clear();
        known[step] = after;
        return;
    }
    if (expect == Expect::moveInHistory && !before.editsInProgress) {
        const auto was = known.find(step);
        if (was != known.end() && was->second != after)
            fail("step " + std::to_string(step) + " does not hold the page as it stood there" + difference(after, was->second));
        if (step == before.step && after != before.text)
            fail("the page changed where undo and redo could not move" + difference(after, before.text));
        known[step] = after;
        return;
    }
    if (expect == Expect::moveInHistory && step == before.step && after != before.text)
        fail("undo did not take back the edits in progress it stored" + difference(after, before.text));
    if (step > before.step || expect == Expect::moveInHistory) {
        // A new step: the steps undone before it are gone, and those it made on the way unknown.
        known.erase(known.upper_bound(std::min(step, before.step)), known.end());
        known[step] = after;
        return;
    }
    if (after != before.text)
        fail("the page changed without a step of its own" + difference(after, before.text));
}

EditSequence::EditSequence(const std::string& folder) : state(std::make_unique<Run>(folder)) {}

EditSequence::~EditSequence() = default;

std::vector<std::string> EditSequence::run(const std::vector<Move>& moves, bool saveAtClose)
{
    Run& run = *state;
    for (const Move& move : moves) {
        run.clock.elapsed += 1000;
        run.done += (run.done.empty() ? "" : ", ") + described(move);
        if (move.kind == MoveKind::save) {
            // A save first stores the edits in progress, each a step of its own.
            const Run::Before stored = run.before();
            run.page->pageFile().storeEditsInProgress();
            run.checkHistory(Expect::steps, stored);
        }
        const Run::Before before = run.before();
        run.play(move);
        run.checkHistory(expectationOf(move.kind), before);
        run.checkModified();
    }
    run.done += saveAtClose ? ", close, Yes" : ", close, No";
    run.close(saveAtClose ? PageEditorHost::resultYes : PageEditorHost::resultNo);
    return run.failures;
}

} // namespace pageedits
