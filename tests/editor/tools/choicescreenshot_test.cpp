// The page password, page options and export choice windows as the author sees them, captioned
// from the language file. Set ORVANDEL_SCREENSHOTS to a folder to keep the pictures
// ("page-password.png", "page-options.png", "export-choice.png").
#include "editorfixture.h"

#include "choicewindows.h"
#include "passwordanswers.h"
#include "texportchoice.h"
#include "tmainform.h"
#include "tovpageoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <cstdlib>
#include <memory>

namespace {

// Opens the password, page options and export choice windows through the main form's own calls and
// checks their texts while each one is open. A fresh form gets the choice windows installed before
// it is shown; the handler in answerModal then receives each dialog, tells it apart by its class,
// checks it, keeps a picture and closes it.
class ChoiceScreenshots : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        installChoiceWindows(*form);
        form->show();
    }

    void TearDown() override
    {
        // Left to the destructor, the form would outlive the base fixture's teardown.
        form.reset();
        EditorFixture::TearDown();
    }

    // The window as it stands on screen, kept when a folder is given.
    static void keep(QWidget& window, const char* name)
    {
        // With the variable unset getenv gives null and no picture is written; the checks run
        // either way.
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
            window.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
    }

    static std::string caption(const QWidget& window) { return window.windowTitle().toStdString(); }

    AnsweredDialogs dialogs;
    std::unique_ptr<TMainForm> form;
};

TEST_F(ChoiceScreenshots, TheThreeWindowsSpeakTheLanguageFile)
{
    dialogs.answerModal = [this](QDialog& dialog) {
        dialog.show();
        // One class serves both password calls, so the hidden edit field marks the protect prompt.
        // This relies on the show() above: children of an unshown window report isVisible() as
        // false, and the asking window would land here too.
        if (auto* password = qobject_cast<TovPWord*>(&dialog); password && !password->ovPWordPWordTxt->isVisible()) {
            EXPECT_EQ(password->PromptLabel->text().toStdString(), form->messageText(592) + "\nRivers");
            keep(dialog, "page-password-protect.png");
        } else if (password) {
            QTest::keyClicks(password->ovPWordPWordTxt, "wrong");
            QTest::keyClick(password->ovPWordPWordTxt, Qt::Key_Return);
            EXPECT_EQ(password->Warning->text().toStdString(), form->messageText(499));
            keep(dialog, "page-password.png");
        } else if (auto* options = qobject_cast<TovPageOptions*>(&dialog)) {
            EXPECT_EQ(options->ThumbNails->currentText(), "2 across, 2 down");
            EXPECT_EQ(options->ThumbNailsLabel->text(), "Thumbnails on a printed sheet");
            keep(dialog, "page-options.png");
        } else if (auto* choice = qobject_cast<TExportChoice*>(&dialog)) {
            choice->setExportChoice(3);
            EXPECT_EQ(choice->EcCreateScorm->text(), "SCORM package");
            EXPECT_EQ(choice->EcExpertReview->text(), "For an expert review");
            keep(dialog, "export-choice.png");
        }
        // Closes whichever window came, with a result that is neither Accepted (1) nor Rejected
        // (0).
        dialog.done(2);
    };
    form->passwordWindow->askPagePassword("Secret", "Rivers");
    form->passwordWindow->setPagePassword("Rivers");
    form->thumbnailsPerPage();
    form->exportChoiceCalls()->askExportChoice();
    // Closing has only hidden the dialogs, so their captions can still be read through the form.
    EXPECT_EQ(caption(*form->forms.ovPWord), "Page password");
    EXPECT_EQ(caption(*form->forms.ovPageOptions), "Page options");
    EXPECT_EQ(caption(*form->forms.ExportChoice), "Create output");
}

} // namespace
