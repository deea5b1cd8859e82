// The settings tabs of the test list window: options, buttons, results, users and categories.
// Every control bears the name of the tag it edits; labels are named after their control with
// "Label". Captions here are placeholders; the language file gives the real ones.
#include "ttest.h"

#include "colourlist.h"
#include "digitsonly.h"
#include "namedcontrol.h"
#include "radiogroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fixed width in pixels of each number box.
constexpr int numberBoxWidth = 48;
// Longest LogoText in characters, enforced by the textChanged handler in buildSettingsTabs.
constexpr int logoTextLength = 500;

// Builds one tab: a page that scrolls when the window is small, its controls one below another.
class TabBuilder {
public:
    // The page joins the tab widget right away, so tabs stand in the order in which their builders
    // are made. The widgets belong to their Qt parents and outlive the builder, which is needed
    // only while its tab is being filled.
    TabBuilder(QTabWidget* tabs, const char* name)
    {
        auto* area = named(new QScrollArea, name);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        // With no horizontal bar, whatever is wider than the tab cannot be scrolled into view.
        // That is why labels wrap, drop-downs are narrowed and the file name has a small minimum
        // width.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        body = new QWidget;
        layout = new QVBoxLayout(body);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->setSpacing(3);
        // The layout is already set on body here, as QScrollArea expects. The scroll area takes
        // ownership of body.
        area->setWidget(body);
        tabs->addTab(area, QString::fromLatin1(name));
        page = area;
    }
    // The space left over goes to the filling control, or, while that is hidden (the users grid
    // when users come from a file), below the controls.
    ~TabBuilder() { layout->addStretch(filled ? 0 : 1); }
    // The destructor adds a stretch to the layout, so a copy would add a second one to the same
    // tab.
    TabBuilder(const TabBuilder&) = delete;
    TabBuilder& operator=(const TabBuilder&) = delete;

    // The scroll area itself, which is what the tab widget holds as its page.
    QWidget* tab() const { return page; }
    // The widget inside the scroll area, to be used as parent for controls that are made outside
    // the builder and passed to add.
    QWidget* parent() const { return body; }

    // Hands the same pointer back with its own type, so making, adding and assigning to a member
    // fit in one expression.
    template <typename T>
    T* add(T* widget)
    {
        layout->addWidget(widget);
        return widget;
    }

    // A control that takes the height left over.
    template <typename T>
    T* addFilling(T* widget)
    {
        // Stretch 1 against 0 for the other controls gives this one the spare height.
        layout->addWidget(widget, 1);
        filled = true;
        return widget;
    }

    // The name serves both as caption and as object name. The settings code finds controls by
    // object name.
    QCheckBox* check(const char* name) { return add(named(new QCheckBox(QString::fromLatin1(name), body), name)); }

    // For a control that gets its caption separately, such as LogoPanel and QuestionCategories;
    // labelled does both at once.
    QLabel* label(const char* control) { return add(captionOf(control)); }

    // A label above the control.
    template <typename T>
    T* labelled(const char* name, T* control)
    {
        // Has to come before the control is added, since the layout stacks in the order of the
        // calls.
        label(name);
        return add(named(control, name));
    }

    QLineEdit* textBox(const char* name, int maxLength)
    {
        auto* box = labelled(name, new QLineEdit(body));
        box->setMaxLength(maxLength);
        return box;
    }

    QLineEdit* passwordBox(const char* name, int maxLength)
    {
        QLineEdit* box = textBox(name, maxLength);
        box->setEchoMode(QLineEdit::Password);
        return box;
    }

    // A number box beside its label.
    QLineEdit* numberBox(const char* name)
    {
        auto* row = new QHBoxLayout;
        QLabel* caption = captionOf(name);
        auto* box = named(new QLineEdit(QStringLiteral("0"), body), name);
        // With digits only, four characters allow values up to 9999.
        box->setMaxLength(4);
        box->setFixedWidth(numberBoxWidth);
        acceptDigitsOnly(*box);
        // The caption takes the spare width, which pushes the fixed-width boxes into one column at
        // the right edge.
        row->addWidget(caption, 1);
        row->addWidget(box);
        layout->addLayout(row);
        return box;
    }

    // A drop-down as narrow as the tab, whatever its entries.
    QComboBox* dropDown(const char* name) { return narrow(labelled(name, new QComboBox(body))); }

    // Static and public so that a combo box made outside dropDown can be narrowed too, as
    // BlankPageColour is.
    static QComboBox* narrow(QComboBox* list)
    {
        // The width follows the minimum of eight characters set below and not the longest entry,
        // so a long style name does not widen the tab.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(8);
        return list;
    }

    // A panel with a file name and the buttons that choose and remove the file.
    QWidget* filePanel(const char* panelName, QLabel*& file, const char* fileName, QToolButton*& add,
                       const char* addName, QToolButton*& remove, const char* removeName)
    {
        // The file label and the two buttons go back through the reference parameters, so the
        // caller's members point to them after the call. The panel is their parent, and hiding or
        // disabling it acts on all three.
        auto* panel = named(new QWidget(body), panelName);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        file = named(new QLabel(panel), fileName);
        file->setFrameShape(QFrame::StyledPanel);
        // An explicit minimum replaces the label's own, which grows with its text. A long file
        // name is thus cut off and does not force the panel wider.
        file->setMinimumWidth(60);
        add = named(new QToolButton(panel), addName);
        remove = named(new QToolButton(panel), removeName);
        row->addWidget(file, 1);
        row->addWidget(add);
        row->addWidget(remove);
        // this-> is needed because the parameter add hides the member function of that name.
        return this->add(panel);
    }

private:
    // For "LogoText" both the caption and the object name become "LogoTextLabel". The label is not
    // yet in a layout; label and numberBox place it.
    QLabel* captionOf(const char* control) const
    {
        const QString name = QString::fromLatin1(control) + QStringLiteral("Label");
        auto* caption = new QLabel(name, body);
        caption->setObjectName(name);
        caption->setWordWrap(true);
        return caption;
    }

    QWidget* page = nullptr;
    QWidget* body = nullptr;
    QVBoxLayout* layout = nullptr;
    // Set by addFilling and read by the destructor, which then adds no stretch of its own weight
    // below the controls.
    bool filled = false;
};

} // namespace

// Has to run before connectSettingsHandlers, which connects some of the controls made here. Each
// tab has its own block because the builder's destructor finishes the layout at the closing brace.
void TTest::buildSettingsTabs()
{
    {
        TabBuilder tab(TestPages, "LIOptionsTab");
        LIOptionsTab = tab.tab();
        // The string has to match the control name in the settings table. With a different one
        // childNamed finds nothing, and the setting is neither shown nor read back, without any
        // message.
        NumberOfQuestions = tab.numberBox("NumberOfQuestions");
        PresentInRandomOrder = tab.check("PresentInRandomOrder");
        BankPassword = tab.passwordBox("BankPassword", 60);
        isSurvey = tab.check("isSurvey");
        popUpWindow = tab.check("popUpWindow");
        srtAuto = tab.check("srtAuto");
        isExam = tab.check("isExam");
        TimeLimit = tab.numberBox("TimeLimit");
        TimeLimitPerQ = tab.numberBox("TimeLimitPerQ");
        ShowFeedback = tab.check("ShowFeedback");
        showBackgroundCover = tab.check("showBackgroundCover");
        shuffle = tab.check("shuffle");
        representFailedQs = tab.check("representFailedQs");
        reviewQmin = tab.numberBox("reviewQmin");
        reviewQmax = tab.numberBox("reviewQmax");
        representextramins = tab.numberBox("representextramins");
        reviewwipeanswers = tab.check("reviewwipeanswers");
        takephoto = tab.dropDown("takephoto");
    }
    {
        TabBuilder tab(TestPages, "LIButtons");
        LIButtons = tab.tab();
        allowMarking = tab.check("allowMarking");
        allowCheating = tab.check("allowCheating");
        ShowAnswer = tab.check("ShowAnswer");
        helpButton = tab.check("helpButton");
        backButton = tab.check("backButton");
        resetSButton = tab.check("resetSButton");
        finishButton = tab.check("finishButton");
        forwardButton = tab.check("forwardButton");
        subTbutton = tab.check("subTbutton");
        unfinishedMenu = tab.check("unfinishedMenu");
        timerDisplay = tab.check("timerDisplay");
        insertCorrectAnswers = tab.check("insertCorrectAnswers");
        // Has to be a ColourList and not a plain combo box, since showValue casts to that type
        // before it sets a colour.
        BlankPageColour = tab.labelled("BlankPageColour", new ColourList(tab.parent()));
        TabBuilder::narrow(BlankPageColour);
        TestStyle = tab.dropDown("TestStyle");
        sliderStatus = tab.dropDown("sliderStatus");
        controlStyle = tab.dropDown("controlStyle");
    }
    {
        TabBuilder tab(TestPages, "ResultsOptions");
        ResultsOptions = tab.tab();
        showResultsSummary = tab.check("showResultsSummary");
        showResults = tab.check("showResults");
        ResultsPriority = tab.add(named(new QGroupBox(QStringLiteral("ResultsPriority"), tab.parent()), "ResultsPriority"));
        auto* priorities = new QVBoxLayout(ResultsPriority);
        priorities->setContentsMargins(6, 2, 6, 2);
        // Both radio buttons have the group box as parent, which is what makes Qt keep them
        // exclusive: ticking one clears the other.
        ResultsSummaryPriority = named(new QRadioButton(QStringLiteral("ResultsSummaryPriority"), ResultsPriority),
                                       "ResultsSummaryPriority");
        ResultsSummaryPriorityOff = named(
            new QRadioButton(QStringLiteral("ResultsSummaryPriorityOff"), ResultsPriority), "ResultsSummaryPriorityOff");
        priorities->addWidget(ResultsSummaryPriority);
        priorities->addWidget(ResultsSummaryPriorityOff);
        UseMinimumAsPercentageBaseline = tab.check("UseMinimumAsPercentageBaseline");
        VerboseResults = tab.dropDown("VerboseResults");
        OutputOptionsButton = tab.add(
            named(new QPushButton(QStringLiteral("OutputOptionsButton"), tab.parent()), "OutputOptionsButton"));
        allowSaving = tab.check("allowSaving");
        allowPrinting = tab.check("allowPrinting");
        allowFinishedQuestionViewing = tab.check("allowFinishedQuestionViewing");
        createPDF = tab.check("createPDF");
        // filePanel makes no caption, so it is added first to stand above the panel.
        tab.label("LogoPanel");
        LogoPanel = tab.filePanel("LogoPanel", LogoFile, "LogoFile", LogoFileAdd, "LogoFileAdd", LogoFileMin, "LogoFileMin");
        LogoFileDisplay = tab.add(named(new QLabel(tab.parent()), "LogoFileDisplay"));
        LogoFileDisplay->setFixedHeight(64);
        LogoFileDisplay->setAlignment(Qt::AlignCenter);
        // Hidden until showLogo finds that the list names a logo.
        LogoFileDisplay->setVisible(false);
        LogoText = tab.labelled("LogoText", new QPlainTextEdit(tab.parent()));
        LogoText->setFixedHeight(64);
        // A memo has no length limit of its own.
        connect(LogoText, &QPlainTextEdit::textChanged, this, [this] {
            // Qt counts the closing paragraph mark as a character, so an empty memo has 1. With
            // 501 letters the count is 502, and 502 - 1 is over the limit of 500.
            if (LogoText->document()->characterCount() - 1 > logoTextLength) {
                QTextCursor cursor = LogoText->textCursor();
                // Setting the text emits textChanged again and re-enters this handler. The nested
                // call finds at most 500 characters and does nothing, which ends the recursion.
                LogoText->setPlainText(LogoText->toPlainText().left(logoTextLength));
                cursor.setPosition(std::min(cursor.position(), logoTextLength));
                LogoText->setTextCursor(cursor);
            }
        });
    }
    {
        TabBuilder tab(TestPages, "Active");
        Active = tab.tab();
        phpResults = tab.check("phpResults");
        usersCanRestart = tab.check("usersCanRestart");
        usersCanRetakeTests = tab.check("usersCanRetakeTests");
        ResultsPassword = tab.passwordBox("ResultsPassword", 60);
        usersLogOn = tab.check("usersLogOn");
        loadUserList = tab.add(named(new RadioGroup(tab.parent()), "loadUserList"));
        usrLstFileLabel = tab.add(named(new QLabel(QStringLiteral("usrLstFileLabel"), tab.parent()), "usrLstFileLabel"));
        userLstPanel = tab.filePanel("userLstPanel", usrLstFile, "usrLstFile", usrLstFileAdd, "usrLstFileAdd", usrLstFileMin,
                                     "usrLstFileMin");
        // Starts with no rows and four columns, and takes the spare height of the tab.
        usrList = tab.addFilling(named(new QTableWidget(0, 4, tab.parent()), "usrList"));
        usrList->setMinimumHeight(120);
    }
    {
        TabBuilder tab(TestPages, "Categories");
        Categories = tab.tab();
        tab.label("QuestionCategories");
        // The 30 rows are also the limit for display: showCategories fills no more rows than the
        // grid has.
        QuestionCategories = tab.addFilling(named(new QTableWidget(30, 1, tab.parent()), "QuestionCategories"));
        QuestionCategories->horizontalHeader()->hide();
        // Makes the single column as wide as the grid.
        QuestionCategories->horizontalHeader()->setStretchLastSection(true);
        QuestionCategories->verticalHeader()->hide();
    }
}
