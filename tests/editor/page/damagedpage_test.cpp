// Damaged page files opened into a real page window under the sanitizers: cut files, cut and
// unclosed elements, wrong envelope lengths, huge numbers and names holding markers. Each must
// give a page that goes through every state, or a refusal; never a crash.
#include "realpagetest.h"

#include "damagedpagetexts.h"

#include "envelope.h"
#include "filebytes.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovfile.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "ovvideo.h"
#include "pagestate.h"
#include "questionpage.h"

#include <QTemporaryDir>


namespace {

// One object of every kind, each with a name the text list knows; a text and a picture in boxes.
std::string everyKindPage()
{
    std::string elements;
    const std::pair<const char*, std::string> objects[] = {
        {"ovText", ovText::defaultProps("0", "Which one?") +
                       "<id>T1</id><textName>Title</textName><textbg>2</textbg><textbgSpace>5</textbgSpace>"},
        {"ovText", ovText::defaultProps("0", "This one") + "<id>T2</id><textName>Choice 1</textName>"},
        {"ovButton", ovButton::defaultProps() + "<id>B1</id><ButtonName>Button 1</ButtonName>"},
        {"ovField", ovField::defaultProps() + "<id>F1</id><FieldName>Essay</FieldName>"},
        {"ovMenu", ovMenu::defaultProps() + "<id>M1</id><MenuName>Menu 2</MenuName>"},
        {"ovDrag", ovDrag::defaultProps() + "<id>D1</id><DragName>Drag 3</DragName>"},
        {"ovShape", ovShape::defaultProps() + "<id>S1</id><ShapeName>Box</ShapeName>"},
        {"ovPicture", ovPicture::defaultProps("0") + "<id>P1</id><PictureName>Photo</PictureName><picturebg>3</picturebg>"},
        {"ovVideo", ovVideo::defaultProps() + "<id>V1</id>"},
        {"ovFeedback", "<id>FB1</id><FeedbackLeft>10</FeedbackLeft><FeedbackName>Well done</FeedbackName>"},
    };
    for (const auto& [kind, props] : objects)
        elements += questionpage::element(kind, props);
    return questionpage::pageText(std::string(questionpage::newPageSettings) + "<qFinish>0</qFinish>", elements);
}

using damagedpages::Damage;

class DamagedPage : public RealPageTest {
protected:
    // Opens the file into a new window; a page that opens goes through every state.
    void open(const std::string& shows)
    {
        SCOPED_TRACE(shows);
        page = std::make_unique<TMDIChild>(pageHost);
        mainWindow.activePage = &page->page();
        if (!page->pageFile().loadPage(path, false))
            return;
        for (int state : {pagestate::textList, pagestate::feedback, pagestate::preview, pagestate::editing})
            page->switchToState(state);
        page->pageFile().buildPageText();
        EXPECT_NE(page->pageFile().pageText().find("<qSettings>"), std::string::npos);
    }

    QTemporaryDir folder;
    std::string path = folder.filePath(QStringLiteral("damaged.ovq")).toStdString();
};

TEST_F(DamagedPage, DamagedPageTextsGiveAPageOrARefusal)
{
    for (const Damage& damage : damagedpages::damagedTexts(everyKindPage())) {
        ASSERT_TRUE(saveOvFile(damage.text, path));
        open(damage.shows);
    }
}

// A broken envelope is refused with one message naming the file, which stays as it was: before,
// it opened as an empty new page.
TEST_F(DamagedPage, ABrokenEnvelopeIsRefusedAndTheFileStaysAsItWas)
{
    const std::string wrapped = envelope::wrap(everyKindPage(), envelope::fileTypeOf(path));
    const std::vector<Damage> envelopes = {
        {"cut in half", wrapped.substr(0, wrapped.size() / 2)},
        {"a length no base64 has", wrapped.substr(0, wrapped.size() - 1)},
        {"only the mark", "ov2"},
        {"empty", ""},
        {"other bytes", std::string(64, '\xff')},
    };
    for (const Damage& damage : envelopes) {
        SCOPED_TRACE(damage.shows);
        ASSERT_TRUE(filebytes::write(path, damage.text).ok);
        pageHost.messages.clear();
        page = std::make_unique<TMDIChild>(pageHost);
        EXPECT_FALSE(page->pageFile().loadPage(path, false));
        ASSERT_EQ(pageHost.messages.size(), 1u);
        EXPECT_TRUE(pageHost.messages[0].ends_with("\r\n\r\n" + path)) << pageHost.messages[0];
        EXPECT_EQ(filebytes::read(path), damage.text);
    }
}

} // namespace
