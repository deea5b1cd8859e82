// Copy, cut, paste, duplicate and select all on real page windows: groups completed under a new
// id, the snap offset of a duplicate, pasting into a feedback box and a box with its members, the
// kinds' limits, the shared object clipboard, damaged clipboard texts, pictures from the system
// clipboard, and where the commands go when something other than the objects has the attention.
#include "realpagetest.h"

#include "filebytes.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovpicture.h"
#include "ovtext.h"
#include "pagestate.h"
#include "picture.h"
#include "qimageconversion.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QVBoxLayout>

#include <set>

namespace {

class ObjectClipboard : public RealPageTest {
protected:
    void SetUp() override
    {
        RealPageTest::SetUp();
        QApplication::clipboard()->clear();
    }

    ovObject* slot(KindIndex kind, int n) { return page->table(kind)[static_cast<std::size_t>(n)].get(); }

    // A new shape at (left, top), not selected.
    ovObject* shapeAt(int left, int top)
    {
        ovObject* shape = page->createNewObject(KindIndex::shape);
        shape->props = setTag(shape->props, "ShapeLeft", std::to_string(left));
        shape->props = setTag(shape->props, "ShapeTop", std::to_string(top));
        page->selection().deselectAll();
        return shape;
    }

    void selectOnly(std::initializer_list<ovObject*> chosen)
    {
        page->selection().deselectAll();
        for (ovObject* object : chosen)
            object->SetSelected(true);
    }

    // The existing objects of kind, in slot order.
    std::vector<ovObject*> existing(KindIndex kind)
    {
        std::vector<ovObject*> found;
        for (auto& object : page->table(kind))
            if (object && object->history.exists)
                found.push_back(object.get());
        return found;
    }

    std::vector<ovObject*> selected()
    {
        std::vector<ovObject*> found;
        page->forEachObject([&found](ovObject& object) {
            if (object.selected)
                found.push_back(&object);
        });
        return found;
    }

    std::string newestCaption() const
    {
        return page->document().rows.row(page->document().rows.rowOf(page->document().numbers.current())).caption;
    }

    static std::string id(const ovObject* object) { return getTag(object->props, "id"); }
};

// Copying one member copies the whole group, and the copies form a group of their own that both
// pastes share. An ungrouped object ahead of the member (its groupID element left empty by
// ungrouping) must not end the search for groups.
TEST_F(ObjectClipboard, AGroupIsCopiedWholeUnderOneNewId)
{
    struct Row {
        const char* name;
        bool ungroupedAhead;
    };
    for (const Row& row : {Row{"one member", false}, Row{"an ungrouped object ahead", true}}) {
        SCOPED_TRACE(row.name);
        page = std::make_unique<TMDIChild>(pageHost);
        mainWindow.activePage = &page->page();
        ovObject* loner = shapeAt(0, 0);
        selectOnly({loner});
        page->GroupMC->trigger();
        page->UngroupMC->trigger();
        ASSERT_NE(loner->props.find("<groupID></groupID>"), std::string::npos);
        ovObject* a = shapeAt(100, 100);
        ovObject* b = shapeAt(200, 100);
        selectOnly({a, b});
        page->GroupMC->trigger();
        const std::string group = a->groupID;

        if (row.ungroupedAhead)
            selectOnly({loner, b});
        else
            selectOnly({b});
        page->CopyClick();
        const std::size_t copied = row.ungroupedAhead ? 3 : 2;
        page->selection().deselectAll();
        page->pasteIntoPage();
        page->pasteIntoPage();

        std::vector<ovObject*> shapes = existing(KindIndex::shape);
        ASSERT_EQ(shapes.size(), 3 + 2 * copied);
        std::set<std::string> pastedGroups;
        int grouped = 0;
        for (std::size_t n = 3; n < shapes.size(); ++n)
            if (!shapes[n]->groupID.empty()) {
                pastedGroups.insert(shapes[n]->groupID);
                ++grouped;
            }
        EXPECT_EQ(grouped, 4) << "both members in each paste";
        ASSERT_EQ(pastedGroups.size(), 1u) << "one new id, renewed once when copying";
        EXPECT_NE(*pastedGroups.begin(), group);
        EXPECT_EQ(pastedGroups.begin()->rfind("gp", 0), 0u);
        EXPECT_EQ(a->groupID, group) << "the source group keeps its id";
    }
}

// A duplicate lies one snap step right and below its source, selected alone, with a new id; the
// object clipboard is not touched.
TEST_F(ObjectClipboard, DuplicateLiesOneSnapStepAside)
{
    ovObject* source = shapeAt(100, 100);
    pageHost.copiedObjects = "kept";
    selectOnly({source});
    const std::int32_t before = page->document().numbers.current();
    page->Duplicate->trigger();

    EXPECT_EQ(page->document().numbers.current(), before + 1);
    EXPECT_EQ(newestCaption(), "text 34");
    ASSERT_EQ(existing(KindIndex::shape).size(), 2u);
    ovObject* copy = slot(KindIndex::shape, 1);
    EXPECT_EQ(getTag(copy->props, "ShapeLeft"), "130");
    EXPECT_EQ(getTag(copy->props, "ShapeTop"), "130");
    EXPECT_NE(id(copy), id(source));
    EXPECT_EQ(selected(), std::vector<ovObject*>{copy});
    EXPECT_EQ(pageHost.copiedObjects, "kept");

    page->UndoClick();
    EXPECT_FALSE(copy->history.exists) << "the duplicate is one undo step";
}

// With a shown feedback box selected, pasted texts and shapes go into it: a position beyond the
// box becomes 10, one inside stays (moved aside from its twin).
TEST_F(ObjectClipboard, PastingIntoASelectedBoxKeepsObjectsInside)
{
    ovObject* far = page->createNewObject(KindIndex::text);
    far->props = setTag(setTag(far->props, "textLeft", "500"), "textTop", "400");
    ovObject* near = shapeAt(20, 30);
    selectOnly({far, near});
    page->CopyClick();

    auto* box = dynamic_cast<ovFeedback*>(page->createNewObject(KindIndex::feedback));
    ASSERT_NE(box, nullptr);
    selectOnly({box});
    page->pasteIntoPage();

    ovObject* text = slot(KindIndex::text, 1);
    ovObject* shape = slot(KindIndex::shape, 1);
    ASSERT_TRUE(text && shape);
    EXPECT_EQ(getTag(text->props, "feedback"), id(box));
    EXPECT_EQ(getTag(shape->props, "feedback"), id(box));
    EXPECT_EQ(getTag(text->props, "textLeft"), "10");
    EXPECT_EQ(getTag(text->props, "textTop"), "10");
    EXPECT_EQ(getTag(shape->props, "ShapeLeft"), "50");
    EXPECT_EQ(getTag(shape->props, "ShapeTop"), "60");
    ASSERT_TRUE(text->frame);
    EXPECT_TRUE(box->boxPanel()->isAncestorOf(text->frame)) << "built in the box's panel";
}

// Members pasted without their box land on the page; a box pasted with its members takes them
// along under its new id.
TEST_F(ObjectClipboard, BoxMembersFollowTheirBoxOnlyWhenItComesAlong)
{
    auto* box = dynamic_cast<ovFeedback*>(page->createNewObject(KindIndex::feedback));
    ovObject* first = page->createNewObject(KindIndex::text);
    selectOnly({box});
    ovObject* second = page->createNewObject(KindIndex::shape);
    ASSERT_EQ(getTag(first->props, "feedback"), id(box));
    ASSERT_EQ(getTag(second->props, "feedback"), id(box));

    selectOnly({first});
    page->CopyClick();
    page->selection().deselectAll();
    page->pasteIntoPage();
    EXPECT_EQ(getTag(slot(KindIndex::text, 1)->props, "feedback"), "0");

    // Selecting a member selects its box alone, so the three are copied as a selection would give.
    pageHost.copiedObjects = first->SaveToText() + second->SaveToText() + box->SaveToText();
    page->selection().deselectAll();
    page->pasteIntoPage();
    ovObject* newBox = slot(KindIndex::feedback, 1);
    ASSERT_NE(newBox, nullptr);
    EXPECT_NE(id(newBox), id(box));
    EXPECT_EQ(getTag(slot(KindIndex::text, 2)->props, "feedback"), id(newBox));
    EXPECT_EQ(getTag(slot(KindIndex::shape, 1)->props, "feedback"), id(newBox));
    EXPECT_EQ(getTag(first->props, "feedback"), id(box)) << "the source members stay where they were";
}

// A kind takes at most as many blocks as its table holds, and the rest are dropped silently.
TEST_F(ObjectClipboard, OneHundredAndTwentyTextsGiveOneHundred)
{
    ovObject* text = page->createNewObject(KindIndex::text);
    std::string blocks;
    for (int n = 0; n < 120; ++n)
        blocks += text->SaveToText();
    pageHost.copiedObjects = blocks;
    TMDIChild empty(pageHost);
    empty.pasteIntoPage();
    int made = 0;
    for (auto& pasted : empty.table(KindIndex::text))
        made += pasted && pasted->history.exists ? 1 : 0;
    EXPECT_EQ(made, 100);
    EXPECT_TRUE(pageHost.messages.empty());
}

// Cut with nothing selected leaves its empty undo step and changes nothing else.
TEST_F(ObjectClipboard, CutWithNothingSelectedAddsOneRow)
{
    ovObject* shape = shapeAt(10, 10);
    pageHost.copiedObjects = "kept";
    const std::int32_t before = page->document().numbers.current();
    page->CutClick();
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    EXPECT_EQ(newestCaption(), "text 33");
    EXPECT_TRUE(shape->history.exists);
    EXPECT_EQ(pageHost.copiedObjects, "kept");

    selectOnly({shape});
    page->Cut->trigger();
    EXPECT_FALSE(shape->history.exists);
    EXPECT_NE(pageHost.copiedObjects.find("<ovShape>"), std::string::npos);
}

// The object clipboard belongs to the main window: objects copied in one page paste into another.
TEST_F(ObjectClipboard, ObjectsCopiedInOnePagePasteIntoAnother)
{
    ovObject* field = page->createNewObject(KindIndex::field);
    field->props = setTag(field->props, "FieldName", "Capital");
    selectOnly({field});
    page->CopyClick();

    TMDIChild other(pageHost);
    other.pasteIntoPage();
    ovObject* pasted = other.table(KindIndex::field)[0].get();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(getTag(pasted->props, "FieldName"), "Capital");
    EXPECT_TRUE(pasted->selected);
    EXPECT_NE(id(pasted), id(field));
}

// A clipboard text cut short or mangled anywhere pastes what survives without a crash (the
// sanitizers watch the readers).
TEST_F(ObjectClipboard, DamagedClipboardTextsPasteWithoutACrash)
{
    page->createNewObject(KindIndex::text);
    page->createNewObject(KindIndex::field);
    page->createNewObject(KindIndex::button);
    page->createNewObject(KindIndex::drag);
    page->createNewObject(KindIndex::menu);
    page->SelectAllClick();
    const std::string whole = page->buildSelectionText();
    ASSERT_GT(whole.size(), 200u);
    std::vector<std::string> damaged;
    for (std::size_t cut = 1; cut < whole.size(); cut += whole.size() / 13)
        damaged.push_back(whole.substr(0, cut));
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"</", "<"}, {">", ""}, {"<ov", "<"}, {"0", "-99999999999"}, {"</ovText>", ""}, {"\r\n", ""}})
        damaged.push_back(replaceAll(whole, from, to));
    for (const std::string& text : damaged) {
        TMDIChild target(pageHost);
        pageHost.copiedObjects = text;
        target.pasteIntoPage();
        target.DuplicateClick();
    }
}

// The system clipboard is read for a picture only: text put there after an object copy does not
// stop the objects from being pasted.
TEST_F(ObjectClipboard, TextOnTheSystemClipboardLeavesTheObjectsToPaste)
{
    ovObject* shape = shapeAt(10, 10);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    selectOnly({shape});
    page->CopyClick();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "an object copy empties it";
    QApplication::clipboard()->setText(QStringLiteral("from another program"));
    page->pasteIntoPage();
    EXPECT_EQ(existing(KindIndex::shape).size(), 2u);
    EXPECT_EQ(existing(KindIndex::picture).size(), 0u);
}

class ClipboardPicture : public ObjectClipboard {
protected:
    void SetUp() override
    {
        ObjectClipboard::SetUp();
        page->document().filePath = folder.filePath("Q1.ovq").toStdString();
        image.fill(Qt::darkCyan);
        QApplication::clipboard()->setImage(image);
    }

    // The picture the paste made and the file it names.
    std::pair<ovObject*, std::string> pasted()
    {
        const std::int32_t before = page->document().numbers.current();
        page->pasteIntoPage();
        EXPECT_EQ(page->document().numbers.current(), before + 1) << "the new picture's own step";
        EXPECT_EQ(newestCaption(), "text 10");
        std::vector<ovObject*> pictures = existing(KindIndex::picture);
        if (pictures.empty())
            return {nullptr, ""};
        return {pictures.back(), getTag(pictures.back()->props, "picFilePathAbs")};
    }

    std::string beside(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }

    QTemporaryDir folder;
    QImage image{40, 30, QImage::Format_RGB32};
};

// A picture put on the system clipboard becomes a picture object whose JPEG (quality 50) lies
// beside the page under the page's and the picture's names.
TEST_F(ClipboardPicture, APictureIsWrittenBesideThePage)
{
    const auto [picture, file] = pasted();
    ASSERT_NE(picture, nullptr);
    const std::string name = getTag(picture->props, "PictureName");
    EXPECT_EQ(file, beside("Q1 ") + name + ".jpg");
    EXPECT_EQ(getTag(picture->props, "picFilePathRel"), "Q1 " + name + ".jpg");
    const auto bytes = filebytes::read(file);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, picture::encodeJpeg(picture::fromQImage(image), 50).bytes);
    EXPECT_EQ(QImage(QString::fromStdString(file)).size(), image.size()) << "Qt opens it";
}

// A file of that name (an earlier picture's) is left as it is; the new picture takes a free name.
TEST_F(ClipboardPicture, AnExistingFileIsNeverReplaced)
{
    const std::string taken = beside("Q1 text 195 1.jpg");
    ASSERT_TRUE(filebytes::write(taken, "earlier picture").ok);
    const auto [picture, file] = pasted();
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(getTag(picture->props, "PictureName"), "text 195 1");
    EXPECT_EQ(*filebytes::read(taken), "earlier picture");
    EXPECT_EQ(file, beside("Q1 text 195 1 2.jpg"));
    EXPECT_TRUE(filebytes::read(file));
}

// A picture name can only name a file in the page's folder.
TEST_F(ClipboardPicture, APictureNameCannotLeaveThePagesFolder)
{
    // A new picture is named by a language text, which comes from outside too.
    mainWindow.otherTexts[195] = "../x";
    const auto [picture, file] = pasted();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(QFileInfo(QString::fromStdString(file)).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("../x 1.jpg")));
}

// --- Where the commands go ---

// While the pasteboard window is active its memo takes the command and the page is left alone.
TEST_F(ObjectClipboard, ThePasteboardWindowTakesTheCommandWhenActive)
{
    QWidget pasteboard;
    auto* memo = new QPlainTextEdit(QStringLiteral("list line"), &pasteboard);
    memo->setObjectName(QStringLiteral("PasteBoard"));
    pageHost.pasteboard = &pasteboard;
    pasteboard.show();
    QApplication::setActiveWindow(&pasteboard);
    ASSERT_TRUE(pasteboard.isActiveWindow());

    ovObject* shape = shapeAt(10, 10);
    selectOnly({shape});
    page->SelectAllClick();
    page->CutClick();
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("list line"));
    EXPECT_TRUE(shape->history.exists);
    EXPECT_EQ(pageHost.copiedObjects, "");
    const std::int32_t before = page->document().numbers.current();
    page->pasteIntoPage();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("list line"));
    EXPECT_EQ(page->document().numbers.current(), before);
}

// In the text list a focused box takes the command; in the preview a read-only answer box takes a
// paste and is read-only again afterwards.
TEST_F(ObjectClipboard, TextListAndPreviewBoxesTakeTheCommand)
{
    QApplication::setActiveWindow(page.get());
    page->switchToState(pagestate::textList);
    auto* listMemo = new QTextEdit(page->TextPanel());
    listMemo->setPlainText(QStringLiteral("typed"));
    listMemo->show();
    listMemo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), listMemo);
    listMemo->selectAll();
    page->CopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("typed"));

    page->switchToState(pagestate::preview);
    auto* answer = new QLineEdit(page->pageCanvas);
    answer->setReadOnly(true);
    answer->show();
    answer->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), answer);
    const std::int32_t before = page->document().numbers.current();
    page->pasteIntoPage();
    EXPECT_EQ(answer->text(), QStringLiteral("typed"));
    EXPECT_TRUE(answer->isReadOnly());
    EXPECT_EQ(page->document().numbers.current(), before) << "no objects pasted";
}

// While a text is edited in place (it is the selection then) only its editor acts, and Duplicate
// does nothing.
TEST_F(ObjectClipboard, ATextEditedInPlaceTakesTheCommands)
{
    auto* text = dynamic_cast<ovText*>(page->createNewObject(KindIndex::text));
    text->props = setTag(text->props, "ovString", "alpha");
    page->refreshPageView();
    text->StartInPlaceEdit();
    ASSERT_EQ(text->EditState(), 2);
    pageHost.copiedObjects = "kept";
    const std::int32_t before = page->document().numbers.current();
    page->SelectAllClick();
    page->CopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("alpha"));
    page->DuplicateClick();
    page->CutClick();
    EXPECT_EQ(page->document().numbers.current(), before);
    EXPECT_EQ(pageHost.copiedObjects, "kept");
    EXPECT_EQ(existing(KindIndex::text).size(), 1u);
}

// Select all takes every object but the members of feedback boxes.
TEST_F(ObjectClipboard, SelectAllLeavesBoxMembersOut)
{
    ovObject* field = page->createNewObject(KindIndex::field);
    ovObject* box = page->createNewObject(KindIndex::feedback);
    ovObject* member = page->createNewObject(KindIndex::text);
    page->selection().deselectAll();
    ovObject* text = page->createNewObject(KindIndex::text);
    page->selection().deselectAll();
    page->SelectAll->trigger();
    EXPECT_TRUE(field->selected && box->selected && text->selected);
    EXPECT_FALSE(member->selected);
    EXPECT_TRUE(page->Copy->isEnabled());
}

} // namespace
