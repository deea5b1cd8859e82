// The control panel along the bottom of the exam window, built for each test from the bank's
// pictures: image buttons in up to four states (0 at rest, 1 under the mouse, 2 pressed, 3 not
// available), the slide line with its slider, the count-down label and the list of unanswered
// questions.
#include "tmainform.h"

#include "codepage.h"
#include "colourtext.h"
#include "imagewidget.h"
#include "integertext.h"
#include "panelslider.h"
#include "picturefile.h"
#include "qtcolour.h"
#include "tagtext.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr const char* defaultPanelColour = "0x00D3DFE1";
constexpr int imageTop = 2;
// The panel stands this much higher than its button pictures.
constexpr int panelMargin = 3;
// The count-down label and the unanswered list.
constexpr int sideTop = 4;
constexpr int sideWidth = 60;
// One step to the left for a side item: its 60 pixels and 2 of space.
constexpr int sideGap = 62;
constexpr int defaultFontSize = 12;
constexpr int listFontShrink = 4;
// The child of a panel image that owns its mouse handlers, so that they can be taken away.
constexpr const char* mouseHandlers = "mouseHandlers";

// A left-hand button: the setting that switches it on, the value taken when the bank does not set
// it, and the start of its picture file names. The table's order is the order on the panel, from
// the left.
struct LeftItem {
    const char* setting;
    int fallback;
    const char* stem;
};
constexpr LeftItem leftItems[] = {{"helpButton", 1, "Help"}, {"subTbutton", 0, "Subtitle"}, {"backButton", 1, "Back"}};
constexpr int leftStates = 3;
constexpr int rightStates = 4;
constexpr const char* answerButtons[] = {"Cheat", "Mark", "Reset", "Finish"};

// The button a panel image belongs to: its name less the state digit.
QString buttonOf(const QWidget& image)
{
    // "Forward0" gives "Forward". The slide line's name has no digit, so "slideline" loses its
    // last letter and panelImageClick() has to compare with "slidelin".
    return image.objectName().chopped(std::min<qsizetype>(1, image.objectName().size()));
}

bool isAnswerButton(const QString& name)
{
    return std::any_of(std::begin(answerButtons), std::end(answerButtons),
                       [&name](const char* button) { return name.contains(QLatin1String(button)); });
}

// The state pictures over a button's state 0 only show: the press, the moves and the release all
// reach its state 0, which stays where it is, so a state shown or hidden under the pointer (the
// rollover as the pointer arrives, the pressed state) never takes a press from it.
bool showsStateOnly(const QString& name)
{
    return !name.isEmpty() && name.back() >= QLatin1Char('1') && name.back() <= QLatin1Char('3');
}

// The picture an answer button shows while the buttons are not available.
bool isDisabledState(const QString& name)
{
    return std::any_of(std::begin(answerButtons), std::end(answerButtons),
                       [&name](const char* button) { return name == QLatin1String(button) + QLatin1Char('3'); });
}

std::string stateFile(const std::string& stem, int state)
{
    return stem + std::to_string(state) + ".gif";
}

} // namespace

// Works inwards from both edges: x moves right past the left-hand buttons, right moves left past
// the others, and the slide line takes the space that remains. The line comes last because its
// width and its vertical place depend on the buttons already set and on the panel height they
// gave.
void TMainForm::buildControlPanel()
{
    clearControlPanel();
    for (QWidget* standard : std::initializer_list<QWidget*>{HelpButton, AutoPlay, questionSlider, CheatButton,
                                                             MarkButton, FinishButton})
        standard->hide();
    const IndexedText& settings = state.settingsText;
    // Just the value 1 switches an item on; 2 counts as off, like 0.
    const auto on = [&settings](const char* name, int fallback) { return getTagInt(settings, name, fallback) == 1; };
    QPalette colour = ControlPanel->palette();
    colour.setColor(QPalette::Window, toQColor(colourOf(getTag(settings, "ControlColour"), defaultPanelColour)));
    ControlPanel->setPalette(colour);
    ControlPanel->setAutoFillBackground(true);

    int x = 1;
    for (const LeftItem& item : leftItems) {
        if (!on(item.setting, item.fallback))
            continue;
        const bool subtitleShown = std::string_view(item.stem) == "Subtitle" && subtitles();
        // The next item follows the last state's picture.
        int next = x;
        // The states lie on top of each other at the same x. With x = 1 and pictures 40 wide the
        // call returns 41, and the next button starts at 42. Subtitle's state 2 starts visible
        // while subtitles are on.
        for (int k = 0; k < leftStates; ++k)
            next = addPanelImage(stateFile(item.stem, k), x, 0, false, k == 0 || (k == 2 && subtitleShown));
        x = next + 1;
    }

    int right = ControlPanel->width();
    if (on("finishButton", 1))
        right = placeRightItem("Finish", rightStates, right);
    if (on("timerDisplay", 0)) {
        timerLabel = makeTimerLabel(right);
        right -= sideGap;
    }
    if (on("unfinishedMenu", 0)) {
        unfinishedMenu = makeUnfinishedMenu(right);
        right -= sideGap;
    }
    if (on("resetSButton", 0))
        right = placeRightItem("Reset", rightStates, right);
    if (getTagInt(settings, "isSurvey", 0) == 0 && getTagInt(settings, "isExam", 0) == 0) {
        // Cheat and ShowAnswer exclude each other: both sets of pictures get Cheat names, and
        // showStateImage() finds a picture by its name alone.
        if (on("allowCheating", 1))
            right = placeRightItem("Cheat", rightStates, right);
        else if (on("ShowAnswer", 1))
            right = placeRightItem("ShowAnswer", rightStates, right);
        if (on("allowMarking", 1))
            right = placeRightItem("Mark", rightStates, right);
    }
    if (on("forwardButton", 1))
        right = placeRightItem("Forward", leftStates, right);

    // Below 1 there is no line and no slider; 1 gives the line alone; 2 adds a slider that cannot
    // be dragged; 3 lets the candidate drag it and click the line.
    panel.sliderStatus = getTagInt(settings, "sliderStatus", 3);
    if (panel.sliderStatus < 1)
        return;
    addPanelImage("slideline.gif", x, right - x, false, true);
    // Where file names are case-sensitive the two spellings are different files, so the capital
    // one is the second try. sliderImage() ignores case for the same reason.
    if (panel.sliderStatus > 1)
        addPanelImage(mediumFile("slider.gif").empty() ? "Slider.gif" : "slider.gif", x, 0, false, true);
    panel.sliderTrackEnd = right;
}

// Places state 0 with its right edge at right, then the other states hidden over it, from the same
// left edge. With right = 800 and a picture 50 wide, the states start at 750 and the result is
// 749, which leaves one pixel before the next item.
int TMainForm::placeRightItem(const std::string& stem, int states, int right)
{
    right = addPanelImage(stateFile(stem, 0), right, 0, true, true);
    for (int k = 1; k < states; ++k)
        addPanelImage(stateFile(stem, k), right, 0, false, false);
    return right - 1;
}

namespace {

// The navigation bar's font of the test settings, its name in the pages' character set,
// sizeShrink points smaller.
QFont navigationFont(const IndexedText& settings, int pageCharset, int sizeShrink)
{
    QFont font;
    const std::string name = getTag(settings, "navbarfontname");
    if (!name.empty())
        font.setFamily(codepage::toQString(name, codepage::fromCharacterSet(pageCharset)));
    // Qt takes no point size below 1: a setting of 4 less a shrink of 4 would ask for 0.
    font.setPointSize(std::max(1, getTagInt(settings, "navbarfontsize", defaultFontSize) - sizeShrink));
    return font;
}

// Sets three roles because a label draws with WindowText while a combo box may draw with Text or
// ButtonText, depending on the style.
void setTextColour(QWidget& widget, const IndexedText& settings)
{
    QPalette palette = widget.palette();
    const QColor text = toQColor(colourOf(getTag(settings, "navbarfontcolour"), "clWindowText"));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    widget.setPalette(palette);
}

} // namespace

QLabel* TMainForm::makeTimerLabel(int right)
{
    auto* label = new QLabel(ControlPanel);
    label->setObjectName(QStringLiteral("timerLabel"));
    // Plain text keeps Qt from reading the label's content as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(right - sideWidth, sideTop, sideWidth, ControlPanel->height() - sideTop);
    label->setFont(navigationFont(state.settingsText, state.pageCharset, 0));
    setTextColour(*label, state.settingsText);
    // A child made after its parent is on screen stays hidden until it is shown.
    label->show();
    return label;
}

// Starts disabled with the blank row and the dash; updateUnfinishedMenu() fills and enables it.
// The panel is its parent, but clearControlPanel() deletes it earlier, with each rebuild.
QComboBox* TMainForm::makeUnfinishedMenu(int right)
{
    auto* list = new QComboBox(ControlPanel);
    list->setObjectName(QStringLiteral("unfinishedMenu"));
    list->addItems({QString(), QStringLiteral("-")});
    list->setEnabled(false);
    // Without focus the list cannot take the keyboard from the page.
    list->setFocusPolicy(Qt::NoFocus);
    list->setFont(navigationFont(state.settingsText, state.pageCharset, listFontShrink));
    QPalette colour = list->palette();
    colour.setColor(QPalette::Base, ControlPanel->palette().color(QPalette::Window));
    colour.setColor(QPalette::Button, ControlPanel->palette().color(QPalette::Window));
    list->setPalette(colour);
    // Comes after setPalette(), since setTextColour() starts from the list's current palette and
    // so keeps the two background colours.
    setTextColour(*list, state.settingsText);
    list->move(right - sideWidth, sideTop);
    list->resize(sideWidth, list->sizeHint().height());
    // Only the candidate's choice turns a page, never a refill.
    connect(list, &QComboBox::activated, this, &TMainForm::unfinishedMenuChange);
    list->show();
    return list;
}

// Returns where the neighbour goes: the picture's right edge, or its left edge when fromRight is
// set, in which case x is the right edge on entry. A width below 2 means the picture's own width.
// A picture left out returns x unchanged and takes no space.
int TMainForm::addPanelImage(const std::string& fileName, int x, int width, bool fromRight, bool visible)
{
    const std::string path = mediumFile(fileName);
    QImage picture;
    // Bank pictures are outside input: one that does not decode is left out like a missing one.
    if (path.empty() || loadPictureFile(picture, path).status != PictureFileLoad::Status::Loaded)
        return x;
    std::string name = fileName.substr(0, fileName.rfind('.'));
    // Show-answer pictures act as the Cheat button.
    if (name.starts_with("ShowAnswer"))
        name = "Cheat" + name.substr(std::min<std::size_t>(name.size(), 10), 1);

    auto* image = new ImageWidget(ControlPanel);
    image->setObjectName(codepage::toQString(name));
    image->setPicture(picture);
    image->setTransparent(true);
    const bool slider = name == "slider" || name == "Slider";
    const bool line = name == "slideline";
    int top = imageTop;
    if (slider) {
        panel.sliderWidth = picture.width();
        panel.sliderTrackStart = x;
        connectSliderHandlers(*image);
    } else if (line) {
        image->setFit(ImageWidget::Fit::Stretched);
        top = std::max(imageTop, (ControlPanel->height() - picture.height()) / 2);
    } else if (showsStateOnly(image->objectName())) {
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
        connectPanelHandlers(*image);
    }
    if (fromRight)
        x -= picture.width();
    image->setGeometry(x, top, width >= 2 ? width : picture.width(), picture.height());
    // Each button picture refits the panel, so the last one added decides its height. The slider
    // and the line must fit into what the buttons gave.
    if (!slider && !line)
        fitPanelTo(picture.height());
    // Tied to the window and not to the removable handlers, so it outlives
    // enablePanelButtons(false); panelImageClick() checks the enabled state itself. A release
    // outside the picture does not count as a click. The position goes on in panel coordinates, to
    // be compared with sliderLeft.
    connect(image, &ImageWidget::mouseReleased, this,
            [this, image](Qt::MouseButton button, Qt::KeyboardModifiers, int atX, int atY) {
                if (button == Qt::LeftButton && image->rect().contains(atX, atY))
                    panelImageClick(*image, image->x() + atX);
            });
    image->raise();
    image->setVisible(visible);
    return fromRight ? x : x + picture.width();
}

void TMainForm::fitPanelTo(int pictureHeight)
{
    // Positive when the panel must shrink, negative when it must grow: a panel 40 high and a
    // picture 47 high give -10, so the panel becomes 50 high.
    const int lower = ControlPanel->height() - pictureHeight - panelMargin;
    if (lower == 0)
        return;
    // The panel keeps to the bottom edge: the window grows (or shrinks) with it, the page does not.
    Client->setFixedHeight(Client->height() - lower);
    // Reads the client height after its change. If it grew from 600 to 610 with the panel going
    // from 40 to 50, the panel's top stays at 560.
    ControlPanel->setGeometry(0, Client->height() - (ControlPanel->height() - lower), ControlPanel->width(),
                              ControlPanel->height() - lower);
    fitPageArea();
}

void TMainForm::connectPanelHandlers(QWidget& image)
{
    // The handlers object is the context of the connections below, so deleting it disconnects them
    // while the picture itself stays.
    auto* handlers = new QObject(&image);
    handlers->setObjectName(QString::fromLatin1(mouseHandlers));
    auto* picture = static_cast<ImageWidget*>(&image);
    connect(picture, &ImageWidget::mouseMoved, handlers, [this, picture] { panelImageMouseMove(*picture); });
    // Subtitle's state 2 tells that subtitles are on; the press and release handlers would show
    // and hide it as a pressed state.
    if (image.objectName().startsWith(QLatin1String("Subtitle")))
        return;
    connect(picture, &ImageWidget::mousePressed, handlers, [this, picture] { panelImageMouseDown(*picture); });
    connect(picture, &ImageWidget::mouseReleased, handlers, [this, picture] { panelImageMouseUp(*picture); });
}

void TMainForm::connectSliderHandlers(QWidget& slider)
{
    auto* picture = static_cast<ImageWidget*>(&slider);
    connect(picture, &ImageWidget::mousePressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int) { sliderMouseDown(x); });
    connect(picture, &ImageWidget::mouseMoved, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int) { sliderMouseMove(x); });
    connect(picture, &ImageWidget::mouseReleased, this, [this] { sliderMouseUp(); });
}

// The label and the list are not ImageWidgets and go separately. Their pointers must become null,
// because enablePanelButtons() and updateUnfinishedMenu() test them before use.
void TMainForm::clearControlPanel()
{
    qDeleteAll(ControlPanel->findChildren<ImageWidget*>(Qt::FindDirectChildrenOnly));
    delete timerLabel;
    timerLabel = nullptr;
    delete unfinishedMenu;
    unfinishedMenu = nullptr;
}

// --- The buttons ---

void TMainForm::panelImageClick(const QWidget& image, int x)
{
    const QString button = buttonOf(image);
    if (button == QLatin1String("Forward")) {
        // From a negative position Forward goes to page 1, where adding one to -1 would give 0.
        goToPage(state.currentPage < 0 ? 1 : state.currentPage + 1);
    } else if (button == QLatin1String("Back")) {
        goToPage(state.currentPage - 1);
    } else if (button == QLatin1String("Help")) {
        HelpExecute();
    } else if (button == QLatin1String("Subtitle")) {
        SubtitlesSwitch();
    } else if (button == QLatin1String("slidelin")) {
        if (panel.sliderStatus != 3)
            return;
        // With sliderLeft 200 and a slider 30 wide, a click at 199 goes a page back, one at 231 a
        // page on, and 200 to 230 does nothing.
        if (x < panel.sliderLeft)
            goToPage(state.currentPage - 1);
        else if (x > panel.sliderLeft + panel.sliderWidth)
            goToPage(state.currentPage < 0 ? 1 : state.currentPage + 1);
    } else if (panel.panelButtonsEnabled) {
        if (button == QLatin1String("Reset"))
            ResetButtonClick();
        else if (button == QLatin1String("Mark"))
            MarkQuestion();
        else if (button == QLatin1String("Finish"))
            FinishButtonClick();
    }
}

void TMainForm::showStateImage(const QWidget& image, char digit, bool visible)
{
    auto* shown = ControlPanel->findChild<ImageWidget*>(buttonOf(image) + QLatin1Char(digit), Qt::FindDirectChildrenOnly);
    if (!shown)
        return;
    // Must come before setVisible(): it hides the panel pictures whose names end in 1, which would
    // include a state 1 just shown. A bank without the wanted picture has returned above, with its
    // rollovers untouched.
    clearRollovers();
    shown->setVisible(visible);
}

void TMainForm::panelImageMouseDown(const QWidget& image)
{
    showStateImage(image, '2', true);
    if (panel.panelButtonsEnabled && image.objectName().contains(QLatin1String("Cheat")))
        CheatButtonMouseDown();
}

void TMainForm::panelImageMouseUp(const QWidget& image)
{
    // The pressed picture goes even while the buttons are disabled; the answers are restored just
    // while they are enabled.
    showStateImage(image, '2', false);
    if (panel.panelButtonsEnabled && image.objectName().contains(QLatin1String("Cheat")))
        CheatButtonMouseUp();
}

void TMainForm::enablePanelButtons(bool on)
{
    panel.panelButtonsEnabled = on;
    for (ImageWidget* image : ControlPanel->findChildren<ImageWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = image->objectName();
        if (!isAnswerButton(name))
            continue;
        if (isDisabledState(name))
            image->setVisible(!on);
        // Removed in both cases, so that enabling twice does not connect the handlers twice and
        // run each press double. Deleting null is harmless when there are none.
        delete image->findChild<QObject*>(QString::fromLatin1(mouseHandlers), Qt::FindDirectChildrenOnly);
        if (on && !showsStateOnly(name))
            connectPanelHandlers(*image);
    }
    if (!on && timerLabel)
        timerLabel->clear();
}

// --- The slider ---

QWidget* TMainForm::sliderImage() const
{
    for (QWidget* image : ControlPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (image->objectName().compare(QLatin1String("slider"), Qt::CaseInsensitive) == 0)
            return image;
    }
    return nullptr;
}

void TMainForm::sliderMouseDown(int x)
{
    // x counts from the slider's own left edge, so this keeps the point by which it was grabbed. A
    // negative value means no drag.
    if (panel.sliderStatus == 3)
        panel.sliderDragStart = x;
}

void TMainForm::sliderMouseMove(int x)
{
    QWidget* slider = sliderImage();
    if (panel.sliderDragStart < 0 || !slider)
        return;
    // A slider at 200, grabbed at 5 with the pointer now at 12, moves to 207. It stops where its
    // right edge meets the track's end; on a track shorter than the slider, the start wins.
    const int left = slider->x() + x - panel.sliderDragStart;
    slider->move(std::max(panel.sliderTrackStart, std::min(left, panel.sliderTrackEnd - panel.sliderWidth)), slider->y());
}

void TMainForm::sliderMouseUp()
{
    QWidget* slider = sliderImage();
    if (!slider)
        return;
    panel.sliderDragStart = -1;
    // A slider released where the page change put it turns no page, whatever the rounding of the
    // steps (a click without a drag, or any release while the slider only follows the pages).
    if (slider->x() == panel.sliderLeft) {
        placeSlider();
        return;
    }
    const int last = session.lastPosition();
    // A last position of 0 or less leaves no second page to drop on, so the slider returns to the
    // start.
    if (last < 1) {
        slider->move(panel.sliderTrackStart, slider->y());
        return;
    }
    const int page =
        panelslider::dropPage(panel.track(), slider->x(), last);
    if (page != state.currentPage)
        goToPage(page);
    // Runs even when the page stays the same, since the slider may have been dropped between two
    // steps.
    placeSlider();
}

// --- The unanswered questions ---

void TMainForm::updateUnfinishedMenu(int position)
{
    if (!unfinishedMenu || position < 0 || static_cast<std::size_t>(position) >= examcapacity::questions)
        return;
    // Must run before the list is read, so that the page's present answer counts. position has to
    // be the page on screen, because pageHoldsAnswer() looks at its objects.
    session.markPageAnswered(position, pageHoldsAnswer());
    QStringList items{QString(), QStringLiteral("-")};
    const int last = std::min(state.lastQuestion, static_cast<int>(examcapacity::questions) - 1);
    for (int k = 0; k <= last; ++k) {
        // Positions count from 0 and the rows from 1: position 4 is listed as "5", and
        // unfinishedMenuChange() takes the one off again.
        if (state.unansweredPages[static_cast<std::size_t>(k)])
            items.append(QString::number(k + 1));
    }
    unfinishedMenu->clear();
    unfinishedMenu->addItems(items);
    unfinishedMenu->setCurrentIndex(0);
    unfinishedMenu->setEnabled(true);
}

void TMainForm::unfinishedMenuChange()
{
    // The blank row and the dash are not numbers, so they give -1 and turn no page.
    const int number = readInt32(unfinishedMenu->currentText().toStdString()).value_or(-1);
    if (number >= 1)
        goToPage(number - 1);
}
