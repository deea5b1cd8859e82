#include "pagepanel.h"

#include "choiceobjects.h"
#include "codepage.h"
#include "mainformmodel.h"
#include "pageeditors.h"
#include "pagescan.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* builtGeometryProperty = "builtGeometry";
// The room the build leaves right of its controls, for the panel's scroll bar.
constexpr int scrollBarRoom = 24;
constexpr int choiceRowCount = 20;
constexpr int pictureLimit = 9;
constexpr int firstSelectionText = 58; // 58 to 64: any number of answers, one, up to 2 ... 6
constexpr int selectionCount = 7;
constexpr int removeChoiceText = 44;
constexpr int addChoiceText = 45;

// The page text without the marks of an earlier build; the blank that setting a mark put behind
// it goes with it, so that builds do not pile blanks up in the page.
std::string withoutDisplayMarks(const std::string& pageText)
{
    return replaceAll(replaceAll(pageText, "<dsplyed>1</dsplyed> ", ""), "<dsplyed>1</dsplyed>", "");
}

// The page with version "2": where its first version element stands, so that settings holding
// only the version keep it (settings left empty would make the page damaged), else in front.
std::string withVersion2(const std::string& pageText)
{
    return pagescan::withValues(pageText, {{"version", "2"}});
}

// The objects of kind moved, in their order, behind the rest of the page; the names of those without
// an editor yet, sorted without regard to case.
std::vector<std::string> unshownNamesMovedLast(std::string& pageText, std::string_view kind, std::string_view nameTag)
{
    std::vector<std::string> names;
    std::string moved;
    std::string content;
    while (cutNextTag(pageText, kind, content)) {
        if (pagescan::isUnshown(content))
            names.push_back(getTag(content, nameTag));
        moved += pagescan::element(kind, content);
    }
    pageText += moved;
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return codepage::compareIgnoringCase(a, b) < 0;
    });
    return names;
}

} // namespace

PagePanel::PagePanel(MainFormModel& model, QScrollArea& panel, PageEditors& editors, Handlers handlers)
    : QObject(&panel), model(model), panel(panel), editors(editors), handlers(std::move(handlers))
{
    panel.installEventFilter(this);
    panel.viewport()->installEventFilter(this);
}

void PagePanel::build()
{
    model.updatingControls = true;
    editors.clear();
    builtWidth = panel.width();
    builtHeight = 0;
    if (model.pageText.empty()) {
        fitHeight();
        showTopOfNewPage();
        model.updatingControls = false;
        return;
    }
    const std::string root = getTag(model.pageText, "ovQuestion");
    if (!root.empty())
        model.pageText = root;
    model.pageText = withoutDisplayMarks(withVersion2(model.pageText));
    model.choiceCount = 0;

    int y = 0;
    const int width = builtWidth - scrollBarRoom;
    editors.addTextEditor(y, "Title", 70, width, 0);
    y += 10;
    bool buttonCounted = false;
    addChoiceRows(y, width, buttonCounted);
    if (buttonCounted && !model.pageReadOnly)
        addSelectionBox(y, width);
    addSeparator(y, width);
    if (model.choiceCount > 0 && !model.pageReadOnly) {
        addChoiceButtons(y, width);
        addSeparator(y, width);
    }
    addPictures(y, width);
    addRemainingObjects(y, width);

    builtHeight = y;
    for (QWidget* control : panel.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setProperty(builtGeometryProperty, control->geometry());
    applyAnchors();
    fitHeight();
    showTopOfNewPage();
    model.updatingControls = false;
}

void PagePanel::showTopOfNewPage()
{
    if (model.pageFile == builtFile)
        return;
    builtFile = model.pageFile;
    panel.verticalScrollBar()->setValue(0);
}

void PagePanel::addChoiceRows(int& y, int width, bool& buttonCounted)
{
    // The answers' column is 200 wide, or as wide as a button's choices need in this font.
    const int answerWidth = std::max(200, editors.buttonEditorWidth());
    for (int n = 1; n <= choiceRowCount; ++n) {
        const std::string number = " " + std::to_string(n);
        int below = y;
        const bool choicePlaced = editors.addTextEditor(below, "Choice" + number, 100, width - answerWidth - 20, 0);
        if (choicePlaced)
            model.choiceCount = n;
        // A row without a choice text still gives its answer the height of one.
        int height = below - y;
        if (height < 20)
            height = 100;
        const int answerLeft = width - answerWidth;
        if (editors.addButtonEditor(y, "Button" + number, height, answerWidth, answerLeft)) {
            y += height + 10;
            buttonCounted = true;
        } else if (editors.addMenuEditor(y, "Menu" + number, height, answerWidth, answerLeft)
                   || editors.addFieldEditor(y, "Field" + number, height, answerWidth, answerLeft)) {
            y += height + 10;
        } else if (editors.addFieldEditor(y, "Essay", 300, width, 0)) {
            y += height + 210;
        } else if (choicePlaced) {
            y += height + 10;
        }
    }
}

void PagePanel::addSelectionBox(int& y, int width)
{
    auto* box = new QComboBox(panel.widget());
    box->setObjectName(QLatin1String(selectionBoxName));
    for (int i = 0; i < selectionCount; ++i)
        box->addItem(codepage::toQString(model.messageText[static_cast<std::size_t>(firstSelectionText + i)]));
    // A value beyond the list selects no entry.
    box->setCurrentIndex(getTagInt(model.pageText, "numSelections", 0));
    place(*box, 2, y, width, 20, 1);
    connect(box, &QComboBox::currentIndexChanged, this, [this, box] { handlers.numSelectionsChange(box); });
    y += 30;
}

void PagePanel::addSeparator(int& y, int width)
{
    auto* bevel = new QFrame(panel.widget());
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    place(*bevel, 2, y, width - 4, 2, 2);
    y += 10;
}

void PagePanel::addChoiceButtons(int& y, int width)
{
    const auto addButton = [this](const char* name, int text) {
        auto* button = new QToolButton(panel.widget());
        button->setObjectName(QLatin1String(name));
        button->setText(codepage::toQString(model.messageText[static_cast<std::size_t>(text)]));
        return button;
    };
    QToolButton* remove = addButton(removeChoiceName, removeChoiceText);
    place(*remove, 2, y, 120, 24, 0);
    connect(remove, &QToolButton::clicked, this, [this, remove] { handlers.changeChoiceCount(remove); });

    QToolButton* add = addButton(addChoiceName, addChoiceText);
    place(*add, width - 124, y, 120, 24, 1);
    if (model.choiceCount > choiceLimitForAdding)
        add->setEnabled(false);
    else
        connect(add, &QToolButton::clicked, this, [this, add] { handlers.changeChoiceCount(add); });
    y += 34;
}

void PagePanel::addPictures(int& y, int width)
{
    for (int i = 0; i < pictureLimit && editors.addPictureEditor(y, 0, 200, width); ++i)
        y += 210;
}

void PagePanel::addRemainingObjects(int& y, int width)
{
    for (const std::string& name : unshownNamesMovedLast(model.pageText, "ovText", "textName")) {
        editors.addTextEditor(y, name, 100, width, 0);
        y += 10;
    }
    for (const std::string& name : unshownNamesMovedLast(model.pageText, "ovButton", "ButtonName")) {
        editors.addButtonEditor(y, name, 60, width, 0);
        y += 70;
    }
    for (const std::string& name : unshownNamesMovedLast(model.pageText, "ovMenu", "MenuName")) {
        editors.addMenuEditor(y, name, 100, width, 0);
        y += 110;
    }
    for (const std::string& name : unshownNamesMovedLast(model.pageText, "ovField", "FieldName")) {
        editors.addFieldEditor(y, name, 100, width, 0);
        y += 110;
    }
}

void PagePanel::place(QWidget& control, int left, int top, int width, int height, int layoutClass)
{
    control.setGeometry(left, top, std::max(0, width), height);
    control.setProperty(PageEditors::layoutClassProperty, layoutClass);
    control.show();
}

void PagePanel::applyAnchors()
{
    QWidget& surface = *panel.widget();
    const int delta = panel.width() - builtWidth;
    for (QWidget* control : surface.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant built = control->property(builtGeometryProperty);
        if (!built.isValid())
            continue;
        QRect placed = built.toRect();
        const int layoutClass = control->property(PageEditors::layoutClassProperty).toInt();
        if (layoutClass == 1)
            placed.translate(delta, 0);
        else if (layoutClass == 2)
            placed.setWidth(std::max(0, placed.width() + delta));
        control->setGeometry(placed);
    }
    fitSurface();
}

void PagePanel::fitSurface()
{
    // Only a label can reach past the view (it keeps the width it was built with, though its
    // text is short), so the surface never scrolls sideways.
    QWidget& surface = *panel.widget();
    surface.resize(panel.viewport()->width(), surface.height());
}

void PagePanel::fitHeight()
{
    QWidget& surface = *panel.widget();
    surface.resize(surface.width(), std::clamp(builtHeight, 0, QWIDGETSIZE_MAX));
}

bool PagePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == &panel)
            applyAnchors();
        else if (watched == panel.viewport())
            fitSurface();
    }
    return QObject::eventFilter(watched, event);
}
