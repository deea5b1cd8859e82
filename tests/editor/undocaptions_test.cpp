// A place or size typed into the Properties window is an undo step with a caption from the language
// file. Before, the feedback box's (and the drag item's other) captions had no text in the English
// file, so the history window showed empty rows.
#include "editorfixture.h"

#include "codepage.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

struct KindRow {
    const char* createButton;
    const char* tagPrefix; // of the Left, Top, Width and Height boxes
    int moveCaption, resizeCaption;
};

class UndoCaptions : public EditorFixture {};

TEST_F(UndoCaptions, APlaceOrSizeTypedIntoPropertiesIsAStepWithItsCaption)
{
    const KindRow rows[] = {
        {"TextAreaButton", "text", 236, 237},       {"ShapeButton", "Shape", 211, 212},
        {"PictureButton", "Picture", 196, 197},     {"AnswerFieldButton", "Field", 145, 146},
        {"ButtonButton", "button", 84, 97},         {"DragButton", "Drag", 112, 113},
        {"MenuButton", "Menu", 446, 447},           {"FeedbackButton", "Feedback", 130, 131},
    };
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TMDIChild* page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.createButton);
        form.resource.Create->findChild<QToolButton*>(row.createButton)->click();
        int value = 20;
        for (const char* side : {"Left", "Top", "Width", "Height"}) {
            auto* box = form.inspectorWindow->findChild<QLineEdit*>(QString(row.tagPrefix) + side);
            if (!box)
                continue; // a menu has no height of its own
            box->setText(QString::number(value += 7));
            QTest::keyClick(box, Qt::Key_Return);
            const HistoryRows& rows = page->document().rows;
            const std::string caption = rows.row(rows.rowOf(page->document().numbers.current())).caption;
            const int expected = side[0] == 'L' || side[0] == 'T' ? row.moveCaption : row.resizeCaption;
            EXPECT_FALSE(caption.empty()) << side;
            EXPECT_EQ(caption, form.messageText(expected)) << side;
        }
    }
}

} // namespace
