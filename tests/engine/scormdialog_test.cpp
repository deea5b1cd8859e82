// The SCORM details dialog of the engine, captioned from the language file and answered through
// the modal form seam as a web job would ask it: its start values, the language by number or
// text, keywords and description written back, OK and Cancel, and values that would break the
// job text refused.
#include "enginefixture.h"

#include "keptpictures.h"
#include "modaldialogs.h"
#include "tagtext.h"
#include "tscorm.h"
#include "tzcolorbtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

// The fixture is itself the receiver of modal dialogs: ask() stores the test's answer, and
// showModal() runs it on the dialog instead of waiting for a user.
class ScormDialog : public EngineFixture, public ModalDialogs {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        setModalDialogs(this);
        start();
        // A fatal failure here or at the null check below makes the test framework skip the test
        // body, so the tests may use dialog unchecked.
        ASSERT_TRUE(form->loadLanguage());
        dialog = form->Scorm;
        ASSERT_NE(dialog, nullptr);
    }

    // The seam holds a plain pointer to this fixture, so it is taken back before the base class
    // takes the engine down.
    void TearDown() override
    {
        setModalDialogs(nullptr);
        EngineFixture::TearDown();
    }

    // No event loop is started. The answer has to click, press keys or call ScOKClick() itself,
    // and the result it leaves in the dialog is what the caller gets.
    int showModal(QDialog& shown) override
    {
        EXPECT_EQ(&shown, dialog);
        answer(*dialog);
        return shown.result();
    }

    // Asks for the details of job with answer as the author; true for OK.
    bool ask(std::string& job, std::function<void(TScorm&)> author)
    {
        // The answer stays stored after the call, with its references to the test's local
        // variables. Each ask() therefore replaces it before the dialog can be shown again.
        answer = std::move(author);
        return dialog->askScormDetails(job);
    }

    // The table takes ownership of the new item and deletes the one it replaces. Rows never set
    // hold no item at all, so item(row, 0) can be null.
    static void setKeyword(TScorm& scorm, int row, const char* keyword)
    {
        scorm.ScKeywords->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(keyword)));
    }

    TScorm* dialog = nullptr;
    std::function<void(TScorm&)> answer;
};

TEST_F(ScormDialog, AJobWithoutDetailsShowsTheStartValuesAndCancelLeavesItAsItWas)
{
    const std::string original = "<TestName>Rivers of Europe</TestName> <CreateChoice>3</CreateChoice>";
    std::string job = original;
    const bool ok = ask(job, [](TScorm& scorm) {
        EXPECT_EQ(scorm.ScTestName->text(), "Rivers of Europe");
        EXPECT_EQ(scorm.ScLanguage->currentText(), "English (en)");
        EXPECT_EQ(scorm.ScStatus->currentIndex(), 1);
        EXPECT_EQ(scorm.ScStatus->currentText(), "Draft");
        EXPECT_TRUE(scorm.ScCopyRight->isChecked());
        EXPECT_TRUE(scorm.ScZip->isChecked());
        EXPECT_FALSE(scorm.ScCost->isChecked());
        EXPECT_EQ(scorm.ScCatalog->text(), "");
        EXPECT_EQ(scorm.ScDescription->toPlainText(), "");
        // A change made before Cancel shows that the edit stays in the dialog and does not reach
        // the job text.
        scorm.ScTestName->setText("Changed");
        QTest::mouseClick(scorm.ScCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(job, original);
}

// A number is a position in the language list, valid from 0 to 139; 140 and -1 lie just outside.
// 4294967325 is 2^32 + 29, too large for 32 bits. Text must match exactly, so "german (de)" with a
// small g is not found.
TEST_F(ScormDialog, TheLanguageIsFoundByNumberOrTextAndAnUnknownOneIsEnglish)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"29", "English (en)"},         {"0", "Abkhazian (ab)"},      {"139", "Zulu (zu)"},
        {"German (de)", "German (de)"}, {"Klingon (tl)", "English (en)"}, {"140", "English (en)"},
        {"-1", "English (en)"},         {"4294967325", "English (en)"}, {"german (de)", "English (en)"},
    };
    for (const auto& c : cases) {
        std::string job = std::string("<ScLanguage>") + c.stored + "</ScLanguage>";
        const bool ok = ask(job, [&](TScorm& scorm) {
            EXPECT_EQ(scorm.ScLanguage->currentText().toStdString(), c.shown) << c.stored;
            QTest::mouseClick(scorm.ScOK, Qt::LeftButton);
        });
        EXPECT_TRUE(ok);
        // OK stores the text shown, whatever form the job had: "0" becomes "Abkhazian (ab)", and
        // an unknown language is replaced by "English (en)".
        EXPECT_EQ(getTag(job, "ScLanguage"), c.shown) << c.stored;
    }
}

TEST_F(ScormDialog, OKWritesEveryDetailAndTheDialogShowsThemAgain)
{
    std::string job = "<TestName>T</TestName>";
    ASSERT_TRUE(ask(job, [](TScorm& scorm) {
        scorm.ScTestName->setText("Rivers");
        scorm.ScCatalog->setText("School");
        scorm.ScCatalogEntry->setText("G-7");
        scorm.ScVersion->setText("2.1");
        scorm.ScLanguage->setCurrentText("French (fr)");
        scorm.ScStatus->setCurrentIndex(2);
        scorm.ScCost->setChecked(true);
        scorm.ScZip->setChecked(false);
        scorm.ScDescription->setFocus();
        QTest::keyClicks(scorm.ScDescription, "First line");
        QTest::keyClick(scorm.ScDescription, Qt::Key_Return); // the memo takes Enter as a line break
        QTest::keyClicks(scorm.ScDescription, "second");
        // Rows 1 and 5 are filled with gaps around them; the job text keeps only the two keywords,
        // which then come back in rows 0 and 1.
        setKeyword(scorm, 1, "rivers");
        setKeyword(scorm, 5, "lakes");
        scorm.ScOKClick();
    }));
    // The comparison fixes the order and the single blanks as well: the details stand before the
    // old job text, ScKeywords first and ScTestName last, and TestName keeps its own value T.
    EXPECT_EQ(job, "<ScKeywords><kw>rivers</kw><kw>lakes</kw></ScKeywords> "
                   "<ScDescription>First lineovReturnsecond</ScDescription> <ScZip>0</ScZip> "
                   "<ScCopyRight>1</ScCopyRight> <ScCost>1</ScCost> <ScStatus>2</ScStatus> "
                   "<ScLanguage>French (fr)</ScLanguage> <ScVersion>2.1</ScVersion> "
                   "<ScCatalogEntry>G-7</ScCatalogEntry> <ScCatalog>School</ScCatalog> "
                   "<ScTestName>Rivers</ScTestName> <TestName>T</TestName>");

    // The second round uses the same dialog object and leaves it by Escape, which must count as
    // Cancel and not write the job again.
    const std::string written = job;
    EXPECT_FALSE(ask(job, [](TScorm& scorm) {
        EXPECT_EQ(scorm.ScTestName->text(), "Rivers");
        EXPECT_EQ(scorm.ScDescription->toPlainText(), "First line\nsecond");
        EXPECT_EQ(scorm.ScKeywords->item(0, 0)->text(), "rivers");
        EXPECT_EQ(scorm.ScKeywords->item(1, 0)->text(), "lakes");
        // Row 5 held "lakes" in the first round, so a missing item shows that filling the dialog
        // clears what an earlier job left there.
        EXPECT_EQ(scorm.ScKeywords->item(5, 0), nullptr);
        EXPECT_FALSE(scorm.ScZip->isChecked());
        EXPECT_EQ(scorm.ScStatus->currentText(), "Final");
        QTest::keyClick(&scorm, Qt::Key_Escape);
    }));
    EXPECT_EQ(job, written);
}

// OK is the default button: Enter in an edit box answers the dialog.
TEST_F(ScormDialog, EnterInAnEditBoxIsOK)
{
    // The job text starts empty, so OK must also be able to write details where there is no tag
    // yet.
    std::string job;
    EXPECT_TRUE(ask(job, [](TScorm& scorm) {
        scorm.ScVersion->setFocus();
        QTest::keyClicks(scorm.ScVersion, "3");
        QTest::keyClick(scorm.ScVersion, Qt::Key_Return);
    }));
    EXPECT_EQ(getTag(job, "ScVersion"), "3");
}

TEST_F(ScormDialog, EnterInAKeywordCellOnlyEndsItsEdit)
{
    std::string job;
    bool stillOpen = false;
    EXPECT_TRUE(ask(job, [&](TScorm& scorm) {
        // editItem() needs an item to open, and an untouched cell has none, so an empty one is put
        // there first.
        setKeyword(scorm, 2, "");
        scorm.ScKeywords->editItem(scorm.ScKeywords->item(2, 0));
        // The edit box exists only while the cell is being edited, as a child of the table's
        // viewport, and so has to be looked up after editItem().
        auto* editor = scorm.ScKeywords->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "deltas");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid takes the edit from its event loop
        // Rejected is also the value of a dialog not yet answered. Had Enter gone on to the
        // default button, the result would be Accepted here.
        stillOpen = scorm.result() == QDialog::Rejected;
        scorm.ScOKClick();
    }));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(getTag(job, "ScKeywords"), "<kw>deltas</kw>");
}

// A tag typed into a detail would end its element early and break the job text.
TEST_F(ScormDialog, ATagMarkerInADetailIsRefusedAndTheDialogStaysOpen)
{
    // "keyword" is no control name but stands for a cell of the keyword grid; the other names are
    // the object names of edit boxes.
    const struct {
        const char* control;
        const char* typed;
    } cases[] = {{"ScTestName", "<b>Rivers</b>"}, {"ScCatalog", "</ScCatalog>"}, {"keyword", "a</kw>"}};
    for (const auto& c : cases) {
        std::string job = "<TestName>T</TestName>";
        bool stillOpen = false;
        const bool ok = ask(job, [&](TScorm& scorm) {
            if (std::string(c.control) == "keyword")
                setKeyword(scorm, 3, c.typed);
            else
                scorm.findChild<QLineEdit*>(c.control)->setText(c.typed);
            scorm.ScOKClick();
            // Read inside the answer, directly after OK, because the dialog counts as closed once
            // ask() has returned.
            stillOpen = scorm.result() == QDialog::Rejected;
        });
        EXPECT_FALSE(ok) << c.typed;
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(job, "<TestName>T</TestName>");
        ASSERT_FALSE(notes.empty());
        // The note has to quote the text as typed, so that the author can tell which detail was
        // refused.
        EXPECT_NE(notes.back().find(c.typed), std::string::npos);
        EXPECT_NE(notes.back().find("tag marker"), std::string::npos);
    }
    // Single angle brackets with blanks around them are ordinary text and come through unchanged;
    // only what looks like a tag is refused.
    std::string prose = "<TestName>T</TestName>";
    EXPECT_TRUE(ask(prose, [](TScorm& scorm) {
        scorm.ScTestName->setText("a < b and c > d");
        scorm.ScOKClick();
    }));
    EXPECT_EQ(getTag(prose, "ScTestName"), "a < b and c > d");
}

// Job texts come from files and the registry: cut or changed ones must show something sane.
TEST_F(ScormDialog, BrokenJobTextsNeverCrashTheDialog)
{
    const std::string full = "<TestName>T</TestName><ScTestName>Name</ScTestName><ScLanguage>29</ScLanguage>"
                             "<ScStatus>2</ScStatus><ScCost>1</ScCost><ScDescription>aovReturnb</ScDescription>"
                             "<ScKeywords><kw>one</kw><kw>two</kw><kw>three</kw></ScKeywords>";
    // Every beginning of the full text is tried, from the empty one to the whole, so cuts fall
    // inside tag names, numbers, the ovReturn mark and the keyword list.
    std::vector<std::string> jobs;
    for (std::size_t length = 0; length <= full.size(); ++length)
        jobs.push_back(full.substr(0, length));
    // These cover unclosed, nested and reversed keyword tags, and numbers at or past the ends of
    // an int: 4294967297 is 2^32 + 1.
    for (const char* mutated : {
             "<ScKeywords><kw>one</kw><kw>tw</ScKeywords>", "<ScKeywords><kw><kw><kw></ScKeywords>",
             "<ScKeywords>xxxxxxxx</ScKeywords>", "<ScKeywords></kw></kw><kw></ScKeywords>",
             "<ScLanguage>99999999999999999999</ScLanguage><ScStatus>4294967297</ScStatus>",
             "<ScStatus>-2147483648</ScStatus><ScCost>99999999999</ScCost>", "<ScStatus>2147483647</ScStatus>",
             "<ScLanguage></ScLanguage><ScDescription>ovReturnovReturn</ScDescription>"})
        jobs.emplace_back(mutated);
    std::string many = "<ScKeywords>";
    for (int i = 0; i < 60; ++i)
        many += "<kw>k" + std::to_string(i) + "</kw>";
    jobs.push_back(many + "</ScKeywords>");

    for (std::string& job : jobs) {
        dialog->fillScormDialog(job);
        // An index of -1 would mean that the box shows no language, and OK would then have no text
        // to store.
        EXPECT_GE(dialog->ScLanguage->currentIndex(), 0) << job;
        EXPECT_EQ(dialog->ScKeywords->rowCount(), 40);
        // The same dialog serves all the texts, so the Accepted of an earlier one must be wiped
        // out before the next click.
        dialog->setResult(QDialog::Rejected);
        dialog->ScOKClick(); // refused when a cut keyword holds a tag marker
        if (dialog->result() == QDialog::Accepted) {
            // For the empty text the tag can only come from OK writing into the string given to
            // fillScormDialog(), so that string has to live until the click.
            EXPECT_FALSE(getTag(job, "ScLanguage").empty()) << job;
        }
    }
}

TEST_F(ScormDialog, LooksRightCaptionedFromTheLanguageFile)
{
    EXPECT_EQ(dialog->windowTitle(), "SCORM package details");
    EXPECT_EQ(dialog->ScOK->text(), "OK");
    EXPECT_EQ(dialog->ScKeywordsLabel->text(), "Keywords");
    EXPECT_EQ(dialog->ScStatus->count(), 4);
    EXPECT_FALSE(dialog->ScZip->toolTip().isEmpty());
    EXPECT_FALSE(dialog->ScKeywords->toolTip().isEmpty());
    EXPECT_EQ(dialog->size(), QSize(409, 315));
    // Only direct children are checked, because geometry() is relative to the parent; the inner
    // parts of a combo box or table use other coordinates.
    for (const QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(dialog->rect().contains(control->geometry())) << control->objectName().toStdString();

    std::string job = "<TestName>Rivers of Europe</TestName><ScKeywords><kw>rivers</kw><kw>lakes</kw></ScKeywords>"
                      "<ScDescription>A test on the rivers of EuropeovReturnand their lakes.</ScDescription>";
    // The dialog is filled without being asked, as grab() can draw it without showing it.
    dialog->fillScormDialog(job);
    EXPECT_TRUE(keepPicture(dialog->grab(), "engine-scorm-dialog.png"));
}

} // namespace
