// The page options window in the editor: its first showing selects the main window's number
// without writing it, a choice is stored in the settings store and the main window at once, and
// its keys close it (Enter as OK, "c" or "C" as Cancel, before any control sees them).
#include "editorfixture.h"

#include "choicewindows.h"
#include "registry.h"
#include "suitekeys.h"
#include "tmainform.h"
#include "tovpageoptions.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class PageOptions : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        installChoiceWindows(*form);
        form->show();
        options = qobject_cast<TovPageOptions*>(form->forms.ovPageOptions);
        ASSERT_NE(options, nullptr);
        dialogs.answerModal = [this](QDialog& dialog) {
            dialog.show();
            answer(*options);
            if (dialog.isVisible())
                dialog.hide();
        };
    }

    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    // The stored value, or -1 when there is none.
    static int stored()
    {
        platform::Registry registry;
        if (!registry.openKey(suitekeys::editor, false))
            return -1;
        return registry.readInteger("thumbNailsPerPage", -1);
    }

    static void forget()
    {
        platform::Registry registry;
        if (registry.openKey(suitekeys::editor, false))
            registry.deleteValue("thumbNailsPerPage");
    }

    AnsweredDialogs dialogs;
    std::function<void(TovPageOptions&)> answer = [](TovPageOptions&) {};
    std::unique_ptr<TMainForm> form;
    TovPageOptions* options = nullptr;
};

TEST_F(PageOptions, TheFirstShowingSelectsTheNumberAndWritesNothing)
{
    forget();
    form->thumbNailsPerPage = 2;
    bool okHasFocus = false;
    answer = [&](TovPageOptions& shown) {
        okHasFocus = shown.focusWidget() == shown.poDlgOK;
        QTest::keyClick(&shown, Qt::Key_Return);
    };
    EXPECT_EQ(form->thumbnailsPerPage(), 2);
    EXPECT_EQ(options->ThumbNails->count(), 20);
    EXPECT_EQ(options->ThumbNails->currentIndex(), 1);
    EXPECT_EQ(stored(), -1) << "selecting the stored number is no choice";
    EXPECT_TRUE(okHasFocus);

    // Later showings keep what the window shows: the field changed behind it is not selected again.
    form->thumbNailsPerPage = 5;
    EXPECT_EQ(form->thumbnailsPerPage(), 5);
    EXPECT_EQ(options->ThumbNails->currentIndex(), 1);
    EXPECT_EQ(stored(), -1);
}

TEST_F(PageOptions, AChoiceIsStoredAtOnceAndTheKeysClose)
{
    answer = [](TovPageOptions& shown) {
        QTest::keyClick(shown.ThumbNails, Qt::Key_Down);
        QTest::keyClick(shown.ThumbNails, Qt::Key_Down);
        QTest::keyClick(shown.ThumbNails, Qt::Key_Return);
    };
    EXPECT_EQ(form->thumbnailsPerPage(), 4) << "the fourth item, chosen from the keyboard";
    EXPECT_EQ(stored(), 4);

    // "c" and "C" cancel, wherever the focus is; the choice made before stays made.
    for (const char* key : {"c", "C"}) {
        answer = [key](TovPageOptions& shown) {
            shown.ThumbNails->setCurrentIndex(5);
            QTest::keyClicks(shown.ThumbNails, key);
        };
        EXPECT_EQ(form->thumbnailsPerPage(), std::nullopt) << key;
        EXPECT_EQ(form->thumbNailsPerPage, 6);
        EXPECT_EQ(stored(), 6);
    }
    answer = [](TovPageOptions& shown) { shown.poDlgCancel->click(); };
    EXPECT_EQ(form->thumbnailsPerPage(), std::nullopt);
    answer = [](TovPageOptions& shown) { shown.poDlgOK->click(); };
    EXPECT_EQ(form->thumbnailsPerPage(), 6);
}

} // namespace
