// The targets pop-up of the editor's real page window: a right press on a drag item or a field
// carries its answer list, and the pop-up copies it onto other objects of the kind or, for drag
// items, makes a picture of the item.
#include "filebytes.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "picture.h"
#include "picturefiles.h"
#include "realpagetest.h"
#include "steppedclock.h"
#include "tagtext.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

class RealPageTargets : public RealPageTest {
protected:
    // A new object of the kind (its tags start with prefix) named name at (left, top) with list.
    template <class Kind>
    Kind* made(KindIndex kind, const std::string& prefix, const std::string& name, int left, int top,
               const std::string& listTag, const std::string& list)
    {
        auto* object = dynamic_cast<Kind*>(page->createNewObject(kind));
        EXPECT_NE(object, nullptr);
        object->props = setTag(object->props, prefix + "Name", name);
        object->props = setTag(object->props, prefix + "Left", std::to_string(left));
        object->props = setTag(object->props, prefix + "Top", std::to_string(top));
        object->props = setTag(object->props, listTag, list);
        return object;
    }

    ovDrag* item(const std::string& name, int top, const std::string& targets)
    {
        return made<ovDrag>(KindIndex::drag, "Drag", name, 10, top, "targets", targets);
    }

    void rightPress(QWidget* frame)
    {
        page->refreshPageView();
        clock.elapsed += 1000; // apart from the last press: no double press
        QTest::mousePress(frame, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(frame, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    }

    // The entries before the edit commands every pop-up ends with (a separator, then Cut).
    std::vector<QString> entries() const
    {
        std::vector<QString> captions;
        const QList<QAction*> items = page->popUps().TargetsButtonMenu->actions();
        for (qsizetype n = 0; n < items.size() && !(n + 1 < items.size() && items[n + 1] == page->Cut); ++n)
            captions.push_back(items[n]->isSeparator() ? QStringLiteral("--") : items[n]->text());
        return captions;
    }

    // The pop-up's entry with this caption chosen, as a click on it would.
    void choose(const QString& caption)
    {
        for (QAction* action : page->popUps().TargetsButtonMenu->actions())
            if (action->text() == caption) {
                page->popUps().TargetsButtonMenu->hide();
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << caption.toStdString();
    }

    std::string newestCaption() const
    {
        return page->document().rows.row(page->document().rows.rowOf(page->document().numbers.current())).caption;
    }

    SteppedClock clock;
};

const std::string paris = " 0,Paris,1,200,200,100,100;1,Rome,0,320,200,100,100;";

// A right press lists every named item of the page; choosing one copies the targets onto it in one
// undo step, and undo takes them back. Copying to every item reaches the others too.
TEST_F(RealPageTargets, ADragItemsTargetsAreCopiedToAnotherItem)
{
    ovDrag* source = item("Source", 10, paris);
    ovDrag* fish = item("Fish", 60, " 0,Old,1,0,0,10,10;");
    ovDrag* hidden = item("-empty45646-", 110, " 0,Hid,1,0,300,10,10;");
    rightPress(source->frame);
    EXPECT_TRUE(page->popUps().TargetsButtonMenu->isVisible()) << "the pop-up opens at the pointer";
    EXPECT_EQ(entries(), (std::vector<QString>{"text 463 Source", "text 463 Fish", "text 463 text 338", "--", "text 500"}))
        << "an item without a shown name is not offered";
    EXPECT_EQ(page->popUps().carriedTargets(), paris);

    const std::int32_t before = page->document().numbers.current();
    choose("text 463 Fish");
    EXPECT_EQ(getTag(fish->props, "targets"), paris);
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    EXPECT_EQ(newestCaption(), "text 118");
    EXPECT_TRUE(fish->selected);
    EXPECT_FALSE(source->selected) << "the item copied onto is the only selection";
    EXPECT_EQ(page->selection().currentObject(), fish);
    EXPECT_EQ(page->popUps().carriedTargets(), "");
    page->UndoClick();
    EXPECT_EQ(getTag(fish->props, "targets"), " 0,Old,1,0,0,10,10;");

    rightPress(source->frame);
    choose("text 463 text 338");
    EXPECT_EQ(getTag(fish->props, "targets"), paris);
    EXPECT_EQ(getTag(hidden->props, "targets"), paris);
    EXPECT_TRUE(hidden->selected) << "each item selected in turn: the last of the table stays";
    EXPECT_FALSE(fish->selected);
    page->UndoClick();
    EXPECT_EQ(getTag(fish->props, "targets"), " 0,Old,1,0,0,10,10;");
    EXPECT_EQ(getTag(hidden->props, "targets"), " 0,Hid,1,0,300,10,10;");
}

// With nothing carried the pop-up says so and its entry changes nothing.
TEST_F(RealPageTargets, NothingCarriedShowsOneEntry)
{
    auto* field = made<ovField>(KindIndex::field, "Field", "Empty", 10, 10, "fAnswers", "");
    field->props = removeTag(field->props, "fAnswers");
    rightPress(field->frame);
    EXPECT_EQ(entries(), std::vector<QString>{"text 458"});
    const std::int32_t before = page->document().numbers.current();
    choose("text 458");
    EXPECT_EQ(page->document().numbers.current(), before);
}

// "Make picture" writes the item's look beside the page as a GIF; the item is a picture item then.
TEST_F(RealPageTargets, MakePictureTurnsTheItemIntoAPictureItem)
{
    PictureFiles files;
    ovDrag* source = item("Paris", 10, paris);
    page->document().filePath = files.path("q1.ovq");
    rightPress(source->frame);
    choose("text 500");
    const std::string written = files.path("q1_Paris_.gif");
    EXPECT_EQ(getTag(source->props, "dragFilePathAbs"), written);
    const auto bytes = filebytes::read(written);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(picture::decode(*bytes).status, picture::Status::Ok);
    EXPECT_EQ(source->itemButton(), nullptr);
    EXPECT_NE(source->itemImage(), nullptr);
    EXPECT_EQ(page->popUps().carriedTargets(), "");
}

// A field's answers go to another field in one undo step; fields have no command entry.
TEST_F(RealPageTargets, AFieldsAnswersAreCopiedToAnotherField)
{
    const std::string answers = "<ft0>1</ft0> <fa0>Rome</fa0> ";
    auto* capital = made<ovField>(KindIndex::field, "Field", "Capital", 10, 10, "fAnswers", answers);
    auto* other = made<ovField>(KindIndex::field, "Field", "Other", 10, 60, "fAnswers", "<ft0>1</ft0> <fa0>Oslo</fa0> ");
    rightPress(capital->frame);
    EXPECT_EQ(entries(), (std::vector<QString>{"text 50 Capital", "text 50 Other", "text 50 text 340"}));

    const std::int32_t before = page->document().numbers.current();
    choose("text 50 Other");
    EXPECT_EQ(getTag(other->props, "fAnswers"), answers);
    EXPECT_EQ(other->answers.texts[0], "Rome") << "the working copy follows";
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    EXPECT_EQ(newestCaption(), "text 154");
    EXPECT_EQ(page->selection().currentObject(), other);
    page->UndoClick();
    EXPECT_EQ(getTag(other->props, "fAnswers"), "<ft0>1</ft0> <fa0>Oslo</fa0> ");
}

// A menu's items go to another menu; the sort entry sorts the selected menu in one undo step.
TEST_F(RealPageTargets, AMenusItemsAreCopiedAndSorted)
{
    const std::string items = "<mt0>0</mt0> <mi0>Red</mi0> <mt1>1</mt1> <mi1>Blue</mi1> ";
    auto* colours = made<ovMenu>(KindIndex::menu, "Menu", "Colours", 10, 10, "mItems", items);
    auto* other = made<ovMenu>(KindIndex::menu, "Menu", "Other", 10, 60, "mItems", "<mt0>1</mt0> <mi0>Oslo</mi0> ");
    rightPress(colours->frame);
    EXPECT_EQ(entries(), (std::vector<QString>{"text 55 Colours", "text 55 Other", "text 55 text 339", "--", "text 57"}));
    choose("text 55 Other");
    EXPECT_EQ(getTag(other->props, "mItems"), items);
    EXPECT_EQ(newestCaption(), "text 455");

    rightPress(colours->frame);
    const std::int32_t before = page->document().numbers.current();
    choose("text 57");
    EXPECT_EQ(getTag(getTag(colours->props, "mItems"), "mi0"), "Blue");
    EXPECT_EQ(getTag(getTag(other->props, "mItems"), "mi0"), "Red") << "only the selected menu is sorted";
    EXPECT_EQ(page->document().numbers.current(), before + 1);
}

} // namespace
