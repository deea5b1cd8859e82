/*
 * Builds a main window for each test and puts a page straight into its model, with no file read.
 * SetUp makes the form and fills its message table; editPage then sets the model's fields, and the
 * helpers look at the resulting controls and page text. Everything goes through the one form, so a
 * helper sees whatever the last build or command left there.
 */
#pragma once
// What the tests of the page panel share: the main window made with the language texts its
// editors and commands show, and a page of slot 0 being edited with a given page text.

#include "lightdeckfixture.h"

#include "pageeditors.h"
#include "pagetexts.h"
#include "tagtext.h"

#include <QScrollArea>

#include <memory>
#include <string>
#include <string_view>

class LightdeckPageFixture : public LightdeckWindowFixture {
protected:
    void SetUp() override
    {
        LightdeckWindowFixture::SetUp();
        form = makeMainForm();
        // Keys 58 to 64 are the selection box's entries in order: entry 0 reads "Any number",
        // entry 6 "Up to 6".
        const std::pair<int, const char*> texts[] = {
            {pagetexts::typeHere, "Type here"},        {pagetexts::rightAnswer, "Right answer"},
            {pagetexts::wrongAnswer, "Wrong answer"},  {pagetexts::trueAnswer, "True"},
            {pagetexts::falseAnswer, "False"},         {pagetexts::noAnswer, "No answer"},
            {pagetexts::menuItemHeading, "Menu item"}, {pagetexts::answerHeading, "Accepted answer"},
            {pagetexts::markHeading, "Mark"},          {38, "Text"},
            {39, "Text, blanks ignored"},              {40, "Decimal number"},
            {41, "Whole number"},                      {42, "Long text marked by keywords"},
            {pagetexts::choosePicture, "Choose a picture..."},
            {pagetexts::pictureCopied, "Copied beside the question:"},
            {pagetexts::tagMarkerInPage, "No tag markers."},
            {pagetexts::pictureNotCopied, "Not copied:"},
            {pagetexts::pictureMissing, "Picture missing"},
            {pagetexts::noPictureYet, "No picture chosen yet"},
            {44, "Remove a choice"},                   {45, "Add a choice"},
            {47, "Remove the last choice?"},           {58, "Any number"},
            {59, "One"},                               {60, "Up to 2"},
            {61, "Up to 3"},                           {62, "Up to 4"},
            {63, "Up to 5"},                           {64, "Up to 6"},
        };
        // The table belongs to the form's model, so it can be filled only once the form exists.
        for (const auto& [n, text] : texts)
            form->model.messageText[n] = text;
        form->TextPanel->widget()->resize(600, 1600);
    }

    // The page of set slot 0, page 0 is being edited with this page text; the set's file lies in
    // the documents folder.
    void editPage(const std::string& text, bool readOnly = false)
    {
        // Only the model changes here: no control is built until form->showQuestion() runs, and
        // nothing is written to disk.
        MainFormModel& model = form->model;
        model.setPaths[0] = inDocuments("set.ovl");
        model.setSettings[0] = "<version>2</version>";
        model.currentSet = 0;
        model.pageSet = 0;
        model.currentQuestion = 0;
        model.pageFile = inDocuments("page.ovq");
        model.pageReadOnly = readOnly;
        model.pageText = text;
    }

    int changes() { return *form->model.pageChanges(); }
    PageEditors& editors() { return *form->pageEditors; }

    template <typename T>
    T* control(const char* name) const
    {
        // Null when no such control of type T exists. The panel owns the result, so don't keep it
        // across a rebuild.
        return form->TextPanel->widget()->findChild<T*>(QString::fromLatin1(name));
    }

    std::string objectWithId(std::string_view kind, std::string_view id) const
    {
        // A copy, because the loop cuts each object out of it; the model's page stays whole. With
        // T1 and T2 in the page, a search for T2 cuts T1, finds another id, then cuts and returns
        // T2's content.
        std::string page = form->model.pageText;
        std::string content;
        while (cutNextTag(page, kind, content))
            if (getTagView(content, "id") == id)
                return content;
        return "(none)";
    }

};

