/*
 * Builds the main window's menus, tree, pages, buttons and dialogs, and lays out the client area
 * by hand. buildControls comes first, since placeControls and optionBox work on the pointers and
 * the list it fills. Each component carries its member's name as its object name, by which other
 * code finds it. Qt's parent links own the widgets; the struct only points to them.
 */
#include "mainformcontrols.h"

#include "dialogcomponent.h"
#include "mediakinds.h"
#include "setlabeldelegate.h"
#include "tdatreeview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// Names the object and hands it back with its own type, so that making, naming and storing fit in
// one expression. The name is a lookup key, for findChild in updateListControls and for the
// language lines, so renaming a component here cuts those off without a compile error.
template <typename T>
T* component(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

QMenu* mainMenu(QMenuBar* bar, const char* name)
{
    // The bar is given as parent because addMenu does not take ownership of a menu.
    QMenu* menu = component(new QMenu(QString::fromLatin1(name), bar), name);
    bar->addMenu(menu);
    return menu;
}

QAction* menuItem(QMenu* menu, const char* name)
{
    // As with menus, addAction does not take ownership, so the menu is made the parent.
    QAction* item = component(new QAction(QString::fromLatin1(name), menu), name);
    menu->addAction(item);
    return item;
}

QLineEdit* edit(QWidget* parent, const char* name, int maxLength)
{
    // The limit holds for text set by code as well: QLineEdit cuts off what is longer.
    QLineEdit* box = component(new QLineEdit(parent), name);
    box->setMaxLength(maxLength);
    return box;
}

QLabel* caption(QWidget* parent, const char* name)
{
    return component(new QLabel(QString::fromLatin1(name), parent), name);
}

// A number edit of four digits with its caption on one row.
QLineEdit* numberRow(QGridLayout* grid, int row, const char* labelName, const char* name)
{
    // The grid must already be installed on its page, or parentWidget() would be null and the edit
    // would have no parent. Four characters allow numbers up to 9999.
    QLineEdit* box = edit(grid->parentWidget(), name, 4);
    box->setFixedWidth(48);
    grid->addWidget(caption(grid->parentWidget(), labelName), row, 0);
    grid->addWidget(box, row, 1, Qt::AlignLeft);
    return box;
}

// The pictures of the two buttons beside the tree: a new page, and a page looked at.
QIcon buttonPicture(bool preview)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 90, 110));
    painter.setBrush(Qt::white);
    painter.drawRect(4, 2, 14, 19);
    // Three lines of text, at y = 7, 11 and 15.
    for (int y = 7; y <= 15; y += 4)
        painter.drawLine(7, y, 15, y);
    if (preview) {
        painter.setPen(QPen(QColor(31, 78, 140), 2.5));
        painter.setBrush(Qt::NoBrush);
        // The circle reaches 4.5 from (15, 14), and the handle starts about 4.9 away, within the
        // pen's thickness, so the two join.
        painter.drawEllipse(QPointF(15, 14), 4.5, 4.5);
        painter.drawLine(QPointF(18.5, 17.5), QPointF(22, 21));
    } else {
        painter.setPen(QPen(QColor(60, 160, 80), 3));
        // The cross is centred on (17, 17) with arms of 5; with half the pen's width it ends at
        // 23.5, just inside the 24 pixel picture.
        painter.drawLine(QPointF(17, 12), QPointF(17, 22));
        painter.drawLine(QPointF(12, 17), QPointF(22, 17));
    }
    return QIcon(picture);
}

// The language file gives the six buttons their captions and hints as colour buttons.
void takesColourButtonTexts(QAbstractButton* button)
{
    // reachOf tests for colour buttons before it turns other buttons away, and a plain tool or
    // push button would get no text from a caption line.
    button->setProperty("vclKind", QStringLiteral("colourbutton"));
}

QToolButton* pictureButton(QWidget* parent, const char* name, bool preview)
{
    QToolButton* button = component(new QToolButton(parent), name);
    takesColourButtonTexts(button);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIcon(buttonPicture(preview));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    // The size set here lasts, as no layout manages the button and placeControls only moves it.
    button->resize(41, 32);
    return button;
}

QPushButton* commandButton(QWidget* parent, const char* name)
{
    QPushButton* button = component(new QPushButton(QString::fromLatin1(name), parent), name);
    takesColourButtonTexts(button);
    // Wide enough for the placeholder caption, and at least 96; placeControls reads the width back
    // when it lines the buttons up.
    button->resize(std::max(button->sizeHint().width(), 96), 28);
    return button;
}

} // namespace

// Meant to run once for a struct: optionBoxes is appended to, so a second run would leave the old
// boxes in front of the new ones.
void MainFormControls::buildControls(QMainWindow& window)
{
    MainMenu = component(new QMenuBar(&window), "MainMenu");
    window.setMenuBar(MainMenu);
    File = mainMenu(MainMenu, "File");
    EditMI = mainMenu(MainMenu, "EditMI");
    QuestionsMI = mainMenu(MainMenu, "QuestionsMI");
    Options = mainMenu(MainMenu, "Options");
    SimpleEditorMI = menuItem(Options, "SimpleEditorMI");
    CharacterMI = menuItem(Options, "CharacterMI");
    PreferencesMI = menuItem(Options, "PreferencesMI");
    LangChoices = component(new QMenu(QStringLiteral("LangChoices"), Options), "LangChoices");
    Options->addMenu(LangChoices);
    // Hiding a submenu means hiding its action in the parent menu; fillLanguageMenu shows it
    // again.
    LangChoices->menuAction()->setVisible(false);
    Help = mainMenu(MainMenu, "Help");
    HelpAbout1 = menuItem(Help, "HelpAbout1");
    TutorialMI = menuItem(Help, "TutorialMI");
    ListPopUp = component(new QMenu(&window), "ListPopUp");
    ListParentPopup = component(new QMenu(&window), "ListParentPopup");

    Client = component(new QWidget(&window), "Client");
    // Client gets no layout, so its direct children stay where placeControls puts them.
    window.setCentralWidget(Client);

    TestTree = component(new TDATreeView(Client), "TestTree");
    TestTree->setHeaderHidden(true);
    TestTree->setImages(TDATreeView::listIcons());
    TestTree->setDragDropEnabled(true);
    TestTree->setItemDelegate(new SetLabelDelegate(TestTree));
    // Only the width matters here. The tree's own width is the one record of where the splitter
    // stands, and placeControls reads it back and sets the height.
    TestTree->resize(initialTreeWidth, TestTree->height());
    TreeSplit = component(new QFrame(Client), "TreeSplit");
    TreeSplit->setCursor(Qt::SplitHCursor);
    TestPages = component(new QStackedWidget(Client), "TestPages");

    // Made without a parent, like the other two pages; TestPages adopts them when they are added
    // below.
    TestDetails = component(new QWidget, "TestDetails");
    auto* details = new QGridLayout(TestDetails);
    TestName = edit(TestDetails, "TestName", 200);
    ExaminerName = edit(TestDetails, "ExaminerName", 200);
    MasterStyle = component(new QComboBox(TestDetails), "MasterStyle");
    MasterStyle->setMaxVisibleItems(20);
    StyleImage = component(new QLabel(TestDetails), "StyleImage");
    StyleImage->setFixedSize(120, 90);
    StyleImage->setScaledContents(true);
    details->addWidget(caption(TestDetails, "TestNameLabel"), 0, 0);
    details->addWidget(TestName, 0, 1);
    details->addWidget(caption(TestDetails, "ExaminerNameLabel"), 1, 0);
    details->addWidget(ExaminerName, 1, 1);
    details->addWidget(caption(TestDetails, "MasterStyleLabel"), 2, 0);
    details->addWidget(MasterStyle, 2, 1);
    details->addWidget(StyleImage, 0, 2, 3, 1);

    OptionTabs = component(new QTabWidget(TestDetails), "OptionTabs");
    details->addWidget(OptionTabs, 3, 0, 1, 3);
    details->setRowStretch(3, 1);
    // Adds one option tab with a check box per row. Each box takes its settings tag as object
    // name, which optionBox searches for, and joins optionBoxes in the order of the calls.
    const auto optionPage = [this](const char* name, std::initializer_list<const char*> boxes) {
        QWidget* page = component(new QWidget, name);
        OptionTabs->addTab(page, QString::fromLatin1(name));
        auto* grid = new QGridLayout(page);
        int row = 0;
        for (const char* tag : boxes) {
            optionBoxes.push_back(component(new QCheckBox(QString::fromLatin1(tag), page), tag));
            grid->addWidget(optionBoxes.back(), row++, 0, 1, 2);
        }
        // The empty third column takes the spare width and keeps captions and edits together at
        // the left.
        grid->setColumnStretch(2, 1);
        return grid;
    };
    QGridLayout* basic =
        optionPage("OptionsBasic", {"ShowFeedback", "isSurvey", "isExam", "popUpWindow", "PresentInRandomOrder"});
    // rowCount() serves as the next free row: five boxes fill rows 0 to 4, the number goes to row
    // 5, and the empty row 6 then takes the spare height.
    NumberOfQuestions = numberRow(basic, basic->rowCount(), "NumberOfQuestionsLabel", "NumberOfQuestions");
    basic->setRowStretch(basic->rowCount(), 1);
    QGridLayout* buttons = optionPage("OptionsButtons", {"helpButton", "backButton", "forwardButton", "ShowAnswer",
                                                         "allowCheating", "allowMarking", "resetSButton", "finishButton"});
    sliderStatus = component(new QComboBox(buttons->parentWidget()), "sliderStatus");
    sliderStatus->setMaxVisibleItems(7);
    // Read once for both cells. Eight boxes give row 8, but once the caption is in, rowCount() is
    // 9 and the combo box would land a row lower.
    const int sliderRow = buttons->rowCount();
    buttons->addWidget(caption(buttons->parentWidget(), "sliderStatusLabel"), sliderRow, 0);
    buttons->addWidget(sliderStatus, sliderRow, 1);
    buttons->setRowStretch(buttons->rowCount(), 1);
    QGridLayout* advanced = optionPage("OptionsAdvanced", {"srtAuto", "showBackgroundCover", "allowFinishedQuestionViewing"});
    TimeLimitPerQ = numberRow(advanced, advanced->rowCount(), "TimeLimitPerQLabel", "TimeLimitPerQ");
    TimeLimit = numberRow(advanced, advanced->rowCount(), "TimeLimitLabel", "TimeLimit");
    advanced->setRowStretch(advanced->rowCount(), 1);
    // The indexes follow the order of the optionPage calls above, so moving a call means changing
    // these too. updateListControls also relies on index 0 when it returns to the first tab.
    OptionsBasic = OptionTabs->widget(0);
    OptionsButtons = OptionTabs->widget(1);
    OptionsAdvanced = OptionTabs->widget(2);

    QuestionDisplayTab = component(new QWidget, "QuestionDisplayTab");
    TextPanel = component(new QScrollArea(QuestionDisplayTab), "TextPanel");
    // An empty widget to hold the page's editors; the scroll area takes ownership of it.
    TextPanel->setWidget(new QWidget);
    (new QVBoxLayout(QuestionDisplayTab))->addWidget(TextPanel);

    PrintTab = component(new QWidget, "PrintTab");
    PrintArea = component(new QTextEdit(PrintTab), "PrintArea");
    PrintArea->setReadOnly(true);
    (new QVBoxLayout(PrintTab))->addWidget(PrintArea);

    // The first page added to a stacked widget becomes the current one, so the window starts on
    // the settings.
    TestPages->addWidget(TestDetails);
    TestPages->addWidget(QuestionDisplayTab);
    TestPages->addWidget(PrintTab);

    NewQuestionBtn = pictureButton(Client, "NewQuestionBtn", false);
    PreviewQuestionBtn = pictureButton(Client, "PreviewQuestionBtn", true);
    ExportAppBtn = commandButton(Client, "ExportAppBtn");
    ExportWebPagesBtn = commandButton(Client, "ExportWebPagesBtn");
    ExportBrastelBtn = commandButton(Client, "ExportBrastelBtn");
    ExportBankBtn = commandButton(Client, "ExportBankBtn");

    using Kind = DialogComponent::Kind;
    OpenDialog = new DialogComponent(Kind::Open, QStringLiteral("OpenDialog"), &window);
    SaveDialog = new DialogComponent(Kind::Save, QStringLiteral("SaveDialog"), &window);
    SaveDialog->defaultExt = QStringLiteral("ovl");
    OpenQDialog = new DialogComponent(Kind::Open, QStringLiteral("OpenQDialog"), &window);
    SaveQDialog = new DialogComponent(Kind::Save, QStringLiteral("SaveQDialog"), &window);
    OpenPDialog = new DialogComponent(Kind::Open, QStringLiteral("OpenPDialog"), &window);
    OpenPDialog->title = QStringLiteral("Import Picture...");
    OpenPDialog->filter = QString::fromLatin1(mediakinds::pictureFilter);
    OpenZipDialog = new DialogComponent(Kind::Open, QStringLiteral("OpenZipDialog"), &window);
}

// Works from the present sizes of Client, the tree and the buttons, so it has to run again after
// any of them changes, as loadLanguage does once the captions are set. With a client of 800 by 600
// and the tree at 153, the splitter stands at 153, and the pages start at 157, 643 wide and 564
// high.
void MainFormControls::placeControls()
{
    const QSize client = Client->size();
    // A client lower than the button bar gives 0 and not a negative height.
    const int pagesHeight = std::max(0, client.height() - buttonBarHeight);
    TestTree->setGeometry(0, 0, TestTree->width(), client.height());
    TreeSplit->setGeometry(TestTree->width(), 0, treeSplitWidth, client.height());
    const int pagesLeft = TreeSplit->x() + TreeSplit->width();
    TestPages->setGeometry(pagesLeft, 0, std::max(0, client.width() - pagesLeft), pagesHeight);

    const int buttonTop = pagesHeight + (buttonBarHeight - NewQuestionBtn->height()) / 2;
    NewQuestionBtn->move(TreeSplit->x() + 4, buttonTop);
    // 49 is the first button's offset of 4, its width of 41 and a gap of 4.
    PreviewQuestionBtn->move(TreeSplit->x() + 49, buttonTop);
    int right = client.width() - 4;
    // Placed from the right edge inwards, so on screen the order is reversed and ExportAppBtn
    // stands leftmost. In a client 800 wide, with buttons of 96, the first goes to 700 and the
    // next to 600.
    for (QPushButton* button : {ExportBankBtn, ExportBrastelBtn, ExportWebPagesBtn, ExportAppBtn}) {
        right -= button->width();
        button->move(right, pagesHeight + (buttonBarHeight - button->height()) / 2);
        right -= 4;
    }
}

QCheckBox* MainFormControls::optionBox(std::string_view tag) const
{
    // The match is exact, case included.
    for (QCheckBox* box : optionBoxes)
        if (box->objectName().toStdString() == tag)
            return box;
    return nullptr;
}
