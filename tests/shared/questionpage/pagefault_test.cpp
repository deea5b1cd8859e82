// Whether a page file's text reads whole: the one judgement the editor, the simple set editor,
// the test list window and the engine all take. Each row is a small page of the shape that
// matters. Before, a page damaged inside its objects read whole to the engine and the test list
// window, a newer page cut short counted as whole, and a second settings close marker, which
// makes the engine cut the settings off, passed everywhere.
#include "pagefault.h"

#include "questionpage.h"

#include <gtest/gtest.h>

namespace {

using questionpage::PageFault;

const std::string settings = questionpage::newPageSettings;
const std::string title = questionpage::element("ovText", "<id>T1</id><textName>Title</textName><ovString>Oslo</ovString>");
const std::string button = questionpage::element("ovButton", "<id>B1</id><ButtonName>Button 1</ButtonName><buttonType>0</buttonType>");

std::string page(const std::string& settingsText, const std::string& elements)
{
    return questionpage::pageText(settingsText, elements);
}

std::string newer(std::string text)
{
    return text.replace(text.find("<version>2</version>"), 20, "<version>3</version>");
}

TEST(PageFault, EachShapeOfAPageIsJudgedOnce)
{
    const std::string whole = page(settings, title + button);
    struct Row {
        const char* shows;
        std::string text;
        PageFault fault;
    };
    const Row rows[] = {
        {"a whole page", whole, PageFault::None},
        {"no page at all", "<ovTestList><TestName>Rivers</TestName></ovTestList>", PageFault::NotAPage},
        {"the page element cut short", whole.substr(0, whole.size() / 2), PageFault::Damaged},
        {"settings too short", page("<x>1</x>", title), PageFault::Damaged},
        {"a newer page", newer(whole), PageFault::NewerVersion},
        {"a newer page cut short", newer(whole).substr(0, whole.size() / 2), PageFault::Damaged},
        {"a password record that is no sound digest",
         page(settings + "<ovpsswrd>pbkdf2-sha256:10000:" + std::string(32, 'a') + ":bbbb</ovpsswrd>", title),
         PageFault::DamagedPassword},
        {"one object's close marker broken", page(settings, "<ovText><id>T1</id><ovString>Oslo</ovString></ovTex>" + button),
         PageFault::DamagedParts},
        {"one object's close marker broken before one of its kind",
         page(settings, "<ovText><id>T0</id><ovString>Oslo</ovString></ovTex>" + title), PageFault::DamagedParts},
        {"cut from inside one object to inside the next",
         page(settings, "<ovText><id>T1</id><ovStr" + button.substr(button.size() / 2)), PageFault::DamagedParts},
        {"a second settings close marker inside an object",
         page(settings, "<ovText><id>T1</id></qSettings><ovString>Oslo</ovString></ovText>" + button), PageFault::DamagedParts},
        {"a second settings close marker between objects", page(settings, title + "</qSettings>" + button),
         PageFault::DamagedParts},
        {"a second settings open marker", page(settings, title + "<qSettings>" + button), PageFault::DamagedParts},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        EXPECT_EQ(questionpage::pageFault(row.text), row.fault);
        EXPECT_EQ(questionpage::fileFault(envelope::Read{envelope::Status::Ok, "", row.text}), row.fault);
    }
    EXPECT_EQ(questionpage::fileFault(envelope::Read{envelope::Status::Damaged, "no envelope", ""}), PageFault::Damaged);
}

} // namespace
