// What the editors of the page panel share: the scan of a named builder, their labels and
// places, the look-up of a stored object, the refusal of tag markers and the storing of what is
// pending before a save.
#include "pageeditors.h"

#include "codepage.h"
#include "mainformmodel.h"
#include "pagememo.h"
#include "pagescan.h"
#include "pagetexts.h"
#include "shownastyped.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>

PageEditors::PageEditors(MainFormModel& model, QScrollArea& panel, DialogComponent& pictureDialog,
                         MessageShower showMessage)
    : QObject(&panel), model(model), panel(panel), pictureDialog(pictureDialog), showMessage(std::move(showMessage))
{
    // Listens to the whole application because a grid's cell editor is a widget of its own: the
    // grid loses the keyboard to it without being left, and onFocusChanged must see both ends of
    // the move to tell.
    connect(qApp, &QApplication::focusChanged, this, &PageEditors::onFocusChanged);
}

QWidget& PageEditors::surface() const
{
    return *panel.widget();
}

QWidget* PageEditors::control(const std::string& name) const
{
    // findChild takes a null name as a match for any child, so an empty name must not reach it.
    if (name.empty())
        return nullptr;
    return surface().findChild<QWidget*>(codepage::toQString(name), Qt::FindDirectChildrenOnly);
}

std::string PageEditors::languageText(int n) const
{
    return model.messageText[static_cast<std::size_t>(n)];
}

// The show is needed because a child added to a parent that is already visible stays hidden until
// told otherwise.
void PageEditors::placeControl(QWidget& control, int left, int top, int width, int height, int layoutClass)
{
    control.setGeometry(left, top, width, height);
    control.setProperty(layoutClassProperty, layoutClass);
    control.show();
}

QLabel* PageEditors::addLabel(const std::string& caption, int left, int top, int width, int layoutClass)
{
    auto* label = new QLabel(&surface());
    // Keeps Qt from reading a name that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(shownAsTyped(pagescan::captionOf(caption)));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    placeControl(*label, left, top, width, label->sizeHint().height(), layoutClass);
    return label;
}

bool PageEditors::addNamedEditor(std::string_view kind, std::string_view nameTag, const std::string& name,
                                 const std::function<void(const std::string& content)>& build)
{
    // Spares taking the page apart for a name it does not hold; the panel asks for many numbered
    // names that a page may lack.
    if (!pagescan::holdsName(model.pageText, nameTag, name))
        return false;
    const pagescan::Scan scan = pagescan::takeElement(
        model.pageText, kind, [&](std::string_view content) { return pagescan::isUnshown(content, nameTag, name); },
        [&](std::string& content) {
            // Handlers find objects by id, so a second control of the same name would make their
            // edits ambiguous.
            if (control(getTag(content, "id")))
                return false;
            build(content);
            // The mark makes isUnshown pass over this object from now on, so that another call
            // with the same name reaches the next object that bears it.
            content = pagescan::markedShown(content);
            return true;
        });
    return scan == pagescan::Scan::Taken;
}

std::optional<std::string> PageEditors::storedObject(std::string_view kind, const std::string& id) const
{
    std::size_t at = 0;
    // The first object with the id wins. It is returned as a copy, since the view points into the
    // page text, which edits rewrite.
    while (const std::optional<std::string_view> content = nextElement(model.pageText, kind, at))
        if (getTagView(*content, "id") == id)
            return std::string(*content);
    return std::nullopt;
}

bool PageEditors::refusesTagMarker(const std::string& text)
{
    if (!holdsTagMarker(text))
        return false;
    showMessage(languageText(pagetexts::tagMarkerInPage));
    return true;
}

void PageEditors::commitPendingEdits()
{
    for (QObject* child : surface().children()) {
        if (auto* memo = qobject_cast<PageMemo*>(child)) {
            storeTextObject(*memo);
        } else if (auto* grid = qobject_cast<QTableWidget*>(child)) {
            // An open cell editor hands its text to the grid when the grid has no current cell.
            grid->setCurrentIndex(QModelIndex());
            gridExit(grid);
        }
    }
    // Taking the keyboard sets off onFocusChanged for a grid that had it; the grid was stored
    // above, so that exit finds nothing new.
    if (panel.focusPolicy() != Qt::NoFocus)
        panel.setFocus();
}

void PageEditors::clear()
{
    // Deleting the control with the keyboard moves the focus; without this flag onFocusChanged
    // would store from a grid being removed, into a page text that may already be another page's.
    clearing = true;
    for (QWidget* control : surface().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete control;
    clearing = false;
}

void PageEditors::onFocusChanged(QWidget* old, QWidget* now)
{
    if (clearing)
        return;
    // A grid is left when the keyboard goes from it, or its cell editor, to a control outside it.
    for (QWidget* widget = old; widget; widget = widget->parentWidget()) {
        auto* grid = qobject_cast<QTableWidget*>(widget);
        if (!grid)
            continue;
        // Grids elsewhere in the application are not ours to store. A move between the grid and
        // its own cell editor is no exit, but the keyboard leaving the application (now is null)
        // is one.
        if (grid->parentWidget() == &surface() && !(now && grid->isAncestorOf(now)) && now != grid)
            gridExit(grid);
        return;
    }
}
