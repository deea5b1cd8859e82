// The colour window: its part edits and patch, the user colour file's New, Save and Delete with
// every colour list refilled after them, damaged and unwritable files, and the eye dropper on a
// fake screen.
#include "colourwinfixture.h"

#include "colourtext.h"
#include "qtcolour.h"
#include "tagtext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QPainter>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string textOf(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// The names of a colour file's readable records, in file order.
std::vector<std::string> recordNames(std::string text)
{
    std::vector<std::string> names;
    for (std::string element; !(element = cutTag(text, "col")).empty();)
        names.push_back(getTag(element, "cn"));
    return names;
}

} // namespace

// Typing goes through the key filter: a lower-case digit shows in upper case, anything that is no
// hexadecimal digit is dropped, and the patch reads the three parts each filled after its digits.
TEST_F(ColourWinFixture, TypedPartsAreUpperCaseDigitsFilledWithZeros)
{
    startEditor();
    struct Row {
        const char* name;
        QLineEdit* TColourWin::*edit;
        const char* typed;
        const char* shown;
        std::int32_t patch; // 0x00BBGGRR
    } rows[] = {
        {"lower case in red, the others empty", &TColourWin::ColourRedEdit, "a", "A", 0x0000A0},
        {"a letter beyond F is dropped", &TColourWin::ColourGreenEdit, "g", "", 0x000000},
        {"two digits in green", &TColourWin::ColourGreenEdit, "1f", "1F", 0x001F00},
        {"blue with a blank and a sign dropped", &TColourWin::ColourBlueEdit, "c -4", "C4", 0xC40000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (QLineEdit* edit : {window->ColourRedEdit, window->ColourGreenEdit, window->ColourBlueEdit})
            edit->clear();
        QTest::keyClicks(window->*row.edit, QString::fromLatin1(row.typed));
        EXPECT_EQ(textOf(window->*row.edit), row.shown);
        EXPECT_EQ(window->patchColour(), row.patch);
    }
    // Backspace still edits.
    window->ColourRedEdit->setText("AB");
    QTest::keyClick(window->ColourRedEdit, Qt::Key_Backspace);
    EXPECT_EQ(textOf(window->ColourRedEdit), "A");
}

// A colour chosen in the list, a system colour among them, or in the colour dialog shows its
// parts as the colour is painted.
TEST_F(ColourWinFixture, ChosenColoursShowTheirParts)
{
    startEditor();
    struct Row {
        const char* name;
        std::int32_t colour;
        const char *red, *green, *blue, *shownName;
    } rows[] = {
        {"clRed", 0x0000FF, "FF", "00", "00", "Red"},
        {"clTeal", 0x808000, "00", "80", "80", "Teal"},
        {"clBtnFace, resolved", colourOf("clBtnFace", "clBlack"), "D4", "D0", "C8", "BtnFace"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->Colours->setColour(row.colour);
        EXPECT_EQ(textOf(window->ColourRedEdit), row.red);
        EXPECT_EQ(textOf(window->ColourGreenEdit), row.green);
        EXPECT_EQ(textOf(window->ColourBlueEdit), row.blue);
        EXPECT_EQ(textOf(window->ColourName), row.shownName);
        EXPECT_EQ(window->patchColour(), colourToRgb(row.colour));
    }

    AnsweredDialogs dialogs;
    dialogs.answerModal = [](QDialog& dialog) {
        static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    };
    QTest::mouseClick(window->ColourPatch, Qt::LeftButton);
    EXPECT_EQ(window->patchColour(), 0x563412);
    EXPECT_EQ(textOf(window->ColourRedEdit) + textOf(window->ColourGreenEdit) + textOf(window->ColourBlueEdit),
              "123456");
    dialogs.answerModal = [](QDialog& dialog) { dialog.reject(); };
    QTest::mouseClick(window->ColourPatch, Qt::LeftButton);
    EXPECT_EQ(window->patchColour(), 0x563412) << "a cancelled dialog changes nothing";
}

// With user colours, the window opens on the first of them rather than on black; one user colour
// is enough.
TEST_F(ColourWinFixture, OpensOnTheFirstUserColour)
{
    for (const std::string& file : {record("Moss", "$00306030") + record("amber", "$0000BFFF"),
                                    record("amber", "$0000BFFF")}) {
        SCOPED_TRACE(file);
        writeUserFile(file);
        startEditor();
        EXPECT_EQ(window->Colours->currentIndex(), 0);
        EXPECT_EQ(textOf(window->ColourName), "amber");
        EXPECT_EQ(window->patchColour(), 0x00BFFF);
        form.reset();
    }
    // Without user colours it stays on black.
    std::filesystem::remove(usercolours::userFile());
    startEditor();
    EXPECT_EQ(textOf(window->ColourName), "Black");
    EXPECT_EQ(window->patchColour(), 0);
}

// New, Save and Delete on the files a test starts from; afterwards the author's file holds the
// records in this order, and every colour list shows the user colours sorted by name.
TEST_F(ColourWinFixture, FileEditsKeepTheFileAndEveryListInStep)
{
    struct Row {
        const char* name;
        std::optional<std::string> userFile, installedFile;
        std::function<void()> edit;
        std::vector<std::string> recordsAfter; // "" for no file at all
        std::vector<std::string> listed;
    };
    const std::string newName = " New colour";
    const Row rows[] = {
        {"a new colour without any file starts the user file", std::nullopt, std::nullopt,
         [this] { window->ColourNewButton->click(); }, {newName}, {newName}},
        {"a new colour is listed first, its name beginning with a blank",
         record("Apple", "clGreen") + record("Zinc", "$00A0A0A0"), std::nullopt,
         [this] { window->ColourNewButton->click(); }, {"Apple", "Zinc", newName},
         {newName, "Apple", "Zinc"}},
        {"with only the installation's file a new colour keeps its colours", std::nullopt,
         record("Zinc", "$00A0A0A0") + record("Apple", "clGreen"),
         [this] { window->ColourNewButton->click(); }, {"Apple", "Zinc", newName},
         {newName, "Apple", "Zinc"}},
        {"with only the installation's file a save keeps its colours", std::nullopt,
         record("Zinc", "$00A0A0A0") + record("Apple", "clGreen"),
         [this] {
             selectUserColour("Zinc");
             window->ColourName->setText("Iron");
             window->SaveColourClick();
         },
         {"Apple", "Iron"}, {"Apple", "Iron"}},
        {"a name with blanks around is stored trimmed, with the patch's colour", record("Old", "clRed"),
         std::nullopt,
         [this] {
             selectUserColour("Old");
             window->ColourName->setText("  Sky  ");
             window->ColourBlueEdit->setText("FF");
             window->ColourSaveButton->click();
         },
         {"Sky"}, {"Sky"}},
        {"two records of one name both go with one deletion",
         record("Dup", "clRed") + record("Keep", "clBlue") + record("Dup", "clLime"), std::nullopt,
         [this] {
             selectUserColour("Dup");
             window->ColourDeleteButton->click();
         },
         {"Keep"}, {"Keep"}},
        {"deleting from the installation's colours writes the rest to the user file", std::nullopt,
         record("Zinc", "$00A0A0A0") + record("Apple", "clGreen"),
         [this] {
             selectUserColour("Apple");
             window->ColourDeleteClick();
         },
         {"Zinc"}, {"Zinc"}},
        {"deletion answered No changes nothing", record("Dup", "clRed"), std::nullopt,
         [this] {
             boxes.answer = MessageBoxes::resultNo;
             selectUserColour("Dup");
             window->ColourDeleteClick();
         },
         {"Dup"}, {"Dup"}},
        {"save while a named colour is selected changes nothing", record("Mine", "clRed"), std::nullopt,
         [this] {
             window->Colours->setColour(0x00FFFF); // Yellow, no user colour
             window->ColourName->setText("Taken over");
             window->SaveColourClick();
         },
         {"Mine"}, {"Mine"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(usercolours::userFile());
        std::filesystem::remove(programPath("Settings/Colours.ovc"));
        if (row.userFile)
            writeUserFile(*row.userFile);
        if (row.installedFile)
            writeInstalledFile(*row.installedFile);
        boxes.answer = MessageBoxes::resultYes;
        boxes.shown.clear();
        startEditor();
        row.edit();
        EXPECT_TRUE(boxes.shown.empty() || boxes.shown.front() == form->messageText(347));
        const std::optional<std::string> written = userFileText();
        ASSERT_TRUE(written || !row.userFile) << "the file is not removed";
        EXPECT_EQ(written ? recordNames(*written) : std::vector<std::string>{}, row.recordsAfter);
        expectEveryListShows(row.listed);
        form.reset();
    }
}

TEST_F(ColourWinFixture, TheFourHundredAndFirstColourIsRefused)
{
    std::string full;
    for (int n = 0; n < 400; ++n)
        full += record("c" + std::to_string(1000 + n), "clRed");
    writeUserFile(full);
    startEditor();
    window->ColourNewButton->click();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(348)});
    EXPECT_EQ(userFileText(), full);
}

TEST_F(ColourWinFixture, TheFileLiesInThePerUserDataFolder)
{
    startEditor();
    window->ColourNewButton->click();
    const std::string file = usercolours::userFile();
    EXPECT_TRUE(file.starts_with(data.path().toStdString())) << file;
    EXPECT_TRUE(paths::isExistingFile(file));
    EXPECT_FALSE(paths::isExistingFile(programPath("Settings/Colours.ovc"))) << "the program folder is not written";
}

// A file that cannot be written (here a folder stands where it would go) or read is reported;
// the file and every list stay as they were.
TEST_F(ColourWinFixture, FilesThatCannotBeWrittenOrReadChangeNothing)
{
    writeInstalledFile(record("Apple", "clGreen"));
    std::filesystem::create_directories(usercolours::userFile());
    startEditor();
    window->ColourNewButton->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].starts_with(form->messageText(585))) << boxes.shown[0];
    expectEveryListShows({"Apple"});
    selectUserColour("Apple");
    window->ColourName->setText("Pear");
    window->SaveColourClick();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(form->inspectorWindow->userColourNames[0], "Apple") << "the table is left as it was";
    expectEveryListShows({"Apple"});
    form.reset();

    std::filesystem::remove(usercolours::userFile());
    writeColourFile(usercolours::userFile(), record("Mine", "clRed"));
    // Bytes no key of the envelope opens.
    std::string damaged = "\x01\x02garbage\xFF";
    {
        std::ofstream out(usercolours::userFile(), std::ios::binary | std::ios::trunc);
        out << damaged;
    }
    boxes.shown.clear();
    startEditor();
    window->ColourNewButton->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].starts_with(form->messageText(586))) << boxes.shown[0];
    std::ifstream in(usercolours::userFile(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged) << "the damaged file is kept";
}

// Truncated and mutated colour files (records cut inside a tag, thousands of records, colours
// that are no colour, binary bytes) through New, Save and Delete under the sanitizers: no crash,
// and a new colour keeps every record the file had; behind a record cut short it still reads.
TEST_F(ColourWinFixture, DamagedRecordsGoThroughEveryEdit)
{
    const std::string whole = record("Zinc", "$00A0A0A0") + record("Amber", "notacolour")
                              + record("Bin\x01\xFF", "$00") + record("Last", "clRed");
    std::vector<std::string> files;
    for (std::size_t cut = 0; cut < whole.size(); cut += 11)
        files.push_back(whole.substr(0, cut));
    std::string many;
    for (int n = 0; n < 5000; ++n)
        many += record("m" + std::to_string(n), n % 3 ? "clRed" : "\x80\x81");
    files.push_back(many);
    files.push_back("<col><cn>open<col><cn>x</cn></col>" + whole + "</c>");
    startEditor();
    for (const std::string& text : files) {
        SCOPED_TRACE(text.substr(0, 60));
        writeUserFile(text);
        window->refillColourList();
        const std::vector<std::string> before = recordNames(text);
        boxes.shown.clear();
        window->ColourNewButton->click();
        const std::string afterNew = userFileText().value_or("");
        if (before.size() < 400) {
            std::vector<std::string> expected = before;
            expected.push_back(" New colour");
            EXPECT_EQ(recordNames(afterNew), expected);
        } else {
            EXPECT_EQ(afterNew, text) << "a full table takes nothing";
        }
        window->Colours->setCurrentIndex(0);
        window->SaveColourClick();
        boxes.answer = MessageBoxes::resultYes;
        window->Colours->setCurrentIndex(1);
        window->ColourDeleteClick();
        EXPECT_LE(usercolours::read(userFileText().value_or("")).size(), usercolours::maxColours);
    }
}

TEST_F(ColourWinFixture, TheEyeDropperTakesThePixelOfTheNextPress)
{
    startEditor();
    ASSERT_TRUE(window->EyeDropper->isEnabled());
    window->EyeDropper->click();
    EXPECT_TRUE(window->eyeDropperArmed);
    EXPECT_TRUE(desktop.pointerGrabbed());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->bitmap().toImage(), window->eyeDropCursor.bitmap().toImage());

    desktop.pressPicked({200, 100});
    EXPECT_FALSE(window->eyeDropperArmed);
    EXPECT_FALSE(desktop.pointerGrabbed());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the default cursor is back";
    ASSERT_EQ(desktop.grabs.size(), 1u);
    EXPECT_EQ(desktop.grabs[0], (platform::ScreenRect{200, 100, 1, 1}));
    // The fake screen's pixel: red the place's x, green its y, blue the grab's number.
    EXPECT_EQ(window->patchColour(), 200 | (100 << 8) | (1 << 16));
    EXPECT_EQ(textOf(window->ColourRedEdit) + textOf(window->ColourGreenEdit) + textOf(window->ColourBlueEdit),
              "C86401");

    desktop.pressPicked({5, 5});
    EXPECT_EQ(desktop.grabs.size(), 1u) << "a press after the pick is the screen's own";
}

TEST_F(ColourWinFixture, WithoutAPointerToGrabTheEyeDropperIsDisabled)
{
    desktop.pickAvailable = false;
    startEditor();
    EXPECT_FALSE(window->EyeDropper->isEnabled());
}

// The window captioned from the language file beside the inspector's opened colour list, both
// with the user colours first. Set ORVANDEL_SCREENSHOTS to a folder to keep the picture
// ("colour-window.png").
TEST_F(ColourWinFixture, TheWindowBesideAnInspectorColourList)
{
    writeUserFile(record("Sea", "$00B07020") + record("Moss", "$00306030") + record("amber", "$0000BFFF")
                  + record(" Sky", "$00F0C080"));
    startEditor();
    window->show();
    EXPECT_EQ(window->windowTitle(), "Colours");
    EXPECT_EQ(window->ColourRLabel->text(), "Red");
    EXPECT_EQ(window->ColourNewButton->text(), "New");
    EXPECT_FALSE(window->EyeDropper->toolTip().isEmpty());
    ColourList* list = form->inspectorWindow->findChild<ColourList*>(QStringLiteral("bgColour"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(userNamesIn(*list), (std::vector<std::string>{" Sky", "amber", "Moss", "Sea"}));
    list->resize(180, list->height());
    list->setCurrentIndex(1);
    list->showPopup();
    QApplication::processEvents();
    QWidget* popup = list->view()->window();

    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QImage canvas(window->width() + popup->width() + 48, std::max(window->height(), popup->height()) + 32,
                      QImage::Format_RGB32);
        canvas.fill(QColor(90, 110, 130));
        QPainter painter(&canvas);
        painter.drawPixmap(16, 16, window->grab());
        painter.drawPixmap(window->width() + 32, 16, popup->grab());
        painter.end();
        canvas.save(QString::fromLocal8Bit(folder) + "/colour-window.png");
    }
    list->hidePopup();
}
