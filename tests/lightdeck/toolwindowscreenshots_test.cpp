// The simple set editor as the author sees its tool windows, in the language file's texts: the
// find window over an occurrence selected in a memo, and the spelling window with the three small
// windows. Every control of a window lies inside it. Set ORVANDEL_SCREENSHOTS to a folder to keep
// the pictures ("lightdeck-find.png", "lightdeck-tools.png").
#include "fixturedictionary.h"
#include "toolwindowfixture.h"

#include "pagememo.h"
#include "radiogroup.h"
#include "setfindwindow.h"
#include "setspellwindow.h"
#include "spelldictionaries.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace {

class LightdeckToolScreenshots : public LightdeckToolWindows {
protected:
    void SetUp() override
    {
        LightdeckFixture::SetUp();
        spelldictionaries::setSystemFolder(noSystemDictionaries.path().toStdString());
        fixturedictionary::write(programPath("Dictionaries"), "en_GB");
        startWith({});
        form->setGeometry(0, 0, 900, 620);
        // The title holds only words of the fixture dictionary.
        openSet("Animals", {choicePage("The cat sat", "The colur cat"), choicePage("The dog", "A dog")});
        showPage(0);
    }

    void TearDown() override
    {
        LightdeckToolWindows::TearDown();
        spelldictionaries::setSystemFolder({});
    }

    // No visible control reaches beyond its window.
    static void expectInside(const QWidget& window)
    {
        for (const QWidget* control : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isVisible()) {
                EXPECT_TRUE(window.rect().contains(control->geometry()))
                    << window.objectName().toStdString() << ": " << control->objectName().toStdString();
            }
        }
    }

    void save(const char* name, std::initializer_list<QWidget*> windows) const
    {
        const char* folder = std::getenv("ORVANDEL_SCREENSHOTS");
        if (!folder)
            return;
        QImage canvas(1300, 900, QImage::Format_RGB32);
        canvas.fill(QColor(90, 110, 130));
        QPainter painter(&canvas);
        for (QWidget* window : windows)
            painter.drawPixmap(window->pos(), window->grab());
        canvas.save(QString::fromLocal8Bit(folder) + "/" + name);
    }

    QTemporaryDir noSystemDictionaries;
};

TEST_F(LightdeckToolScreenshots, TheFindWindowOverAnOccurrence)
{
    form->FindReplaceCall();
    auto* find = dynamic_cast<lightdeck::TovFind*>(form->forms.ovFind);
    find->move(560, 300);
    find->FindString->setEditText(QStringLiteral("cat"));
    find->SearchExtent->setItemIndex(1);
    find->FindCall();
    ASSERT_TRUE(find->foundMemo);
    find->FindCall();
    EXPECT_EQ(find->foundMemo->objectName(), QStringLiteral("T1")) << "the second occurrence is in the choice";
    EXPECT_EQ(find->foundMemo->textCursor().selectedText(), QStringLiteral("cat"));
    EXPECT_EQ(find->SearchExtent->itemCount(), 3);
    expectInside(*find);
    save("lightdeck-find.png", {form.get(), find});
}

TEST_F(LightdeckToolScreenshots, TheSpellingWindowAndTheSmallWindows)
{
    auto* spell = dynamic_cast<lightdeck::TovSpell*>(form->forms.ovSpell);
    form->SpellActExecute();
    spell->move(920, 20);
    spell->SpellCheckExtent->setItemIndex(0);
    spell->StartOrIgnoreCall();
    ASSERT_TRUE(spell->currentMemo);
    EXPECT_EQ(spell->currentMemo->textCursor().selectedText(), QStringLiteral("colur"));
    QWidget* character = form->forms.Character;
    QWidget* pasteboard = form->forms.Simple;
    QWidget* preferences = form->forms.ovPref;
    for (QWidget* window : {character, pasteboard, preferences})
        window->show();
    character->setGeometry(920, 330, 260, 330);
    pasteboard->setGeometry(620, 640, 280, 240);
    preferences->move(920, 700);
    for (QWidget* window : {static_cast<QWidget*>(spell), preferences})
        expectInside(*window);
    save("lightdeck-tools.png", {form.get(), spell, character, pasteboard, preferences});
}

} // namespace
