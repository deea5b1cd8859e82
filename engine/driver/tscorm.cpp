/*
 * Asks for the details of a package in a modal dialog and puts accepted answers into the caller's
 * job text. askScormDetails keeps a pointer to that text and fills the controls from it; ScOKClick
 * gathers the controls into a Details value, checks it and only then writes. Both OK and cancel
 * end in done, which drops the pointer, so the caller's string must live until the dialog closes.
 * The dialog object is reused, so filling it has to replace whatever an earlier job left in the
 * controls.
 */
#include "tscorm.h"

#include "codepage.h"
#include "colourtext.h"
#include "integertext.h"
#include "mainwindowservices.h"
#include "modaldialogs.h"
#include "placedcontrol.h"
#include "qtcolour.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>

namespace {

// The controls reach 401 across (8 + 393) and 307 down (282 + 25), leaving a margin of 8 at the
// right and bottom. Moving a control outwards means enlarging this size.
constexpr QSize scormClientSize(409, 315);
constexpr int editLength = 200;
constexpr int keywordColumnWidth = 180;
constexpr int keywordRowHeight = 18;
constexpr int statusRows = 4;
constexpr int tagMarkerRefusedText = 1189;

QLabel* makeLabel(QWidget* parent, const char* name, const char* placeholder, const QRect& place)
{
    auto* label = placeControl<QLabel>(parent, name, place);
    label->setText(QString::fromLatin1(placeholder));
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QRect& place)
{
    auto* edit = placeControl<QLineEdit>(parent, name, place);
    edit->setMaxLength(editLength);
    return edit;
}

TzColorBtn* makeButton(QWidget* parent, const char* name, const char* placeholder, const QRect& place)
{
    auto* button = placeControl<TzColorBtn>(parent, name, place);
    button->setText(QString::fromLatin1(placeholder));
    button->setColor(toQColor(whiteColour));
    button->setShadowColor(toQColor(14217983));
    return button;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const char* placeholder, const QRect& place)
{
    auto* box = placeControl<QCheckBox>(parent, name, place);
    box->setText(QString::fromLatin1(placeholder));
    return box;
}

// The entry a stored language names: a number is the entry's index, any other text the entry's
// own; -1 when it names none.
int entryOf(const QComboBox& list, const std::string& stored)
{
    // A number is taken as an index and not also searched as text: in a list of five entries "4"
    // gives the last one and "5" gives -1.
    if (const std::optional<std::int32_t> index = readInt32(stored))
        return *index >= 0 && *index < list.count() ? *index : -1;
    return list.findText(codepage::toQString(stored), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

// The window flags give a title bar without a close button, so the author leaves by OK, cancel or
// a key. The size is set before positionScorm, which centres by it.
TScorm::TScorm(TovDlg& messages, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), messages(messages)
{
    setObjectName(QStringLiteral("Scorm"));
    setWindowTitle(QStringLiteral("S"));
    setFixedSize(scormClientSize);
    buildControls();
    positionScorm();
}

void TScorm::buildControls()
{
    ScTestName = makeEdit(this, "ScTestName", {8, 20, 393, 21});
    ScCatalog = makeEdit(this, "ScCatalog", {8, 60, 187, 21});
    ScCatalogEntry = makeEdit(this, "ScCatalogEntry", {203, 60, 198, 21});
    ScVersion = makeEdit(this, "ScVersion", {8, 100, 80, 21});

    ScLanguage = placeControl<QComboBox>(this, "ScLanguage", {96, 100, 170, 21});
    for (std::string_view entry : scormdetails::languages)
        ScLanguage->addItem(codepage::toQString(entry));
    ScStatus = placeControl<QComboBox>(this, "ScStatus", {274, 100, 127, 21});
    ScStatus->setMaxVisibleItems(statusRows);
    // The status is read and stored by index, so these entries can be renamed but must keep their
    // order.
    ScStatus->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});

    ScDescription = placeControl<QPlainTextEdit>(this, "ScDescription", {8, 142, 187, 110});
    ScDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    ScKeywords = placeControl<QTableWidget>(this, "ScKeywords", {203, 142, 198, 110});
    // The row count is fixed here, and shownDetails returns one keyword for each row, blank ones
    // included.
    ScKeywords->setRowCount(static_cast<int>(scormdetails::mostKeywords));
    ScKeywords->setColumnCount(1);
    ScKeywords->horizontalHeader()->hide();
    ScKeywords->verticalHeader()->hide();
    // The minimum is lowered first, because a header does not make its rows smaller than its
    // minimum, which the widget style may set above this height.
    ScKeywords->verticalHeader()->setMinimumSectionSize(keywordRowHeight);
    ScKeywords->verticalHeader()->setDefaultSectionSize(keywordRowHeight);
    ScKeywords->setColumnWidth(0, keywordColumnWidth);
    ScKeywords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ScCancel = makeButton(this, "ScCancel", "C", {203, 282, 95, 25});
    ScOK = makeButton(this, "ScOK", "O", {306, 282, 95, 25});
    ScCopyRight = makeCheckBox(this, "ScCopyRight", "R", {8, 258, 187, 17});
    ScCost = makeCheckBox(this, "ScCost", "C", {8, 274, 187, 17});
    ScZip = makeCheckBox(this, "ScZip", "Z", {8, 290, 187, 17});

    ScTestNameLabel = makeLabel(this, "ScTestNameLabel", "T", {8, 6, 393, 14});
    ScCatalogLabel = makeLabel(this, "ScCatalogLabel", "C", {8, 46, 187, 14});
    ScCatalogEntryLabel = makeLabel(this, "ScCatalogEntryLabel", "E", {203, 46, 198, 14});
    ScVersionLabel = makeLabel(this, "ScVersionLabel", "V", {8, 86, 80, 14});
    ScLanguageLabel = makeLabel(this, "ScLanguageLabel", "L", {96, 86, 170, 14});
    ScStatusLabel = makeLabel(this, "ScStatusLabel", "S", {274, 86, 127, 14});
    ScDescriptionLabel = makeLabel(this, "ScDescriptionLabel", "D", {8, 128, 187, 14});
    ScKeywordsLabel = makeLabel(this, "ScKeywordsLabel", "K", {203, 128, 198, 14});

    QWidget* const tabOrder[] = {ScTestName, ScCatalog, ScCatalogEntry, ScVersion, ScLanguage, ScStatus, ScDescription,
                                 ScKeywords, ScCancel,  ScOK,      ScCopyRight,    ScCost,    ScZip};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(ScOK, &TzColorBtn::clicked, this, &TScorm::ScOKClick);
    connect(ScCancel, &TzColorBtn::clicked, this, &TScorm::reject);
}

// On a screen of 1920 by 1080 starting at 0, 0 the dialog goes to 755 across ((1920 - 409) / 2)
// and 382 down ((1080 - 315) / 2). Adding left and top keeps this right for a screen that starts
// elsewhere. Without a screen the dialog is not moved.
void TScorm::positionScorm()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

// Keeps the address of the caller's string, not a copy, so that ScOKClick can change it in place.
void TScorm::fillScormDialog(std::string& job)
{
    jobText = &job;
    showDetails(scormdetails::read(job));
}

void TScorm::showDetails(const scormdetails::Details& details)
{
    ScTestName->setText(codepage::toQString(details.testName));
    ScCatalog->setText(codepage::toQString(details.catalog));
    ScCatalogEntry->setText(codepage::toQString(details.catalogEntry));
    ScVersion->setText(codepage::toQString(details.version));
    ScCopyRight->setChecked(details.copyRight);
    ScCost->setChecked(details.cost);
    ScZip->setChecked(details.zip);
    selectLanguage(details.language);
    ScStatus->setCurrentIndex(details.status);
    ScDescription->setPlainText(codepage::toQString(details.description));
    // Empties the cells but keeps the rows; otherwise a job with fewer keywords would still show
    // the last ones of the job before.
    ScKeywords->clearContents();
    for (std::size_t row = 0; row < details.keywords.size(); ++row)
        ScKeywords->setItem(static_cast<int>(row), 0, new QTableWidgetItem(codepage::toQString(details.keywords[row])));
}

void TScorm::selectLanguage(const std::string& stored)
{
    // A language that names no entry would leave nothing to store: the start entry stands in.
    int entry = entryOf(*ScLanguage, stored);
    if (entry < 0)
        entry = entryOf(*ScLanguage, std::string(scormdetails::startLanguage));
    ScLanguage->setCurrentIndex(entry);
}

scormdetails::Details TScorm::shownDetails() const
{
    scormdetails::Details details;
    details.testName = codepage::fromQString(ScTestName->text());
    details.catalog = codepage::fromQString(ScCatalog->text());
    details.catalogEntry = codepage::fromQString(ScCatalogEntry->text());
    details.version = codepage::fromQString(ScVersion->text());
    // Taken as text even when the job named the language by number: a stored "0" selects the first
    // entry and comes back as that entry's wording.
    details.language = codepage::fromQString(ScLanguage->currentText());
    details.status = ScStatus->currentIndex();
    details.cost = ScCost->isChecked();
    details.copyRight = ScCopyRight->isChecked();
    details.zip = ScZip->isChecked();
    details.description = codepage::fromQString(ScDescription->toPlainText());
    for (int row = 0; row < ScKeywords->rowCount(); ++row) {
        const QTableWidgetItem* cell = ScKeywords->item(row, 0);
        // A cell that was never filled has no item. The empty string stands for it, so the later
        // keywords keep their row positions.
        details.keywords.push_back(cell ? codepage::fromQString(cell->text()) : std::string());
    }
    return details;
}

// Does nothing when no job text is remembered. The check covers the whole set of values before the
// write, so a refusal leaves the job text unchanged and the pointer in place for another try.
void TScorm::ScOKClick()
{
    if (!jobText)
        return;
    const scormdetails::Details details = shownDetails();
    if (const std::optional<std::string> refused = scormdetails::valueWithTagMarker(details)) {
        messages.showMessageBox(mainWindow().messageText(tagMarkerRefusedText) + "\r\n" + *refused, TovDlg::modeOk,
                                TovDlg::defaultYes);
        return;
    }
    *jobText = scormdetails::write(*jobText, details);
    done(Accepted);
}

bool TScorm::askScormDetails(std::string& job)
{
    fillScormDialog(job);
    // Clears the result of an earlier use, so that an old OK cannot be taken for an answer to this
    // job.
    setResult(Rejected);
    return modalDialogs().showModal(*this) == Accepted;
}

// QDialog's accept and reject both come through here, so the pointer to the caller's text does not
// outlast the dialog's time on screen. ScOKClick therefore writes before it calls this.
void TScorm::done(int result)
{
    jobText = nullptr;
    QDialog::done(result);
}

// Enter in the description starts a new line there and does not reach this handler. Other keys go
// on to QDialog, where Escape rejects the dialog and so counts as cancel.
void TScorm::keyPressEvent(QKeyEvent* event)
{
    // OK is the default button: Enter that no control takes answers the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ScOKClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
