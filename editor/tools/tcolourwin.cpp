/*
 * Holds one colour being edited, patch, which the colour list, the three part edits, the colour
 * dialog and the eye dropper all set through setPatch. Apart from the edits themselves, each
 * source also calls showParts, whose text changes come back through ColourEditChange and set the
 * patch again. The New, Save and Delete buttons work on the file: they write it first, and only
 * after a successful write does refillColourList mark the inspector's table for reading again and
 * rebuild the lists. The user colours take the first rows of Colours in table order, so a row
 * number there serves as a table index.
 */
#include "tcolourwin.h"

#include "codepage.h"
#include "colourparts.h"
#include "colourtext.h"
#include "messageboxes.h"
#include "modaldialogs.h"
#include "ovfile.h"
#include "paths.h"
#include "placedcontrol.h"
#include "qtcolour.h"
#include "tagescape.h"
#include "tinspector.h"
#include "toolhost.h"
#include "toolpages.h"
#include "usercolouredits.h"

#include <QBitmap>
#include <QColorDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// Language texts of the window.
constexpr int deleteQuestion = 347, tableFull = 348, newColourName = 349, tagMarkerRefused = 558,
              fileNotWritten = 585, fileNotRead = 586;

// The colour lists that show the user colours, in the order they are rebuilt: the inspector's.
constexpr const char* inspectorColourLists[] = {
    "bgColour",       "ShapePenColour", "ShapeColor",      "FeedbackColor",   "TextColour",
    "textLineColour", "textbgColour",   "picturebgColour", "MenuFontColour",  "MenuBackColour",
    "FieldFontColour", "FieldBackColour", "gridColour",    "DragFontColour",  "DragColour"};

// The starting "00" agrees with the patch's starting 0; it is set before connectHandlers, so no
// change handler runs for it.
QLineEdit* partEdit(QWidget* form, const char* name, int top)
{
    auto* edit = placeControl<QLineEdit>(form, name, {108, top, 30, 20});
    edit->setMaxLength(2);
    edit->setText(QStringLiteral("00"));
    return edit;
}

// In Qt's bitmap cursors a pixel with its mask bit set is black where the shape bit is 1 and white
// where it is 0; iconOf follows the same rule.
QCursor cursorOf(const platform::CursorPicture& picture)
{
    const QSize size(picture.width, picture.height);
    return QCursor(QBitmap::fromData(size, picture.shape.data(), QImage::Format_MonoLSB),
                   QBitmap::fromData(size, picture.mask.data(), QImage::Format_MonoLSB), picture.hotX, picture.hotY);
}

// The cursor's picture as the button's icon: black and white where its mask shows.
QIcon iconOf(const platform::CursorPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Each pixel row fills whole bytes, the lowest bit leftmost. At a width of 32 a row is 4
    // bytes, so pixel x = 10, y = 2 is bit 2 of byte 2 * 4 + 1 = 9.
    const int rowBytes = (picture.width + 7) / 8;
    const auto bit = [&](const std::vector<std::uint8_t>& bits, int x, int y) {
        return (bits[static_cast<std::size_t>(y * rowBytes + x / 8)] >> (x % 8)) & 1U;
    };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (bit(picture.mask, x, y))
                image.setPixel(x, y, bit(picture.shape, x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return QIcon(QPixmap::fromImage(image));
}

// Accepts upper case only, so the caller converts the key first.
bool isPartDigit(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

} // namespace

// The order matters: the handlers need the controls, and the refill needs the user colour callback
// that connectHandlers installs. The refill also goes through the inspector, which must exist by
// then. Black is set beforehand so that resetColours can move on to the first user colour.
TColourWin::TColourWin(ToolHost& toolHost, platform::DesktopServices services)
    : QWidget(&toolHost.mainWindow(), Qt::Tool), eyeDropCursor(cursorOf(platform::eyeDropperCursor())),
      host(toolHost), desktop(std::move(services))
{
    setObjectName(QStringLiteral("ColourWin"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(216, 184);
    makeControls();
    connectHandlers();
    Colours->setColour(0);
    refillColourList();
}

TColourWin::~TColourWin()
{
    // The grab's callback holds this window's pointer, so an armed eye dropper has to be released
    // before the window goes. When it is not armed, restoring the cursor would take away an
    // override set by other code.
    if (eyeDropperArmed) {
        desktop.pick->release();
        QGuiApplication::restoreOverrideCursor();
    }
}

void TColourWin::makeControls()
{
    Colours = placeControl<ColourList>(this, "Colours", {8, 8, 200, 22});
    ColourPatch = placeControl<QFrame>(this, "ColourPatch", {8, 38, 48, 48});
    ColourPatch->setFrameShape(QFrame::Box);
    // Without this the frame would not paint the Window colour that setPatch puts into its
    // palette.
    ColourPatch->setAutoFillBackground(true);
    setPatch(0);
    ColourRLabel = placeControl<QLabel>(this, "ColourRLabel", {64, 40, 42, 16});
    ColourGLabel = placeControl<QLabel>(this, "ColourGLabel", {64, 62, 42, 16});
    ColourBLabel = placeControl<QLabel>(this, "ColourBLabel", {64, 84, 42, 16});
    ColourRedEdit = partEdit(this, "ColourRedEdit", 38);
    ColourGreenEdit = partEdit(this, "ColourGreenEdit", 60);
    ColourBlueEdit = partEdit(this, "ColourBlueEdit", 82);
    EyeDropper = placeControl<QToolButton>(this, "EyeDropper", {164, 38, 44, 44});
    EyeDropper->setIcon(iconOf(platform::eyeDropperCursor()));
    EyeDropper->setIconSize(QSize(32, 32));
    EyeDropper->setEnabled(desktop.pick->available());
    ColourBevel = placeControl<QFrame>(this, "ColourBevel", {8, 112, 200, 2});
    ColourBevel->setFrameShape(QFrame::HLine);
    ColourBevel->setFrameShadow(QFrame::Sunken);
    ColourName = placeControl<QLineEdit>(this, "ColourName", {8, 122, 200, 22});
    ColourNewButton = placeControl<QPushButton>(this, "ColourNewButton", {8, 152, 64, 25});
    ColourSaveButton = placeControl<QPushButton>(this, "ColourSaveButton", {76, 152, 64, 25});
    ColourDeleteButton = placeControl<QPushButton>(this, "ColourDeleteButton", {144, 152, 64, 25});
    ColourDialog = new QColorDialog(this);
    ColourDialog->setObjectName(QStringLiteral("ColourDialog"));
    ColourDialog->setOption(QColorDialog::DontUseNativeDialog);
}

void TColourWin::connectHandlers()
{
    Colours->setUserColours([this](int index) { return ColoursUserColor(index); });
    connect(Colours, &ColourList::colourChanged, this, &TColourWin::ColoursChange);
    for (QLineEdit* edit : {ColourRedEdit, ColourGreenEdit, ColourBlueEdit}) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &TColourWin::ColourEditChange);
    }
    ColourPatch->installEventFilter(this);
    connect(EyeDropper, &QToolButton::clicked, this, &TColourWin::EyeDropperClick);
    connect(ColourNewButton, &QPushButton::clicked, this, &TColourWin::NewColourClick);
    connect(ColourSaveButton, &QPushButton::clicked, this, &TColourWin::SaveColourClick);
    connect(ColourDeleteButton, &QPushButton::clicked, this, &TColourWin::ColourDeleteClick);
}

// A press of any mouse button on the patch opens the dialog and goes no further. The filter sits
// on the patch and the three part edits only, so keys typed in ColourName are not restricted.
bool TColourWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ColourPatch && event->type() == QEvent::MouseButtonPress) {
        ColourPatchMouseDown();
        return true;
    }
    if (event->type() == QEvent::KeyPress)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            return ColourEditKeyPress(*edit, static_cast<QKeyEvent*>(event)->text());
    return QWidget::eventFilter(watched, event);
}

// For "a", the upper-case "A" is inserted here and the original key dropped; "A" itself is left to
// the edit, and "g" is dropped. insert() replaces a selection and keeps to the two-character
// limit, as ordinary typing does.
bool TColourWin::ColourEditKeyPress(QLineEdit& edit, const QString& typed)
{
    // Keys that type nothing (arrows, Delete) are no key presses here; backspace and Enter pass.
    if (typed.size() != 1 || typed == QLatin1String("\b") || typed == QLatin1String("\r"))
        return false;
    const QString upper = typed.toUpper();
    if (!isPartDigit(upper.front()))
        return true;
    if (upper == typed)
        return false;
    edit.insert(upper);
    return true;
}

// Leaves the part edits alone, so ColourEditChange can call it on each keystroke without rewriting
// what the author is typing.
void TColourWin::setPatch(std::int32_t colour)
{
    patch = colour;
    QPalette palette = ColourPatch->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    ColourPatch->setPalette(palette);
}

// Each setText that changes an edit runs ColourEditChange at once, so the patch passes through
// mixed colours: from black to white it turns red, then yellow, then white. It is right only after
// the third edit is set.
void TColourWin::showParts(std::int32_t colour)
{
    const ColourParts parts = colourParts(colour);
    ColourRedEdit->setText(QString::fromStdString(parts.red));
    ColourGreenEdit->setText(QString::fromStdString(parts.green));
    ColourBlueEdit->setText(QString::fromStdString(parts.blue));
}

void TColourWin::ColourEditChange()
{
    setPatch(colourFromParts({ColourRedEdit->text().toStdString(), ColourGreenEdit->text().toStdString(),
                              ColourBlueEdit->text().toStdString()}));
}

// The entry's name goes into ColourName as well, so a save without retyping keeps the name.
// resetColours also calls this directly.
void TColourWin::ColoursChange()
{
    const std::int32_t colour = Colours->colour();
    setPatch(colour);
    ColourName->setText(Colours->currentText());
    showParts(colour);
}

// The dialog opens on the colour being edited, which may differ from the list's. The list's
// selection stays as it is, so SaveColourClick can store the chosen colour in the selected entry;
// cancelling changes nothing.
void TColourWin::ColourPatchMouseDown()
{
    ColourDialog->setCurrentColor(toQColor(patch));
    if (modalDialogs().showModal(*ColourDialog) != QDialog::Accepted)
        return;
    const std::int32_t chosen = colourOfQColor(ColourDialog->currentColor());
    setPatch(chosen);
    showParts(chosen);
}

void TColourWin::EyeDropperClick()
{
    // A refused grab returns before the flag and the cursor are touched, so there is nothing to
    // undo.
    if (!desktop.pick->grab(platform::eyeDropperCursor(), [this](platform::ScreenPoint at) { FormMouseDown(at); }))
        return;
    eyeDropperArmed = true;
    QGuiApplication::setOverrideCursor(eyeDropCursor);
}

// The flag is cleared first, so a further press does nothing and the destructor does not release a
// second time. The cursor and the grab are given back before the pixel is read, so they are
// released even when no pixel comes back and the colour stays as it was.
void TColourWin::FormMouseDown(platform::ScreenPoint at)
{
    if (!eyeDropperArmed)
        return;
    eyeDropperArmed = false;
    QGuiApplication::restoreOverrideCursor();
    desktop.pick->release();
    const picture::Image pixel = desktop.screen->grab({at.x, at.y, 1, 1});
    if (pixel.rgba.size() < 3)
        return;
    // Red goes into the lowest byte: parts 10, 20 and 30 in hexadecimal give 302010.
    const std::int32_t colour = pixel.rgba[0] | (pixel.rgba[1] << 8) | (pixel.rgba[2] << 16);
    setPatch(colour);
    showParts(colour);
}

// Runs while Colours is still being built, so it only notes the wish in selectFirstUserColour;
// resetColours selects the row once the list is complete.
std::optional<ColourList::UserColour> TColourWin::ColoursUserColor(int index)
{
    // The second entry is asked for only when there is a first.
    if (index == 1 && blackBeforeReset)
        selectFirstUserColour = true;
    return host.objectInspector().UserColours(index);
}

// Whether black was selected has to be noted before ResetColor rebuilds the list. With a single
// user colour, index 1 is still asked for if the list reads on to the first empty answer, so one
// entry is enough for the jump. The closing ColoursChange brings patch, name and edits into line
// with whatever row is selected now.
void TColourWin::resetColours()
{
    blackBeforeReset = Colours->currentIndex() >= 0 && Colours->colour() == 0;
    selectFirstUserColour = false;
    Colours->ResetColor();
    if (selectFirstUserColour)
        Colours->setCurrentIndex(0);
    ColoursChange();
}

void TColourWin::refillColourList()
{
    if (ToolPage* page = activeToolPage(host.pageWindows()))
        page->selection().deselectAll();
    TInspector& inspector = host.objectInspector();
    // Must come before the first ResetColor; otherwise the lists would be filled from the table as
    // it was before the file changed.
    inspector.userColourCount = -1;
    for (const char* name : inspectorColourLists)
        if (auto* list = inspector.findChild<ColourList*>(QString::fromLatin1(name)))
            list->ResetColor();
    if (QWidget* testList = host.editorForm("Test"))
        if (auto* list = testList->findChild<ColourList*>(QStringLiteral("BlankPageColour")))
            list->ResetColor();
    resetColours();
}

// Asks for entries from index 0 until the first empty answer. Going through UserColours also means
// that a table marked for reading is read before it is copied.
std::vector<usercolours::Entry> TColourWin::table()
{
    std::vector<usercolours::Entry> entries;
    TInspector& inspector = host.objectInspector();
    for (int i = 0; const std::optional<ColourList::UserColour> entry = inspector.UserColours(i); ++i)
        entries.push_back({entry->name, entry->colour});
    return entries;
}

std::string TColourWin::message(int n) const
{
    return host.messageText(n);
}

// A missing file and an unreadable one are kept apart. The first yields the installation's
// colours, so the author's first write keeps them; the second yields nothing, and the callers stop
// instead of writing over a file whose contents they do not know.
std::optional<std::string> TColourWin::currentFileText()
{
    const std::string path = usercolours::userFile();
    if (!paths::isExistingFile(path))
        return usercolours::tableText(usercolours::load());
    const envelope::Read file = envelope::openFile(path);
    if (file.status != envelope::Status::Ok) {
        messageBoxes().showMessageBox(message(fileNotRead) + " " + path, MessageBoxes::modeOk, 1);
        return std::nullopt;
    }
    return file.text;
}

bool TColourWin::writeColourFile(const std::string& text)
{
    const std::string path = usercolours::userFile();
    const filebytes::WriteResult written = envelope::saveFile(text, path);
    if (!written.ok)
        messageBoxes().showMessageBox(message(fileNotWritten) + " " + path + " (" + written.error + ")",
                                      MessageBoxes::modeOk, 1);
    return written.ok;
}

// The limit is tested before the file is touched. The new name is stored with a leading space,
// which SaveColourClick trims off when the entry is saved.
void TColourWin::NewColourClick()
{
    if (table().size() >= usercolours::maxColours) {
        messageBoxes().showMessageBox(message(tableFull), MessageBoxes::modeOk, 1);
        return;
    }
    const std::optional<std::string> text = currentFileText();
    if (!text || !writeColourFile(usercolours::withNewColour(*text, " " + message(newColourName))))
        return;
    // With white selected, the test for black in resetColours fails, so the refill does not jump
    // to the first user colour.
    Colours->setColour(whiteColour);
    refillColourList();
}

// Rewrites the file from the whole table with one entry replaced, unlike New and Delete, which
// edit the file's present text. With three user colours, rows 0 to 2 can be saved, and row 3, the
// first named colour, is refused.
void TColourWin::SaveColourClick()
{
    std::vector<usercolours::Entry> entries = table();
    const int index = Colours->currentIndex();
    // Only a user colour can be stored: the named colours are not the author's to change.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    const std::string name = codepage::fromQString(ColourName->text().trimmed());
    if (holdsTagMarker(name)) {
        messageBoxes().showMessageBox(message(tagMarkerRefused), MessageBoxes::modeOk, 1);
        return;
    }
    entries[static_cast<std::size_t>(index)] = {name, patch};
    if (!writeColourFile(usercolours::tableText(entries)))
        return;
    // refillColourList ends in ColoursChange, which sets patch to the colour of whatever row is
    // then selected, so the saved colour has to be copied first.
    const std::int32_t saved = patch;
    refillColourList();
    // The table is sorted anew: the saved colour is found by its name and colour.
    const std::vector<usercolours::Entry> sorted = table();
    // Looking for name and colour together matters when two entries share a colour: setColour
    // knows only the colour and could not tell them apart, so it serves just as the fallback.
    const auto found = std::find_if(sorted.begin(), sorted.end(), [&](const usercolours::Entry& entry) {
        return entry.name == name && entry.colour == saved;
    });
    if (found != sorted.end())
        Colours->setCurrentIndex(static_cast<int>(found - sorted.begin()));
    else
        Colours->setColour(saved);
}

void TColourWin::ColourDeleteClick()
{
    if (messageBoxes().showMessageBox(message(deleteQuestion), MessageBoxes::modeYesNo, 2) != MessageBoxes::resultYes)
        return;
    const std::vector<usercolours::Entry> entries = table();
    const int index = Colours->currentIndex();
    // For a user colour the name comes from the table as stored, without a trip through the
    // displayed text. For any other row, or none, the list's text is converted back to bytes, and
    // that name is what withoutName gets.
    const std::string name = index >= 0 && static_cast<std::size_t>(index) < entries.size()
                                 ? entries[static_cast<std::size_t>(index)].name
                                 : codepage::fromQString(Colours->currentText());
    const std::optional<std::string> text = currentFileText();
    if (!text || !writeColourFile(usercolours::withoutName(*text, name)))
        return;
    refillColourList();
}
