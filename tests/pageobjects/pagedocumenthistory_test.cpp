// A page's history kept by the page document without any window: a page read, edited in steps,
// undone, redone and saved gives at each step the bytes it had there. Every edit was only ever
// undone through the page window's objects, so a page could not be edited and saved without one.
#include "pagedocument.h"

#include "documentroundtrip.h"
#include "pagedocumentfile.h"
#include "questionpage.h"
#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

std::string historyId(std::string_view prefix)
{
    static int made = 0;
    return std::string(prefix) + "step" + std::to_string(++made);
}

// The bytes a save of the document writes, leaving the document as it is.
std::string savedBytes(PageDocument document)
{
    pagedocumentfile::prepareForSave(document, testDigest);
    return pagedocumentfile::write(document);
}

// A page of a shape and a text, read as the editor reads it.
PageDocument readPage()
{
    const std::string settings = setTag(questionpage::newPageSettings, "ResultsText", "first");
    const std::string elements =
        questionpage::element("ovShape", "<ShapeLeft>10</ShapeLeft><ShapeTop>20</ShapeTop><ShapeWidth>30</ShapeWidth><ShapeColor>clRed</ShapeColor><id>S1</id>")
        + questionpage::element("ovText", "<textLeft>5</textLeft><textTop>6</textTop><textName>Title</textName><ovString>Hello</ovString><id>T1</id>");
    pagedocumentfile::Read read = pagedocumentfile::read(questionpage::pageText(settings, elements), historyId);
    EXPECT_EQ(read.status, pagedocumentfile::Status::Ok);
    read.document.filePath = "/pages/History.ovq";
    read.document.markSaved();
    return std::move(read.document);
}

DocumentObject& objectOf(PageDocument& document, std::string_view element)
{
    return *std::ranges::find(document.objects, element, &DocumentObject::element);
}

void setObjectTag(PageDocument& document, std::string_view element, const char* tag, const std::string& value)
{
    DocumentObject& object = objectOf(document, element);
    object.props = setTag(object.props, tag, value);
}

TEST(PageDocumentHistory, APageEditedUndoneAndRedoneSavesTheBytesOfEachStep)
{
    PageDocument document = readPage();
    const std::string opened = savedBytes(document);

    // One step changing two objects and the settings together.
    ASSERT_TRUE(document.step([](PageDocument& page) {
        setObjectTag(page, "ovShape", "ShapeColor", "clBlue");
        setObjectTag(page, "ovText", "ovString", "Hello again");
        page.settings = setTag(page.settings, "ResultsText", "second");
    }));
    const std::string first = savedBytes(document);
    ASSERT_NE(first, opened);
    EXPECT_TRUE(document.modified());

    EXPECT_FALSE(document.step([](PageDocument&) {})) << "no step for no change";
    ASSERT_TRUE(document.step([](PageDocument& page) { setObjectTag(page, "ovShape", "ShapeLeft", "99"); }));
    const std::string second = savedBytes(document);

    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), first);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), opened) << "every part of the first step comes back at once";
    EXPECT_FALSE(document.modified()) << "back at the step it was saved at";
    EXPECT_FALSE(document.undo()) << "nothing before the page was opened";

    ASSERT_TRUE(document.redo());
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(savedBytes(document), second);
    EXPECT_FALSE(document.redo());

    // The page saved, then read again, holds the last step.
    pagedocumentfile::prepareForSave(document, testDigest);
    const std::string written = pagedocumentfile::write(document);
    document.markSaved();
    const pagedocumentfile::Read again = pagedocumentfile::read(written, historyId);
    ASSERT_EQ(again.status, pagedocumentfile::Status::Ok);
    EXPECT_EQ(getTag(again.document.settings, "ResultsText"), "second");
    EXPECT_FALSE(document.modified());
}

// A new step after an undo drops the steps undone: redo cannot bring back a text the new step
// never saw, and undo from the new step comes back to the step it left.
TEST(PageDocumentHistory, ANewStepAfterUndoDropsTheUndoneSteps)
{
    PageDocument document = readPage();
    const std::string opened = savedBytes(document);
    ASSERT_TRUE(document.step([](PageDocument& page) { setObjectTag(page, "ovShape", "ShapeColor", "clBlue"); }));
    ASSERT_TRUE(document.undo());
    ASSERT_TRUE(document.step([](PageDocument& page) { setObjectTag(page, "ovText", "ovString", "Other"); }));
    const std::string other = savedBytes(document);

    EXPECT_FALSE(document.redo());
    EXPECT_EQ(getTag(objectOf(document, "ovShape").props, "ShapeColor"), "clRed");
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), opened);
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(savedBytes(document), other);
}

// Saved, undone, edited again: the new step took the number the saved step had, so the page
// counted as saved and closed without asking, and the edit was lost. It stays modified until it
// is saved, wherever undo and redo take it.
TEST(PageDocumentHistory, AnEditAfterUndoingPastTheSaveKeepsThePageModified)
{
    PageDocument document = readPage();
    const std::string opened = savedBytes(document);
    ASSERT_TRUE(document.step([](PageDocument& page) { setObjectTag(page, "ovShape", "ShapeColor", "clBlue"); }));
    const std::string saved = savedBytes(document);
    document.markSaved();
    ASSERT_TRUE(document.undo());
    ASSERT_TRUE(document.step([](PageDocument& page) { setObjectTag(page, "ovText", "ovString", "Other"); }));

    EXPECT_TRUE(document.modified()) << "an edit the file does not hold";
    EXPECT_NE(savedBytes(document), saved);
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), opened);
    EXPECT_TRUE(document.modified()) << "the page as opened is not the page saved";
    ASSERT_TRUE(document.redo());
    EXPECT_TRUE(document.modified());

    document.markSaved();
    EXPECT_FALSE(document.modified());
    ASSERT_TRUE(document.undo());
    ASSERT_TRUE(document.redo());
    EXPECT_FALSE(document.modified()) << "back at the step of the new save";
}

// Whether a page has changes to save is what a save would write against what the last one wrote,
// whatever steps lie between. Actions: '+' colours the shape anew, '0' gives it back the colour it
// was opened with (the tag moves to the front of its text), '<' undoes, '>' redoes, 's' saves.
// After each the page is modified ('m') or not ('.'). The page counted steps, and an undo past the
// save that a new step cut off had to be remembered apart.
TEST(PageDocumentHistory, APageIsModifiedExactlyWhenItsTextIsNotTheTextSaved)
{
    struct Row {
        const char* name;
        const char* actions;
        const char* modified;
    };
    const Row rows[] = {
        {"a new step after undoing past the save", "+s<+<>", "m.mmmm"},
        {"two undos past the save, then a new step", "++s<<+>", "mm.mmmm"},
        {"a new step from the saved step keeps it", "+s<>+<", "m.m.m."},
        {"a save after the undo keeps what it saved", "++<s+<", "mmm.m."},
        {"saving again ends it", "+s<+s<>", "m.mm.m."},
        {"undos and redos with no new step come back to the save", "++s<<>>", "mm.mmm."},
        {"an edit undone after a save is no change", "+s0<", "m.m."},
    };
    for (const Row& row : rows) {
        PageDocument document = readPage();
        std::string shown;
        int made = 0;
        for (const char* action = row.actions; *action; ++action) {
            if (*action == '+' || *action == '0') {
                const std::string colour = *action == '0' ? "clRed" : "clColour" + std::to_string(++made);
                document.step([&](PageDocument& page) { setObjectTag(page, "ovShape", "ShapeColor", colour); });
            } else if (*action == '<') {
                document.undo();
            } else if (*action == '>') {
                document.redo();
            } else {
                document.markSaved();
            }
            shown += document.modified() ? 'm' : '.';
        }
        EXPECT_EQ(shown, row.modified) << row.name;
    }

    // The saved step falls below the undo reach: every step the page can still reach is modified.
    PageDocument document = readPage();
    for (int n = 0; n < HistoryNumbers::undoReach + 1; ++n)
        document.step([n](PageDocument& page) { setObjectTag(page, "ovShape", "ShapeLeft", std::to_string(n + 100)); });
    for (std::int32_t n = document.numbers.oldest(); n <= document.numbers.newest(); ++n) {
        document.goToStep(n);
        EXPECT_TRUE(document.modified()) << n;
    }
    document.markSaved();
    EXPECT_FALSE(document.modified());
}

// A change that no action start came before still opens a step of its own where the page moved
// or was saved since, and an object changed twice in one step keeps the text it had before it.
// Saving took a text typed in place into a step, and the typing after the save went into that
// same step: the page read as saved, closing asked nothing, and the text before the save was
// overwritten, so one undo went back past it.
TEST(PageDocumentHistory, AChangeAfterASaveOrAMoveOpensAStepOfItsOwn)
{
    PageDocument document = readPage();
    const std::string opened = savedBytes(document);
    DocumentObject& text = objectOf(document, "ovText");
    const auto type = [&](const char* typed) {
        document.openStepFor({.objects = {&text}, .settings = false}, "Typing");
        text.props = setTag(text.props, "ovString", typed);
    };

    type("Hello one");
    document.markSaved();
    const std::string saved = savedBytes(document);
    type("Hello one two");
    EXPECT_EQ(document.numbers.current(), 3) << "a step above the saved one";
    EXPECT_TRUE(document.modified());
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), saved);
    EXPECT_FALSE(document.modified());
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), opened) << "the text before the save";

    // After the undo, a change opens the step above the page's, with nothing lost below it.
    type("Other");
    EXPECT_EQ(document.numbers.current(), 2);
    type("Other again");
    EXPECT_EQ(document.numbers.current(), 2) << "changed twice in one action: one step";
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), opened) << "the text before the step, not the one between";
}

// Objects made and deleted in steps come and go with undo and redo, and a save writes only the
// objects that exist at the page's step; an object made in a step that a new step leaves out of
// reach is freed, and whoever shows it is told first.
TEST(PageDocumentHistory, ObjectsMadeAndDeletedInStepsComeAndGoWithUndoAndRedo)
{
    PageDocument document = readPage();
    const std::string opened = savedBytes(document);

    DocumentObject& made = document.addObject(
        "ovShape", "<ShapeLeft>40</ShapeLeft><ShapeTop>50</ShapeTop><ShapeColor>clGreen</ShapeColor><id>S2</id>",
        "New shape");
    EXPECT_EQ(&document.objects[2], &made) << "after the objects of its kind and of the kinds saved before it";
    const std::string withShape = savedBytes(document);
    EXPECT_NE(withShape.find("clGreen"), std::string::npos);
    document.deleteObject(objectOf(document, "ovText"), "Delete");
    const std::string withoutText = savedBytes(document);
    EXPECT_EQ(withoutText.find("Hello"), std::string::npos) << "a deleted object is not written";
    EXPECT_EQ(document.rows.row(document.rows.rowOf(document.numbers.current())).caption, "Delete");

    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), withShape) << "the deleted text is back";
    ASSERT_TRUE(document.undo());
    EXPECT_EQ(savedBytes(document), opened) << "the shape made is gone";
    ASSERT_TRUE(document.redo());
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(savedBytes(document), withoutText);

    // Back before the shape was made, a new step leaves it out of reach for good.
    ASSERT_TRUE(document.undo());
    ASSERT_TRUE(document.undo());
    std::vector<std::string> freed;
    ASSERT_TRUE(document.step([](PageDocument& page) { setObjectTag(page, "ovShape", "ShapeColor", "clBlue"); },
                              "Colour", [&freed](DocumentObject& object) { freed.push_back(getTag(object.props, "id")); }));
    EXPECT_EQ(freed, std::vector<std::string>{"S2"});
    EXPECT_EQ(document.objects.size(), 2u);
    EXPECT_FALSE(document.redo());

    // Saved and read again: the page of the last step.
    pagedocumentfile::prepareForSave(document, testDigest);
    const pagedocumentfile::Read again = pagedocumentfile::read(pagedocumentfile::write(document), historyId);
    ASSERT_EQ(again.status, pagedocumentfile::Status::Ok);
    PageDocument read = again.document;
    ASSERT_EQ(read.objects.size(), 2u);
    EXPECT_EQ(getTag(objectOf(read, "ovShape").props, "ShapeColor"), "clBlue");
    EXPECT_EQ(getTag(objectOf(read, "ovText").props, "ovString"), "Hello");
}

// What a step and a move through the history report is all a page window rebuilds: an object
// left out is shown stale, one named without cause loses its widgets, its focus and an edit in
// progress. Each row goes to a step and names what must change there, and nothing else.
TEST(PageDocumentHistory, StepsAndMovesNameTheObjectsAndSettingsTheyChange)
{
    PageDocument document = readPage();
    DocumentObject* shape = &objectOf(document, "ovShape");
    DocumentObject* text = &objectOf(document, "ovText");

    const PageDocument::Changes coloured =
        document.step([](PageDocument& page) { setObjectTag(page, "ovShape", "ShapeColor", "clBlue"); });
    EXPECT_EQ(coloured.objects, std::vector<DocumentObject*>{shape});
    EXPECT_FALSE(coloured.settings);
    const PageDocument::Changes settings =
        document.step([](PageDocument& page) { page.settings = setTag(page.settings, "ResultsText", "second"); });
    EXPECT_TRUE(settings.objects.empty());
    EXPECT_TRUE(settings.settings);
    DocumentObject* made = &document.addObject("ovShape", "<ShapeColor>clGreen</ShapeColor><id>S2</id>");
    const PageDocument::Changes background = document.step(
        [](PageDocument& page) { page.background.props = setTag(page.background.props, "bgPosition", "1"); });
    EXPECT_EQ(background.objects, std::vector<DocumentObject*>{&document.background});

    struct Move {
        const char* what;
        std::int32_t to;
        std::vector<DocumentObject*> objects;
        bool settings;
        bool cameOrWent;
    };
    const Move moves[] = {
        {"undo the background", 4, {&document.background}, false, false},
        {"undo the shape made", 3, {made}, false, true},
        {"undo the settings", 2, {}, true, false},
        {"undo the colour", 1, {shape}, false, false},
        {"a step out of reach", 0, {}, false, false},
        {"redo the colour", 2, {shape}, false, false},
        {"redo the settings", 3, {}, true, false},
    };
    for (const Move& move : moves) {
        const PageDocument::StepMove moved = document.goToStep(move.to);
        EXPECT_EQ(moved.reached, move.to >= 1) << move.what;
        EXPECT_EQ(moved.changes.objects, move.objects) << move.what;
        EXPECT_EQ(moved.changes.settings, move.settings) << move.what;
        EXPECT_EQ(moved.changes.objectsCameOrWent, move.cameOrWent) << move.what;
    }
    EXPECT_EQ(getTag(text->props, "ovString"), "Hello") << "the text no step changed";
}

// The steps an action opens through openStepFor, as the page window's edits do: the objects an
// action changes one by one (a group moved) make one step until the next action starts; the
// settings and the background's text changed together undo together; objects added and deleted
// in one step (a cut, a paste) come and go with one undo.
TEST(PageDocumentHistory, AnActionOpensOneStepForWhatItChanges)
{
    PageDocument document = readPage();
    const std::string opened = savedBytes(document);
    DocumentObject& shape = objectOf(document, "ovShape");
    DocumentObject& text = objectOf(document, "ovText");

    document.broadcastStep();
    document.openStepFor({.objects = {&shape}, .settings = false}, "Move");
    shape.props = setTag(shape.props, "ShapeLeft", "50");
    document.openStepFor({.objects = {&text}, .settings = false}, "Move");
    text.props = setTag(text.props, "textLeft", "50");
    EXPECT_EQ(document.numbers.current(), 2) << "one step for the whole action";
    const std::string moved = savedBytes(document);

    document.broadcastStep();
    document.openStepFor({.objects = {&document.background}, .settings = true}, "Colour");
    document.settings = setTag(document.settings, "bgColour", "clRed");
    document.background.props = setTag(document.background.props, "bgFilePathAbs", "gone");
    EXPECT_EQ(document.numbers.current(), 3);
    const std::string coloured = savedBytes(document);

    document.openStepFor({}, "Cut and paste");
    PageDocument::deleteInStep(text);
    DocumentObject& pasted = document.addInStep("ovText", "<textName>Pasted</textName><ovString>New</ovString><id>T2</id>");
    EXPECT_EQ(document.numbers.current(), 4);
    const std::string pastedBytes = savedBytes(document);
    EXPECT_NE(pastedBytes.find("New"), std::string::npos);
    EXPECT_EQ(pastedBytes.find("Hello"), std::string::npos);

    const PageDocument::StepMove unpasted = document.undo();
    EXPECT_EQ(unpasted.changes.objects, (std::vector<DocumentObject*>{&text, &pasted}));
    EXPECT_EQ(savedBytes(document), coloured);
    const PageDocument::StepMove uncoloured = document.undo();
    EXPECT_TRUE(uncoloured.changes.settings);
    EXPECT_EQ(uncoloured.changes.objects, std::vector<DocumentObject*>{&document.background});
    EXPECT_EQ(savedBytes(document), moved);
    EXPECT_EQ(document.undo().changes.objects, (std::vector<DocumentObject*>{&text, &shape}))
        << "in the order of the page";
    EXPECT_EQ(savedBytes(document), opened);
    ASSERT_TRUE(document.redo());
    ASSERT_TRUE(document.redo());
    ASSERT_TRUE(document.redo());
    EXPECT_EQ(savedBytes(document), pastedBytes);
}

} // namespace
