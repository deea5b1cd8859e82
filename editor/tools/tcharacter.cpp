/*
 * Keeps each caption as raw bytes in a dynamic property of its control, and makes the visible text
 * from those bytes whenever the code page changes. The constructor lays out the rows first and
 * then decodes them, so a control has no text until setCharacterCharset has run. A click decodes
 * the button's bytes again and sends them through the hidden PasteText to the clipboard, then
 * calls the paste command. Resizing the inner widget, not the window, is what drives the column
 * layout, through the event filter.
 */
#include "tcharacter.h"

#include "characterrows.h"
#include "codepage.h"
#include "filebytes.h"
#include "paths.h"
#include "programfolder.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// In pixels: a label starts 35 from its column's edge, 5 past the 30-pixel button. secondColumn is
// only a starting place, since FormResize moves that column to the middle.
constexpr int rowHeight = 30, buttonSize = 30, labelOffset = 35, labelTop = 9, secondColumn = 150;
constexpr QSize ownSize(300, 400);
// The characters stay as their bytes, so that another code page can show them again.
constexpr char bytesProperty[] = "characterBytes";

// A tool button reads a single ampersand as a shortcut mark, so the byte for "&" is set as "&&" to
// show one; a label without a buddy shows it as it is.
void showBytes(QWidget* control, int codePage)
{
    const std::string bytes = control->property(bytesProperty).toByteArray().toStdString();
    const QString shown = codepage::toQString(bytes, codePage);
    if (auto* button = qobject_cast<QToolButton*>(control))
        button->setText(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(shown);
}

} // namespace

TCharacter::TCharacter(QWidget* owner, std::function<void()> pasteCommand, int characterSet)
    : QWidget(owner, Qt::Tool | Qt::WindowDoesNotAcceptFocus), paste(std::move(pasteCommand))
{
    setObjectName(QStringLiteral("Character"));
    // A click on a character leaves the window the author types in active, so the paste goes there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setMinimumSize(100, 100);
    resize(ownSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    layout->addWidget(scroller);
    rows = new QWidget;
    rows->setBackgroundRole(QPalette::Window);
    scroller->setWidget(rows);
    // A resize that arrives before buildRows has run is harmless: the label arrays start out null,
    // so FormResize ends at row 0.
    rows->installEventFilter(this);

    PasteText = new QLineEdit(rows);
    PasteText->setObjectName(QStringLiteral("PasteText"));
    PasteText->hide();

    buildRows();
    setCharacterCharset(characterSet);
}

// Runs inside the constructor, when damagedFileShown cannot have been assigned yet; the path is
// therefore kept in damagedFile until showEvent.
void TCharacter::buildRows()
{
    const std::string file = paths::join(platform::programFolder(), "Settings/Characters.txt");
    const std::optional<std::string> bytes = filebytes::read(file);
    if (!bytes)
        return;
    if (characterrows::damagedLines(*bytes) > 0)
        damagedFile = file;
    const std::vector<characterrows::Row> read = characterrows::read(*bytes);
    for (std::size_t i = 0; i < read.size(); ++i) {
        const characterrows::Row& row = read[i];
        if (!row.shown)
            continue;
        // The position comes from the row's place in the file, rows that are not shown included,
        // so a hidden row leaves a gap: row 3 starts at 90 whether or not row 2 is shown.
        const int top = rowHeight * static_cast<int>(i);
        makeButton(row.firstButton, 0, top);
        firstLabels[i] = makeLabel(row.firstLabel, labelOffset, top + labelTop);
        if (row.hasSecond) {
            secondButtons[i] = makeButton(row.secondButton, secondColumn, top);
            secondLabels[i] = makeLabel(row.secondLabel, secondColumn + labelOffset, top + labelTop);
        }
    }
    // The controls are placed by hand without a layout, so the scroll area learns the height to
    // scroll over only from here: 40 rows need 1200 pixels.
    rows->setMinimumHeight(rowHeight * static_cast<int>(read.size()));
}

QToolButton* TCharacter::makeButton(const std::string& caption, int left, int top)
{
    auto* button = new QToolButton(rows);
    button->setAutoRaise(true);
    button->setGeometry(left, top, buttonSize, buttonSize);
    QFont font = button->font();
    font.setPointSize(14);
    button->setFont(font);
    button->setProperty(bytesProperty, QByteArray::fromStdString(caption));
    connect(button, &QToolButton::clicked, this, [this, button] { CharacterSelect(button); });
    return button;
}

QLabel* TCharacter::makeLabel(const std::string& caption, int left, int top)
{
    auto* label = new QLabel(rows);
    label->setGeometry(left, top, buttonSize, buttonSize);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setProperty(bytesProperty, QByteArray::fromStdString(caption));
    return label;
}

void TCharacter::setCharacterCharset(int characterSet)
{
    codePage = codepage::fromCharacterSet(characterSet);
    // PasteText is a child of rows too, but carries no bytes property and is passed over.
    for (QWidget* control : rows->findChildren<QWidget*>())
        if (control->property(bytesProperty).isValid())
            showBytes(control, codePage);
}

// Decodes the stored bytes instead of taking the button's text, which may hold a doubled
// ampersand. copy() takes only the selection, hence selectAll before it, and the clipboard must be
// filled before paste runs.
void TCharacter::CharacterSelect(QToolButton* sender)
{
    PasteText->setText(codepage::toQString(sender->property(bytesProperty).toByteArray().toStdString(), codePage));
    PasteText->selectAll();
    PasteText->copy();
    if (paste)
        paste();
}

// With rows 300 wide, half is 150 and each label 110: the first runs from 35 to 145, the second
// from 185 to 295, which leaves 5 pixels before the next column or the edge.
void TCharacter::FormResize()
{
    const int half = rows->width() / 2;
    const int width = half - 40;
    for (std::size_t i = 0; i < rowCount && firstLabels[i]; ++i) {
        firstLabels[i]->resize(width, firstLabels[i]->height());
        if (secondButtons[i])
            secondButtons[i]->move(half, secondButtons[i]->y());
        if (secondLabels[i])
            secondLabels[i]->setGeometry(half + labelOffset, secondLabels[i]->y(), width, secondLabels[i]->height());
    }
}

QSize TCharacter::minimumSizeHint() const
{
    // FormResize gives each label half the rows' width less 40 pixels; names longer than the
    // window's own size shows are cut there too.
    int widest = 0;
    for (const QLabel* label : rows->findChildren<QLabel*>())
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
    const int scrollBar = scroller->verticalScrollBar()->sizeHint().width();
    // The reverse of FormResize's sum: a widest name of 100 pixels and a 16-pixel scroll bar ask
    // for 2 * 140 + 16 = 296, just under the limit of 300.
    return {std::min(2 * (widest + 40) + scrollBar, ownSize.width()), minimumHeight()};
}

void TCharacter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The exchange empties damagedFile before the callback runs, so a second showing says nothing
    // more. With no callback set, the path stays for a later showing.
    if (!damagedFile.empty() && damagedFileShown)
        damagedFileShown(std::exchange(damagedFile, std::string()));
}

bool TCharacter::eventFilter(QObject* watched, QEvent* event)
{
    // The rows' width also changes when the vertical scroll bar comes or goes, which a resize of
    // the window alone would not tell.
    if (watched == rows && event->type() == QEvent::Resize)
        FormResize();
    return QWidget::eventFilter(watched, event);
}
