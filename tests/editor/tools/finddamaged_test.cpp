// Find, Replace and Replace All over page windows opened from damaged page files, under the
// sanitizers: cut texts, unclosed elements, numbers past any integer, names holding markers.
// Every search must run to its end message, and every page Replace All changed must save and read
// back, whatever the page window made of the file; a page with parts left out is saved under a new
// name, and its damaged file stays as it was.
#include "findfixture.h"

#include "page/damagedpagetexts.h"

#include "dialogcomponent.h"
#include "dragtargets.h"
#include "filebytes.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovpicture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <optional>

namespace {

// A page holding "cat" in every value the find window searches, a text of a feedback box among
// them.
std::string everyValuePage()
{
    marking::DragTargets targets;
    targets.names[0] = "cat box";
    targets.marks[0] = "1";
    targets.rects[0] = {10, 10, 60, 40};
    std::string settings = setTag(questionpage::newPageSettings, "ResultsText", "cat results");
    const std::pair<const char*, std::string> objects[] = {
        {"ovText", setTag(setTag(ovText::defaultProps("0", "cat and cat"), "id", "T1"), "textName", "cat title")},
        {"ovFeedback", setTag(setTag(ovFeedback::defaultProps(), "id", "FB1"), "FeedbackShow", "0")},
        {"ovText", setTag(setTag(ovText::defaultProps("FB1", "boxed cat"), "id", "T2"), "textName", "Boxed")},
        {"ovPicture", setTag(setTag(ovPicture::defaultProps("0"), "id", "P1"), "PictureName", "cat pic")},
        {"ovButton", setTag(setTag(setTag(ovButton::defaultProps(), "id", "B1"), "ButtonName", "cat button"),
                            "buttonResultsText", "cat")},
        {"ovField", setTag(setTag(setTag(ovField::defaultProps(), "id", "F1"), "FieldName", "cat field"), "fAnswers",
                           "<fa0>cat</fa0><ft0>1</ft0><fa120>cat</fa120><ft120>1</ft120>")},
        {"ovDrag", setTag(setTag(setTag(ovDrag::defaultProps(), "id", "D1"), "DragName", "cat drag"), "targets",
                          marking::writeTargets(targets))},
        {"ovMenu", setTag(setTag(setTag(ovMenu::defaultProps(), "id", "M1"), "MenuName", "cat menu"), "mItems",
                          "<mi0>cat</mi0><mt0>1</mt0>")},
    };
    std::string elements;
    for (const auto& [kind, props] : objects)
        elements += questionpage::element(kind, props);
    return questionpage::pageText(settings, elements);
}

class FindOnDamagedPages : public FindFixture {
protected:
    void TearDown() override
    {
        DialogComponent::setExecuteHook({});
        FindFixture::TearDown();
    }

    void closeAllPages()
    {
        for (QMdiSubWindow* window : form->resource.ClientArea->subWindowList())
            delete window;
    }

    // Runs check with a page window opened from each damaged page, the sound page first.
    void forEachDamagedPage(const std::function<void(const damagedpages::Damage&)>& check)
    {
        std::vector<damagedpages::Damage> pages = damagedpages::damagedTexts(everyValuePage());
        pages.insert(pages.begin(), {"sound", everyValuePage()});
        for (const damagedpages::Damage& damage : pages) {
            SCOPED_TRACE(damage.shows);
            closeAllPages();
            ASSERT_TRUE(saveOvFile(damage.text, path));
            form->openPageFile(path, false);
            check(damage);
        }
    }

    const std::string path = pagePath("Damaged.ovq");
};

TEST_F(FindOnDamagedPages, FindAndReplaceRunToTheirEnd)
{
    forEachDamagedPage([this](const damagedpages::Damage& damage) {
        boxes.shown.clear();
        search("cat", 4, 0);
        // Every other step replaces: each occurrence is met at most twice.
        int step = 0;
        for (; step < 200 && boxes.shown.empty(); ++step) {
            find->ReplaceTextCB->setCurrentText(step % 2 ? "dog" : "");
            step % 2 ? find->ReplaceButton->click() : find->findNext();
        }
        EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")});
        if (damage.shows == "sound") {
            EXPECT_GT(step, 10) << "the sound page holds an occurrence in every searched value";
        }
    });
}

// Replace All on the same pages, then the save: each page it changed is written and reads back
// with every replacement in it, so a second Replace All finds nothing.
TEST_F(FindOnDamagedPages, ReplaceAllSavesPagesThatReadBack)
{
    boxes.answer = MessageBoxes::resultYes;
    // The name the author gives a page whose file had parts that could not be read.
    const std::string mended = pagePath("Mended.ovq");
    DialogComponent::setExecuteHook([&mended](DialogComponent& dialog) {
        dialog.fileName = QString::fromStdString(mended);
        return true;
    });
    int savedAnew = 0;
    forEachDamagedPage([this, &mended, &savedAnew](const damagedpages::Damage& damage) {
        TMDIChild* page = form->pageWindows().activePage();
        const std::string count = replaceAll("cat", "dog", 4, 0);
        ASSERT_FALSE(count.empty());
        if (damage.shows == "sound") {
            EXPECT_EQ(count, "15") << "every occurrence of the sound page";
        }
        if (count == "0" || !page)
            return;
        const std::optional<std::string> opened = filebytes::read(path);
        ASSERT_TRUE(page->pageFile().SaveQuestion());
        const std::string saved = page->document().filePath;
        if (saved == mended) {
            ++savedAnew;
            EXPECT_EQ(filebytes::read(path), opened) << "the damaged file is not written over";
        } else {
            EXPECT_EQ(saved, path);
        }
        closeAllPages();
        form->openPageFile(saved, false);
        EXPECT_EQ(replaceAll("cat", "dog", 4, 0), "0");
    });
    EXPECT_GT(savedAnew, 0) << "some page was cut inside an object";
}

} // namespace
