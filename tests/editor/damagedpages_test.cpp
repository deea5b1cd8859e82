// Damaged page files opened with File > Open: each is refused with one message naming the file
// and what is wrong, no page window opens and nothing is written. Before, a page cut short opened
// as an empty window titled "New page" without a word, and a malformed password digest said that
// the password typed was wrong. Every page the program folder ships still opens.
#include "editorfixture.h"

#include "envelope.h"
#include "filebytes.h"
#include "objectelements.h"
#include "ovfile.h"
#include "pagefault.h"
#include "questionpage.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <algorithm>
#include <filesystem>

namespace {

// A page of many texts, its page text well over 8,000 characters.
std::string longPage()
{
    std::string elements;
    for (int n = 1; n <= 40; ++n)
        elements += questionpage::element(
            "ovText", "<id>T" + std::to_string(n) + "</id><textName>Text " + std::to_string(n) + "</textName><ovString>"
                          + std::string(200, 'a') + "</ovString><textLeft>10</textLeft><textTop>" + std::to_string(n * 10)
                          + "</textTop>");
    return questionpage::pageText(questionpage::newPageSettings, elements);
}

std::string digestWith(const std::string& fields)
{
    return questionpage::pageText(std::string(questionpage::newPageSettings) + "<ovpsswrd>pbkdf2-sha256:" + fields
                                      + "</ovpsswrd>",
                                  "");
}

const std::string soundDigestFields = "10000:" + std::string(32, 'a') + ":" + std::string(64, 'b');

std::string sha256Of(const std::string& path)
{
    const std::string bytes = filebytes::read(path).value_or("");
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

struct DamagedFile {
    std::string shows;
    std::string bytes;  // the file as it lies on disk
    int expectedText;   // the editor's language text that the message begins with
};

class DamagedPages : public EditorFixture {
protected:
    // The file opened with File > Open, as the author picks it in the dialog.
    void openWithFileOpen(TMainForm& form, const std::string& path)
    {
        dialogs.saveAs = path;
        form.FileOpen1Execute();
    }

    std::vector<DamagedFile> damagedFiles() const
    {
        const std::string page = longPage();
        const std::string file = envelope::wrap(page, 0);
        std::vector<DamagedFile> rows;
        for (const std::size_t cut : {file.size() / 4, file.size() / 2, file.size() * 3 / 4, file.size() - 4})
            rows.push_back({"the file cut after " + std::to_string(cut) + " of " + std::to_string(file.size()) + " bytes",
                            file.substr(0, cut), 587});
        rows.push_back({"the page text cut at 8,000 characters and wrapped again", envelope::wrap(page.substr(0, 8000), 0), 587});
        rows.push_back({"the page text without its settings", envelope::wrap("<ovQuestion><ovText><id>T1</id></ovText> </ovQuestion>", 0), 587});
        std::string garbage(3000, '\0');
        for (std::size_t i = 0; i < garbage.size(); ++i)
            garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
        rows.push_back({"garbage", garbage, 587});
        rows.push_back({"an empty file", "", 587});
        rows.push_back({"a test list under a page's name", envelope::wrap("<ovTestList><TestName>Rivers</TestName></ovTestList>", 0), 588});
        rows.push_back({"a password digest with a short digest", envelope::wrap(digestWith("10000:" + std::string(32, 'a') + ":bbbb"), 0), 589});
        rows.push_back({"a password digest with a letter no hex digit has", envelope::wrap(digestWith("10000:" + std::string(32, 'a') + ":" + std::string(63, 'b') + "x"), 0), 589});
        rows.push_back({"a password digest whose count is below the fewest", envelope::wrap(digestWith("9999:" + std::string(32, 'a') + ":" + std::string(64, 'b')), 0), 589});
        rows.push_back({"a password digest without its count", envelope::wrap(digestWith(std::string(32, 'a') + ":" + std::string(64, 'b')), 0), 589});
        return rows;
    }

    AnsweredDialogs dialogs;
};

TEST_F(DamagedPages, EachIsRefusedWithOneMessageNamingTheFileAndNothingOpensOrIsWritten)
{
    TMainForm form;
    form.show();
    const std::string path = (documents.path() + "/Rivers.ovq").toStdString();
    for (const DamagedFile& row : damagedFiles()) {
        SCOPED_TRACE(row.shows);
        ASSERT_TRUE(filebytes::write(path, row.bytes).ok);
        const int windowsBefore = form.pageWindows().count();
        const auto recentBefore = form.recentPages;
        boxes.shown.clear();
        reports.clear();

        openWithFileOpen(form, path);

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0], form.messageText(row.expectedText) + "\r\n\r\n" + path);
        EXPECT_TRUE(reports.empty()) << reports.front();
        EXPECT_EQ(form.pageWindows().count(), windowsBefore);
        EXPECT_EQ(filebytes::read(path), row.bytes);
        EXPECT_EQ(QDir(documents.path()).entryList(QDir::Files), QStringList{"Rivers.ovq"}) << "no file beside it";
        EXPECT_EQ(form.recentPages, recentBefore);
    }
    // The sound digest that the malformed ones were made from opens for its password only.
    ASSERT_TRUE(filebytes::write(path, envelope::wrap(digestWith(soundDigestFields), 0)).ok);
    boxes.shown.clear();
    dialogs.answerModal = [](QDialog& window) { window.reject(); };
    openWithFileOpen(form, path);
    EXPECT_TRUE(boxes.shown.empty()) << "the password window asks instead: " << boxes.shown.front();
}

// A page cut inside one object reads whole around it: it opens without that object, says once,
// under the program's own title, that parts of the page could not be read and which file it is,
// and a save asks for a new name, so the damaged file is never written over: Save As to it, by
// any name, is refused. Before, Save As to the damaged file's own name wrote over it. Before, a
// plain box titled "Editor" said only "...left out: 1", without naming the file.
TEST_F(DamagedPages, APageDamagedInsideOneObjectOpensWithAMessageAndIsSavedUnderANewName)
{
    TMainForm form;
    form.show();
    const std::string settings = std::string(questionpage::newPageSettings);
    const std::string cutText = "<ovText><id>T1</id><textName>Title</textName><ovString>Which river is the lon";
    const std::string intact = questionpage::element("ovText", "<id>T2</id><textName>Choice 1</textName><ovString>Nile</ovString>");
    const std::string path = (documents.path() + "/Rivers.ovq").toStdString();
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings>" + settings + "</qSettings>" + cutText + intact + " </ovQuestion>", path));
    const std::optional<std::string> damaged = filebytes::read(path);

    const int windowsBefore = form.pageWindows().count();
    openWithFileOpen(form, path);
    ASSERT_EQ(form.pageWindows().count(), windowsBefore + 1);
    TMDIChild* page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(form.messageText(598), "");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form.messageText(598) + "\r\n\r\n" + path});
    EXPECT_EQ(boxes.titles, std::vector<std::string>{"Orvandel Editor"}) << "the caption the language gives the editor";
    EXPECT_TRUE(reports.empty()) << reports.front();

    dialogs.saveAs = "";
    EXPECT_FALSE(page->pageFile().SaveQuestion()) << "the new name was not given";
    EXPECT_EQ(filebytes::read(path), damaged);

    // The damaged file itself is refused, whatever name leads there, with a message saying why;
    // the file keeps its bytes and the page its promise.
    const std::string folder = documents.path().toStdString();
    std::filesystem::create_symlink(path, folder + "/Link.ovq");
    std::filesystem::create_hard_link(path, folder + "/Hard.ovq");
    const std::string sha256 = sha256Of(path);
    const std::pair<const char*, std::string> sameFile[] = {
        {"its own name", path},
        {"its name without the extension", folder + "/Rivers"},
        {"another spelling", folder + "/.//Rivers.ovq"},
        {"a symbolic link", folder + "/Link.ovq"},
        {"a hard link", folder + "/Hard.ovq"},
    };
    for (const auto& [shows, name] : sameFile) {
        SCOPED_TRACE(shows);
        boxes.shown.clear();
        dialogs.saveAs = name;
        EXPECT_FALSE(page->pageFile().SaveQuestion());
        EXPECT_EQ(boxes.shown, std::vector<std::string>{form.messageText(602) + "\r\n\r\n" + path});
        EXPECT_EQ(sha256Of(path), sha256);
        EXPECT_EQ(page->document().filePath, path);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/Link.ovq"));
    EXPECT_NE(form.messageText(602), "");

    const std::string copy = (documents.path() + "/Rivers mended.ovq").toStdString();
    dialogs.saveAs = copy;
    EXPECT_TRUE(page->pageFile().SaveQuestion());
    EXPECT_EQ(filebytes::read(path), damaged);
    EXPECT_EQ(page->document().filePath, copy);
    EXPECT_EQ(questionpage::pageFault(ovOpen(copy)), questionpage::PageFault::None);
    EXPECT_EQ(questionpage::damagedParts(ovOpen(copy)), 0);
    EXPECT_NE(ovOpen(copy).find("Nile"), std::string::npos) << "what could be read is kept";
    dialogs.saveAs = "";
    EXPECT_TRUE(page->pageFile().SaveQuestion()) << "the new file is whole: saved without asking";
}

// A page whose settings hold only the version is whole as stored, and opens with the settings of
// a new page. Before, the editor refused it as damaged once it had taken the version out.
TEST_F(DamagedPages, APageWhoseSettingsHoldOnlyTheVersionOpens)
{
    TMainForm form;
    form.show();
    const std::string path = (documents.path() + "/Lakes.ovq").toStdString();
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><version>2</version></qSettings><ovText><id>T1</id>"
                           "<textName>Title</textName><ovString>Lakes</ovString></ovText></ovQuestion>",
                           path));
    openWithFileOpen(form, path);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
    ASSERT_NE(form.pageWindows().activePage(), nullptr);
    EXPECT_EQ(form.pageWindows().activePage()->document().filePath, path);
}

TEST_F(DamagedPages, EveryPageTheProgramFolderShipsOpens)
{
    TMainForm form;
    form.show();
    std::vector<std::string> pages;
    for (QDirIterator it(program.path(), {"*.ovq"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pages.push_back(it.next().toStdString());
    ASSERT_GE(pages.size(), 10u);
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        const std::optional<std::string> before = filebytes::read(page);
        const int windowsBefore = form.pageWindows().count();
        openWithFileOpen(form, page);
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
        EXPECT_EQ(form.pageWindows().count(), windowsBefore + 1);
        ASSERT_NE(form.pageWindows().activePage(), nullptr);
        EXPECT_EQ(form.pageWindows().activePage()->document().filePath, page);
        EXPECT_EQ(filebytes::read(page), before);
        boxes.shown.clear();
    }
}

} // namespace
