#pragma once
// The editor with its real spelling window and inspector, page windows opened from page files the
// test writes, the five-word fixture dictionary as the program folder's only dictionary (listed
// as "English (UK)"), the message boxes answered and the highlights' pauses skipped.

#include "editorfixture.h"
#include "fakemediabackend.h"
#include "fixturedictionary.h"
#include "recordingtestlist.h"

#include "colourtext.h"
#include "ovfile.h"
#include "questionpage.h"
#include "radiogroup.h"
#include "sleeper.h"
#include "spelldictionaries.h"
#include "spellwindow.h"
#include "tagtext.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "tovspell.h"
#include "tzcolorbtn.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <memory>
#include <string>
#include <vector>

// The backend outlives the main window's sound player, which holds one of its devices.
struct SpellWithFakeMedia {
    FakeMediaBackend media;
};

class SpellFixture : public SpellWithFakeMedia, public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        platform::setSleeper([](int) {});
        spelldictionaries::setSystemFolder(noSystemDictionaries.path().toStdString());
        fixturedictionary::write(dictionaries(), "en_GB");
        startEditor();
    }

    void TearDown() override
    {
        form.reset();
        spelldictionaries::setSystemFolder({});
        platform::setSleeper({});
        EditorFixture::TearDown();
    }

    std::filesystem::path dictionaries() const { return std::filesystem::path(programPath("Dictionaries")); }

    void startEditor()
    {
        form = std::make_unique<TMainForm>();
        form->setTestListCalls(&lists);
        spell = installSpellWindow(*form);
        form->show();
        inspector = form->inspectorWindow;
    }

    std::string pagePath(const std::string& name) const
    {
        return (documents.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    // A page file of a new page's settings with these set and of these object elements, opened in
    // a page window of its own.
    TMDIChild* openPage(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> settings,
                        const std::string& elements)
    {
        std::string pageSettings = questionpage::newPageSettings;
        for (const auto& [tag, value] : settings)
            pageSettings = setTag(pageSettings, tag, value);
        EXPECT_TRUE(saveOvFile(questionpage::pageText(pageSettings, elements), pagePath(name)));
        form->openPageFile(pagePath(name), false);
        return form->pageWindows().activePage();
    }

    // An object element: the kind's default properties with these tags set.
    static std::string object(const char* kind, std::string props,
                              std::initializer_list<std::pair<const char*, std::string>> tags)
    {
        for (const auto& [tag, value] : tags)
            props = setTag(props, tag, value);
        return questionpage::element(kind, props);
    }

    // The author shows the window and presses the start button over the extent.
    void startRun(int extent = 0)
    {
        spell->show();
        spell->SpellCheckExtent->setItemIndex(extent);
        spell->IgnoreButton->click();
    }

    // The word waiting for a decision; "" when none waits.
    std::string prompted() const { return spell->Spell.inProgress() ? spell->SpellText->text().toStdString() : ""; }

    // The inspector control coloured yellow; "" when none is.
    std::string markedControl() const
    {
        const std::int32_t yellow = colourFromText("clYellow").value_or(0);
        for (const char* name : {"textName", "ButtonName", "buttonResultsText", "FieldName", "FieldResultsText",
                                 "DragName", "DragResultsText", "MenuName", "MenuResultsText", "ResultsText",
                                 "DragTargetGrid", "FieldTargetGrid", "MenuTargetGrid"})
            if (inspector->controlColour(name) == yellow)
                return name;
        return "";
    }

    std::string completeMessage() const { return form->messageText(434); }

    ovObject& objectAt(TMDIChild& page, KindIndex kind, int slot) { return *page.table(kind)[static_cast<std::size_t>(slot)]; }

    QTemporaryDir noSystemDictionaries;
    RecordingTestList lists;
    std::unique_ptr<TMainForm> form;
    TovSpell* spell = nullptr;
    TInspector* inspector = nullptr;
};
