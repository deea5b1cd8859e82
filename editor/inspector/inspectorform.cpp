/*
 * Turns a table of control descriptions into Qt widgets on one parent. build goes through the
 * table in order and makeWidget picks the widget class from the kind; name and geometry are then
 * set in one place for all kinds. Each widget is returned with its name and kind, which is what
 * the input binding needs.
 */
#include "inspectorform.h"

#include "colourlist.h"
#include "inspectorcheckbox.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <array>

namespace inspectorform {
namespace {

// The spans exported below only view these arrays, which live as long as the program.
constexpr std::array<std::string_view, 10> layers{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 16> fontSizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                     "20", "22", "24", "26", "28", "36", "48", "72"};
constexpr std::array<std::string_view, 21> widths{"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
                                                  "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};

QString qt(std::string_view text)
{
    // The length is passed because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QComboBox* makeList(const Control& control, QWidget* parent, bool editable)
{
    auto* list = new QComboBox(parent);
    list->setEditable(editable);
    for (const std::string_view entry : control.entries)
        list->addItem(qt(entry));
    // With placeholders 3 the entries "1", "2" and "3" follow any fixed ones; with 0 none is
    // added.
    for (int i = 1; i <= control.placeholders; ++i)
        list->addItem(QString::number(i));
    // Five entries still allow eight rows, 21 entries allow 21. The count is taken now, so entries
    // added later do not raise it.
    list->setMaxVisibleItems(std::max(8, list->count()));
    return list;
}

QWidget* makeWidget(const Control& control, QWidget* parent)
{
    switch (control.kind) {
    case Kind::Label:
        return new QLabel(parent);
    case Kind::FileLabel: {
        auto* label = new QLabel(parent);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }
    case Kind::Bevel: {
        auto* line = new QFrame(parent);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        return line;
    }
    case Kind::FreeEdit:
    case Kind::NumberEdit:
    case Kind::MarkEdit: {
        auto* edit = new QLineEdit(parent);
        // A QLineEdit with maximum length 0 takes no text at all, so a kind added to this branch
        // needs its own case in maxLength, whose default is 0.
        edit->setMaxLength(maxLength(control.kind));
        return edit;
    }
    case Kind::ResultsMemo:
    case Kind::ReadOnlyMemo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(control.kind == Kind::ReadOnlyMemo);
        // Tab moves on to the next control instead of being typed into the text.
        memo->setTabChangesFocus(true);
        return memo;
    }
    case Kind::Check:
    case Kind::OwnCheck:
        return new InspectorCheckBox(parent);
    case Kind::IndexList:
    case Kind::TextList:
    case Kind::OwnList:
        return makeList(control, parent, false);
    case Kind::EditableList:
        return makeList(control, parent, true);
    case Kind::Colour:
        return new ColourList(parent);
    case Kind::FileButton: {
        auto* button = new QToolButton(parent);
        button->setText(control.name.ends_with("Add") ? QStringLiteral("...") : QStringLiteral("X"));
        return button;
    }
    case Kind::Toggle: {
        auto* button = new QToolButton(parent);
        button->setCheckable(true);
        return button;
    }
    case Kind::PushButton:
        return new QPushButton(parent);
    case Kind::Grid: {
        auto* grid = new QTableWidget(parent);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(18);
        return grid;
    }
    }
    // Every Kind has its case above, so this is reached only by a value outside the enum.
    return new QWidget(parent);
}

} // namespace

const std::span<const std::string_view> layerEntries{layers};
const std::span<const std::string_view> fontSizeEntries{fontSizes};
const std::span<const std::string_view> zeroToTwenty{widths};

int maxLength(Kind kind)
{
    switch (kind) {
    case Kind::FreeEdit:
        return 100;
    case Kind::NumberEdit:
        return 4;
    case Kind::MarkEdit:
        return 9;
    case Kind::ResultsMemo:
        return 400;
    default:
        return 0;
    }
}

// The parent owns the widgets; the pointers in the result are valid only while it keeps them.
std::vector<Built> build(std::span<const Control> table, QWidget* parent)
{
    std::vector<Built> built;
    built.reserve(table.size());
    for (const Control& control : table) {
        QWidget* widget = makeWidget(control, parent);
        // The input handlers send this object name as the tag of the setting, so it must match the
        // table exactly.
        widget->setObjectName(qt(control.name));
        widget->setGeometry(control.place);
        built.push_back({std::string(control.name), control.kind, widget});
    }
    return built;
}

} // namespace inspectorform
