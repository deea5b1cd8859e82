#pragma once
// The editor with its real find window and inspector, page windows opened from page files the
// test writes, the message boxes answered and the highlights' pauses skipped.

#include "editorfixture.h"
#include "fakemediabackend.h"
#include "recordingtestlist.h"

#include "colourtext.h"
#include "findwindow.h"
#include "ovfile.h"
#include "ovtext.h"
#include "questionpage.h"
#include "radiogroup.h"
#include "sleeper.h"
#include "tagtext.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "tovfind.h"
#include "tzcolorbtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The backend outlives the main window's sound player, which holds one of its devices.
struct FindWithFakeMedia {
    FakeMediaBackend media;
};

class FindFixture : public FindWithFakeMedia, public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        platform::setSleeper([](int) {});
        startEditor();
    }

    void TearDown() override
    {
        form.reset();
        platform::setSleeper({});
        EditorFixture::TearDown();
    }

    void startEditor()
    {
        form = std::make_unique<TMainForm>();
        form->setTestListCalls(&lists);
        find = installFindWindow(*form);
        installOtherTools();
        form->show();
        inspector = form->inspectorWindow;
    }

    // The tool windows a test wants besides the find window, made before the editor starts.
    virtual void installOtherTools() {}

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

    // The author types text and chooses the options, then presses Find.
    void search(const std::string& text, int which, int extent, bool matchCase = false, bool wholeWords = false)
    {
        find->show();
        find->FindString->setCurrentText(QString::fromStdString(text));
        find->SearchWhich->setCurrentIndex(which);
        find->SearchExtent->setItemIndex(extent);
        find->MatchCase->setChecked(matchCase);
        find->WholeWords->setChecked(wholeWords);
        find->SetNewSearch();
        find->FindButton->click();
    }

    // The author's Replace All; the report's count, or "" when no report came.
    std::string replaceAll(const std::string& text, const std::string& replacement, int which, int extent)
    {
        boxes.shown.clear();
        find->show();
        find->FindString->setCurrentText(QString::fromStdString(text));
        find->ReplaceTextCB->setCurrentText(QString::fromStdString(replacement));
        find->SearchWhich->setCurrentIndex(which);
        find->SearchExtent->setItemIndex(extent);
        find->ReplaceAllB->click();
        const std::string report = form->messageText(428) + " ";
        return !boxes.shown.empty() && boxes.shown.back().starts_with(report) ? boxes.shown.back().substr(report.size())
                                                                              : std::string();
    }

    // Where the occurrence shows: the inspector control coloured yellow, with its selection (a
    // grid: its current row and that row's text), or else the open in-place editor of the
    // active page with its selection; "" where when nothing shows.
    struct Shown {
        TMDIChild* page = nullptr;
        std::string where;
        int start = -1;
        std::string selected;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& s, std::ostream* out)
        {
            *out << (s.page ? s.page->objectName().toStdString() : "no page") << " " << s.where << " at " << s.start
                 << " \"" << s.selected << "\"";
        }
    };
    Shown shown() const
    {
        Shown result;
        result.page = form->pageWindows().activePage();
        const std::int32_t yellow = colourFromText("clYellow").value_or(0);
        for (const char* name : {"textName", "PictureName", "ButtonName", "buttonResultsText", "FieldName",
                                 "FieldResultsText", "DragName", "DragResultsText", "MenuName", "MenuResultsText",
                                 "ResultsText", "DragTargetGrid", "FieldTargetGrid", "MenuTargetGrid"}) {
            if (inspector->controlColour(name) != yellow)
                continue;
            result.where = name;
            if (auto* edit = inspector->controlAs<QLineEdit>(name)) {
                result.start = edit->selectionStart();
                result.selected = edit->selectedText().toStdString();
            } else if (auto* memo = inspector->controlAs<QPlainTextEdit>(name)) {
                result.start = memo->textCursor().selectionStart();
                result.selected = memo->textCursor().selectedText().toStdString();
            } else if (auto* grid = inspector->controlAs<QTableWidget>(name)) {
                result.start = grid->currentRow();
                result.selected = grid->item(grid->currentRow(), 0)->text().toStdString();
            }
            return result;
        }
        if (result.page)
            for (const auto& slot : result.page->table(KindIndex::text))
                if (auto* text = dynamic_cast<ovText*>(slot.get()); text && text->editMemo) {
                    result.where = "editor " + getTag(text->props, "textName");
                    result.start = text->editMemo->textCursor().selectionStart();
                    result.selected = text->editMemo->textCursor().selectedText().toStdString();
                }
        return result;
    }

    // The message the end of a search shows for text.
    std::string endMessage(const std::string& text) const
    {
        return form->messageText(429) + text + form->messageText(430);
    }

    ovObject& objectAt(TMDIChild& page, KindIndex kind, int slot) { return *page.table(kind)[static_cast<std::size_t>(slot)]; }

    RecordingTestList lists;
    std::unique_ptr<TMainForm> form;
    TovFind* find = nullptr;
    TInspector* inspector = nullptr;
};
