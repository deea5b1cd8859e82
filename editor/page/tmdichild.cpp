/*
 * Runs one question page's window from construction to close: it builds the controls, sizes the
 * object tables, and hands selection, key and file work to parts that share those tables. The
 * constructor's order matters, since the file part takes references to things the form must have
 * made first. Painting and mouse input arrive through the canvas. On closing, open edits are taken
 * in before the document is checked for changes, and an accepted close frees the objects and sets
 * a flag so that the destructor does not do it again.
 */
#include "tmdichild.h"

#include "codepage.h"
#include "colourtext.h"
#include "dialogcomponent.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "objecttexts.h"
#include "openedits.h"
#include "ovbackground.h"
#include "ovtext.h"
#include "pageeditorhost.h"
#include "pagestate.h"
#include "paths.h"
#include "qtcolour.h"
#include "questionpage.h"
#include "tableobjects.h"
#include "tagtext.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>

namespace {

// The page itself: paints the background and hands its mouse events to the window.
class PageCanvas final : public QWidget {
public:
    explicit PageCanvas(TMDIChild& page) : QWidget(&page), page(page)
    {
        setObjectName(QStringLiteral("PageCanvas"));
        setAutoFillBackground(true);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        page.FormPaint(painter);
    }
    void mousePressEvent(QMouseEvent* event) override { page.fMouseDown(event); }
    void mouseMoveEvent(QMouseEvent* event) override { page.selection().moveOverPage(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { page.selection().releasePage(*event); }

private:
    TMDIChild& page;
};

QToolButton* previewButton(QWidget* panel, const char* name)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->resize(73, 18);
    button->hide();
    return button;
}

} // namespace

// makePageCalls runs before any member of the window is constructed, so it may keep the reference
// but must not use the members yet.
TMDIChild::TMDIChild(PageEditorHost& pageHost, QWidget* owner)
    : TMDIChild(pageHost, owner, makePageCalls(*this))
{
}

// The callbacks capture the window and not the actions or menus, because those are made later in
// buildForm; they are looked up at each call, so none of these callbacks may run before then.
TMDIChild::TMDIChild(PageEditorHost& pageHost, QWidget* owner, std::unique_ptr<ToolPage> calls)
    : QWidget(owner), host(pageHost), pageCalls(std::move(calls)), toolPage(*pageCalls),
      pageSelection(toolPage, tables,
                    {.selectionCommands = [this] { return std::vector{Cut, Copy, Duplicate, GroupMC, UngroupMC}; },
                     .popUpMenu = [this] { return pagePopUps->WinPop; },
                     .createObjects = [this](const std::string& blocks) { pageFile().createObjectsFromText(blocks, false, false); }}),
      pageKeys(toolPage, tables, pageHost, pageSelection,
               {.focusNext = [this] { focusNextChild(); },
                .exchangeInSavedOrder = [this](const DocumentObject& one, const DocumentObject& other) {
                    document_.objects.exchange(one, other);
                }})
{
    buildForm();
    makeTables();
    // The state is set before the tab, because changing the tab index calls StateChange at once.
    const auto startInTextList = [this] {
        state = pagestate::textList;
        EditStateTabs->setCurrentIndex(pagestate::textList);
        showControlsForState();
    };
    pageFileParts = std::make_unique<PageFile>(
        page(), host,
        PageFileWindow{document_, tables, background, *PRemoveMIC, *SaveDialog1,
                       startInTextList, [this] { applyPageSettings(); }, [this] { showPageColour(); },
                       [this] { menuLists->refreshReopenMenuAndCaption(); },
                       [this] { document_.markSaved(); }, [this] { takeInOpenEdits(); }});
    initNewPage();
}

// A menu bar that has been moved to another parent is no longer freed with this window's children,
// so it is deleted by hand. The objects are freed here only when the window goes without having
// passed through FormClose.
TMDIChild::~TMDIChild()
{
    // The menu bar stands in the main window while the page is active.
    if (QuestionMenu && QuestionMenu->parent() != this)
        delete QuestionMenu;
    if (!closing)
        freeAllObjects();
}

void TMDIChild::buildForm()
{
    setObjectName(QStringLiteral("MDIChild"));
    setWindowTitle(QStringLiteral("Question"));
    setFocusPolicy(Qt::StrongFocus);
    pageCanvas = new PageCanvas(*this);

    textPanel = new QScrollArea(this);
    textPanel->setObjectName(QStringLiteral("TextPanel"));
    textPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textPanel->setWidgetResizable(true);
    textPanel->setWidget(new QWidget);

    tabBasePanel = new QWidget(this);
    tabBasePanel->setObjectName(QStringLiteral("TabBasePanel"));
    EditStateTabs = new QTabBar(tabBasePanel);
    EditStateTabs->setObjectName(QStringLiteral("EditStateTabs"));
    EditStateTabs->setShape(QTabBar::RoundedSouth);
    // The tab positions double as state numbers: setCurrentIndex is given pagestate values
    // directly, so the order here must match them.
    for (const char* tab : {"Txt", "Fb", "Ed", "Pl"})
        EditStateTabs->addTab(QString::fromLatin1(tab));
    showNotesBox = new QCheckBox(QStringLiteral("Notes"), tabBasePanel);
    showNotesBox->setObjectName(QStringLiteral("ShowNotes"));
    Approval = new QCheckBox(QStringLiteral("Approved"), tabBasePanel);
    Approval->setObjectName(QStringLiteral("Approval"));
    Approval->setTristate(true);
    MarkB = previewButton(tabBasePanel, "MarkB");
    CheatB = previewButton(tabBasePanel, "CheatB");
    ResetB = previewButton(tabBasePanel, "ResetB");

    Undo = new QAction(QStringLiteral("Undo"), this);
    Undo->setObjectName(QStringLiteral("Undo"));
    Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo = new QAction(QStringLiteral("Redo"), this);
    Redo->setObjectName(QStringLiteral("Redo"));
    Redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    buildQuestionMenu();
    SaveDialog1 = new DialogComponent(DialogComponent::Kind::Save, QStringLiteral("SaveDialog1"), this);
    SaveDialog1->filter = QStringLiteral("Question page|*.ovq");

    // Connected after the tabs are added, since the first tab added to an empty bar already
    // changes the current index and would call StateChange on a half-built form.
    connect(EditStateTabs, &QTabBar::currentChanged, this, [this] { StateChange(EditStateTabs); });
    // Choosing the tab already chosen changes no index, yet refills the Objects menu.
    connect(EditStateTabs, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab == EditStateTabs->currentIndex())
            StateChange(EditStateTabs);
    });
    connect(showNotesBox, &QCheckBox::toggled, this, [this] { ShowNotesChange(); });
    pagePreview.connectPreviewButtons(*MarkB, *CheatB, *ResetB, *Cheat1);
}

// Each kind gets its full capacity of empty slots up front, so code that walks a table has to
// expect slots without an object.
void TMDIChild::makeTables()
{
    for (int k = 0; k < kindCount; ++k)
        tables[static_cast<KindIndex>(k)].resize(
            static_cast<std::size_t>(objecttexts::capacity(pageKind(static_cast<KindIndex>(k)).element)));
}

// Resets the window to an empty page in the editing state. The path and settings are set before
// the calls that read them, and the history starts last so that it records the finished page.
void TMDIChild::initNewPage()
{
    host.applyLanguageToForm(this);
    state = pagestate::editing;
    EditStateTabs->setCurrentIndex(pagestate::editing);
    textPanel->setFont(QFont(QString::fromStdString(codepage::toUtf8(editorMainWindow().textEditorFontName())),
                             editorMainWindow().textEditorFontSize()));
    textPanel->hide();
    showControlsForState();
    showNotesBox->setChecked(host.showNotesChoice());
    tabToNextText = false;
    closing = false;
    snapX = 30;
    snapY = 30;
    document_.filePath.clear();
    document_.settings = questionpage::newPageSettings;
    showPageColour();
    page().selection().enableSelectionCommands(false);
    if (!background)
        background = std::make_unique<ovBackground>(document_.background, pageCanvas);
    if (inspectorInstalled()) {
        inspector().showInspectorTab("q");
        inspector().fillStylePictureList();
    }
    pagePreview.loadTickCrossImages(document_.settings, document_.filePath);
    menuLists->fillTestStylesMenu();
    menuLists->refreshReopenMenuAndCaption();
    menuLists->buildLanguageMenu();
    layOutPage(640, 434);
    // Drawn after the layout because the grid is measured from the window's size, and after the
    // state is set because drawGrid does nothing outside editing.
    if (host.showGridChoice())
        drawGrid();
    // The page as made has nothing to save.
    document_.startHistory(languageText(5));
    enableUndoRedo();
}

// The canvas and the text panel take the same rectangle, with the tab strip below adding
// tabPanelHeight to the window's fixed height.
void TMDIChild::layOutPage(int width, int height)
{
    pageCanvas->setGeometry(0, 0, width, height);
    textPanel->setGeometry(0, 0, width, height);
    tabBasePanel->setGeometry(0, height, width, tabPanelHeight);
    EditStateTabs->setGeometry(0, 0, 4 * 100, tabPanelHeight);
    showNotesBox->move(410, 3);
    Approval->move(480, 3);
    // The preview buttons are placed from the right edge leftwards, each from its neighbour's
    // position: at width 640 and 73 pixels each they start at 567, 494 and 421.
    ResetB->move(width - ResetB->width(), 3);
    CheatB->move(ResetB->x() - CheatB->width(), 3);
    MarkB->move(CheatB->x() - MarkB->width(), 3);
    setFixedSize(width, height + tabPanelHeight);
    if (QWidget* frame = parentWidget())
        frame->adjustSize();
}

// The inspector, feedback list, history window and toolbars serve whichever page is active, so
// they are refilled from this one.
void TMDIChild::fActivate()
{
    showPageSettingsInInspector();
    if (inspectorInstalled())
        inspector().fillStylePictureList();
    feedbackBoxes_.fillFeedbackList();
    if (THistory* history = host.historyWindow())
        history->showPage(this);
    menuLists->fillWindowMenu();
    host.showToolbarsForState(state);
}

void TMDIChild::FormPaint(QPainter& canvas)
{
    if (background)
        background->PaintBackground(canvas, pageCanvas->size());
    if (tabToNextText) {
        // Cleared before the move, so that a repaint caused by moving the edit does not start
        // another move.
        tabToNextText = false;
        moveEditToNextText();
    }
}

// Tab in a text's in-place editor: the edit ends there and starts on the next text that shows
// on the page, wrapping round to the first.
void TMDIChild::moveEditToNextText()
{
    Table& texts = table(KindIndex::text);
    // Stays 0 when no text is being edited, so the search then begins at the first slot.
    std::size_t start = 0;
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        auto* text = dynamic_cast<ovText*>(texts[slot].get());
        if (text && text->EditState() == 2) {
            text->SetSelected(false);
            // In a table of 5 slots, an edit in slot 2 continues the search at 3, and one in slot
            // 4 wraps to 0.
            start = slot + 1 < texts.size() ? slot + 1 : 0;
            break;
        }
    }
    page().broadcastHistoryNumber();
    // The first pass runs from start to the end and the second over the whole table, so the text
    // just left is chosen again when no other qualifies. Empty slots, deleted texts and texts
    // without a frame are passed over.
    for (std::size_t pass = 0; pass < 2; ++pass) {
        for (std::size_t slot = pass == 0 ? start : 0; slot < texts.size(); ++slot) {
            auto* text = dynamic_cast<ovText*>(texts[slot].get());
            if (text && text->history.exists && text->frame) {
                pageSelection.selectObject(*text);
                text->StartInPlaceEdit();
                return;
            }
        }
    }
}

// update only schedules a paint, so the running edit ends later, in FormPaint, and not while the
// caller is still at work.
void TMDIChild::requestNextText()
{
    tabToNextText = true;
    pageCanvas->update();
}

bool TMDIChild::ShowNotes() const
{
    return showNotesBox->isChecked();
}

// Returns the widget inside the scroll area, so that controls placed on it scroll with the
// content.
QWidget* TMDIChild::TextPanel()
{
    return textPanel->widget();
}

void TMDIChild::showPageSettingsInInspector()
{
    // The background is gone once freeAllObjects has run, so its part of the text is then left
    // empty.
    if (inspectorInstalled())
        inspector().showPageSettings(document_.settings + (background ? background->SaveToText() : std::string()));
}

void TMDIChild::showPageColour()
{
    QPalette colours = pageCanvas->palette();
    colours.setColor(QPalette::Window, toQColor(colourOf(getTag(document_.settings, "bgColour"), "clWhite")));
    pageCanvas->setPalette(colours);
}

// --- Closing ---

void TMDIChild::closeEvent(QCloseEvent* event)
{
    // When closing is already set, FormClose has done its work, so neither the question nor the
    // cleanup is repeated.
    if (!closing && !FormCloseSaveChanges()) {
        event->ignore();
        return;
    }
    if (!closing)
        FormClose();
    event->accept();
}

void TMDIChild::takeInOpenEdits()
{
    openedits::takeIn(*this);
    host.takeInOpenEdits(*this);
}

// Open edits are taken in first, since text still being typed would otherwise be missed. The
// callback then adds what each object's view has in progress to the shown form; a document object
// without a view is compared as it stands.
bool TMDIChild::modified()
{
    takeInOpenEdits();
    const ObjectViews views = viewsOf(tables);
    return document_.modified([&views](const DocumentObject& model, DocumentObject& shown) {
        if (const auto view = views.find(&model); view != views.end())
            view->second->takeInEditsInProgress(shown);
    });
}

// Unlike modified, this also ends the selection, so asking the question changes what the author
// sees even if the close is then cancelled.
bool TMDIChild::hasChangesToSave()
{
    // Taken in while what they were typed for is still selected.
    takeInOpenEdits();
    document_.broadcastStep();
    pageSelection.deselectAll();
    return modified();
}

// Returns whether the window may close: true when nothing changed or the answer is neither cancel
// nor yes, false on cancel, and the result of the save on yes.
bool TMDIChild::FormCloseSaveChanges()
{
    if (!hasChangesToSave())
        return true;
    std::string name = paths::fileName(document_.filePath);
    // Drops the last four characters, so "page1.ovq" becomes "page1"; a name of four characters or
    // fewer, such as that of a page without a path, falls back to the language text.
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    if (name.empty())
        name = languageText(2);
    const std::string after = languageText(4);
    const std::string question = languageText(3) + " " + name + (after.starts_with(' ') ? "" : " ") + after;
    const int answer = host.showMessageBox(question, PageEditorHost::modeYesNoCancel, 1);
    if (answer == PageEditorHost::resultCancel)
        return false;
    // A refused, failed or cancelled save keeps the page open rather than losing it.
    if (answer == PageEditorHost::resultYes)
        return pageFile().SaveQuestion();
    return true;
}

// The host is told while the objects still exist, and the flag is set before they are freed so
// that the destructor leaves them alone.
void TMDIChild::FormClose()
{
    host.pageWindowClosed(*this);
    removeGrid();
    setWindowTitle({});
    closing = true;
    freeAllObjects();
    pageFile().closed();
}

void TMDIChild::freeAllObjects()
{
    // The window is going: its page need not be drawn again as each control leaves it.
    pageCanvas->hide();
    if (background) {
        background->DestroyControls();
        background.reset();
    }
    // All controls are destroyed before the first object is freed, so the tables are still
    // complete during this walk.
    forEachObject(savedOrder, [](ovObject& object) { object.DestroyControls(); });
    for (Table& cells : tables)
        for (auto& object : cells)
            object.reset();
    // Cleared after the tables, because the views in them are matched to these document objects by
    // address.
    document_.objects.clear();
    // The current object was one of those just freed, so a pointer kept here would dangle.
    pageSelection.setCurrentObject(nullptr);
    pagePreview.forgetSelections();
    leaveHistoryWindow();
}

// --- Tables ---

void TMDIChild::forEachObject(const KindOrder& order, const std::function<void(ovObject&)>& visit)
{
    objectsIn(tables, order)(visit);
}

void TMDIChild::setPageStyle(const std::string& style, const std::string& text)
{
    document_.styleName = style;
    document_.styleText = text;
}

// Changes only the stored text; a new background colour, for example, shows after showPageColour
// has read it.
void TMDIChild::setPageSetting(const std::string& tag, const std::string& value)
{
    document_.settings = setTag(document_.settings, tag, value);
}
