// A set opened from a read-only place (a CD, a shared folder): it once could not be closed and
// came back at every start, could not be output, and after a Replace All over every open set the
// exit said that its changes, which the teacher never made, were not saved. Its greyed settings
// were hard to read.
#include "toolwindowfixture.h"

#include "bankpages.h"
#include "bankreader.h"
#include "enginetool.h"
#include "keptpictures.h"
#include "pagetexts.h"
#include "radiogroup.h"
#include "readabletext.h"
#include "recordinglauncher.h"
#include "registry.h"
#include "setfindwindow.h"
#include "settexts.h"
#include "tagtext.h"
#include "tdatreeview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

class LightdeckReadOnlySets : public LightdeckToolWindows {
protected:
    void SetUp() override
    {
        LightdeckFixture::SetUp();
        startWith({{settexts::setWord, "Set"}, {settexts::readOnly, "read-only"},
                   {settexts::notWritten, "Not written:"}, {119, "Replace them all?"}, {120, "Replacements made:"},
                   {169, "Left unchanged:"}, {pagetexts::tagMarkerInPage, "No tag markers."}});
    }

    // The set "CD" of two pages, its files all marked read-only as on a disc, opened; its path.
    std::string openReadOnlySet()
    {
        openSet("CD", {choicePage("A cat", "one"), choicePage("Another cat", "two")});
        const std::string path = inDocuments("CD/CD.ovl");
        form->closeList();
        for (const std::string& file : {path, page("CD", 0), page("CD", 1)})
            ::chmod(file.c_str(), 0444);
        form->openList(path);
        EXPECT_EQ(form->model.setPaths[form->model.currentSet], path);
        return path;
    }

    void TearDown() override
    {
        for (const std::string& file : {inDocuments("CD/CD.ovl"), page("CD", 0), page("CD", 1)})
            ::chmod(file.c_str(), 0644);
        LightdeckToolWindows::TearDown();
    }

    static std::string storedValue(const char* name)
    {
        platform::Registry registry;
        return registry.openKey("Software\\Orvandel\\Lightdeck", false) ? registry.readString(name, "(none)") : "(no key)";
    }
};

TEST_F(LightdeckReadOnlySets, ItClosesAndIsNotOpenedAgainAtTheNextStart)
{
    const std::string path = openReadOnlySet();
    const std::string bytes = bytesOf(path);
    EXPECT_TRUE(form->findChild<QAction*>("CloseMenu")->isEnabled());
    form->findChild<QAction*>("CloseMenu")->trigger();
    EXPECT_TRUE(openSets(*form).empty());
    EXPECT_EQ(form->TestTree->topLevelItemCount(), 0);
    EXPECT_EQ(bytesOf(path), bytes) << "nothing is written into the read-only place";
    form->close();
    EXPECT_EQ(storedValue("lastFiles"), "");
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Its bank is made by the real engine from a copy in the user's data folder, into the writable
// folder the engine's save dialog is given; the set's file and change counter stay as they were.
// Then Replace All over every open set replaces in the writable set alone, and the exit says
// nothing of changes not saved.
TEST_F(LightdeckReadOnlySets, ItIsOutputAndClaimsNoChangeItDoesNotHave)
{
    openSet("Desk", {choicePage("A cat", "three")});
    const std::string path = openReadOnlySet();
    const int slot = form->model.currentSet;
    const std::string bytes = bytesOf(path);
    {
        testenv::RecordingLauncher launcher;
        form->findChild<QAction*>("CreateBankMI")->trigger();
        ASSERT_EQ(launcher.started.size(), 1u) << "the engine is started" << (messages.empty() ? "" : messages.front());
    }
    EXPECT_EQ(bytesOf(path), bytes);
    EXPECT_EQ(form->model.setModified[slot], 0);
    const QTemporaryDir output;
    const std::string folder = output.path().toStdString() + "/";
    const enginetool::Run engine = enginetool::run(programPath(""), folder);
    ASSERT_TRUE(engine.ended) << engine.output;
    const bankfile::Read bank = bankfile::openBank(folder + "CD.ovb", bankfile::Variant::Local);
    ASSERT_EQ(bank.status, bankfile::Status::Ok) << bank.message << "\n" << engine.output;
    EXPECT_EQ(getTag(bank.bank.settings, "TestName"), "CD");
    EXPECT_EQ(bankfile::pageCount(bank.bank.questionSection, 1000), 2u);

    auto* find = dynamic_cast<lightdeck::TovFind*>(form->forms.ovFind);
    ASSERT_NE(find, nullptr);
    form->openList(inDocuments("Desk/Desk.ovl")); // the writable set is current, as its Edit menu needs
    find->show();
    find->FindString->setEditText(QStringLiteral("cat"));
    find->ReplaceTextCB->setEditText(QStringLiteral("dog"));
    find->SearchExtent->setItemIndex(2);
    find->SetNewSearch();
    find->ReplaceAllBClick();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Replacements made: 1\r\nLeft unchanged: 2");
    EXPECT_EQ(form->model.setModified[slot], 0) << "the read-only set claims no change";

    messages.clear();
    form->close();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(bytesOf(path), bytes);
}

// Its settings are greyed, as a set that cannot be changed, in colours that stand out from their
// background as normal text must; looked at in lightdeck-read-only-set.png.
TEST_F(LightdeckReadOnlySets, ItsGreyedSettingsCanBeRead)
{
    openReadOnlySet();
    EXPECT_FALSE(form->TestName->isEnabled());
    EXPECT_FALSE(form->OptionTabs->isEnabled());
    const auto readable = [](const QWidget& widget, QPalette::ColorRole text, QPalette::ColorRole background) {
        const QPalette palette = widget.palette();
        return readabletext::contrast(palette.color(QPalette::Disabled, text), palette.color(QPalette::Disabled, background));
    };
    EXPECT_GE(readable(*form->TestName, QPalette::Text, QPalette::Base), readabletext::leastContrast);
    EXPECT_GE(readable(*form->OptionTabs, QPalette::WindowText, QPalette::Window), readabletext::leastContrast);
    for (QCheckBox* box : form->OptionTabs->findChildren<QCheckBox*>())
        EXPECT_GE(readable(*box, QPalette::WindowText, QPalette::Window), readabletext::leastContrast)
            << box->objectName().toStdString();
    EXPECT_GE(readable(*form->MasterStyle, QPalette::ButtonText, QPalette::Button), readabletext::leastContrast);
    QApplication::processEvents();
    const QImage shot = form->grab().toImage();
    EXPECT_TRUE(keepPicture(shot, "lightdeck-read-only-set.png"));
    // As drawn: the darkest pixel of a greyed label against the background it stands on.
    for (const char* name : {"ShowFeedback", "isSurvey"}) {
        const auto* box = form->findChild<QCheckBox*>(name);
        const QRect label = QRect(box->mapTo(form.get(), QPoint(0, 0)), box->size()).adjusted(20, 0, 0, 0);
        const QColor background = shot.pixelColor(label.topRight() + QPoint(-1, 1));
        QColor darkest = background;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                if (shot.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = shot.pixelColor(x, y);
        EXPECT_GE(readabletext::contrast(darkest, background), readabletext::leastContrast)
            << name << ": " << darkest.name().toStdString() << " on " << background.name().toStdString();
    }
}

} // namespace
