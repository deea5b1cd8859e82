// The TextEd tool bar's font and size boxes set the font of the page windows' text panels (the
// text list and the rules editor) and of the controls on them.
#include "tmainform.h"

#include "codepage.h"
#include "integertext.h"
#include "tmdichild.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr int textEditorSizeFallback = 12;

// The controls of a text panel that take the text editor's font: memos, labels, edit and combo
// boxes, speed buttons, check lists, grids and radio groups.
std::vector<QWidget*> textPanelControls(QWidget& panel)
{
    std::vector<QWidget*> controls;
    for (QWidget* child : panel.findChildren<QWidget*>()) {
        if (qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QTextEdit*>(child) || qobject_cast<QLabel*>(child)
            || qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) || qobject_cast<QToolButton*>(child)
            || qobject_cast<QListWidget*>(child) || qobject_cast<QTableWidget*>(child) || qobject_cast<QGroupBox*>(child))
            controls.push_back(child);
    }
    return controls;
}

template <typename Change>
void changeFont(QWidget& widget, Change change)
{
    QFont font = widget.font();
    change(font);
    widget.setFont(font);
}

} // namespace

void TMainForm::TextEdFontChange()
{
    textEdFontName = codepage::fromUtf8(resource.TextEdFont->currentText().toStdString());
    const QString family = resource.TextEdFont->currentText();
    const auto named = [&family](QFont& font) { font.setFamily(family); };
    for (TMDIChild* page : openPageWindows()) {
        QWidget* panel = page->TextPanel();
        if (!panel)
            continue;
        changeFont(*panel, named);
        for (QWidget* control : textPanelControls(*panel))
            changeFont(*control, named);
    }
}

void TMainForm::TextEdFontSizeChange()
{
    const std::optional<std::int32_t> size = readInt32(resource.TextEdFontSize->currentText().toStdString());
    // A font has no size of nought or below.
    textEdFontSize = size && *size > 0 ? *size : textEditorSizeFallback;
    const auto sized = [size = textEdFontSize](QFont& font) { font.setPointSize(size); };
    for (TMDIChild* page : openPageWindows())
        if (QWidget* panel = page->TextPanel())
            for (QWidget* control : textPanelControls(*panel))
                changeFont(*control, sized);
}
