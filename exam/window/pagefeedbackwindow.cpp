// The exam window's side of marking the page on screen and applying its feedback: the page's
// runtime answer objects mark themselves, its feedback boxes show and hide, the server client
// gets the page's score, and the texts of the boxes chosen when the page is left are kept for
// the question report.
#include "tmainform.h"

#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "pagefeedback.h"
#include "tagtext.h"
#include "tovcomms.h"

#include <algorithm>

namespace {

class ShownPage : public pagefeedback::FeedbackPage {
public:
    ShownPage(TMainForm& form, int questionNumber) : form(form), questionNumber(questionNumber)
    {
        const PageObjects& page = form.pageObjects;
        for (const auto* range : {&page.fields, &page.menus, &page.dragItems, &page.buttons}) {
            if (range == &page.buttons)
                firstButton = answers.size();
            for (const auto& object : *range)
                answers.push_back(object.get());
        }
    }

    std::size_t answerCount() const override { return answers.size(); }

    bool isSelectButton(std::size_t answer) const override
    {
        return answer >= firstButton && !marking::buttonMarksOf(answers[answer]->properties()).trueFalse;
    }

    void markAnswer(std::size_t answer, std::int32_t& total, std::int32_t& maximum, std::int32_t& minimum,
                    std::string& records, marking::SelectionPair& selection) override
    {
        runtime::ovObject* object = answers[answer];
        if (auto* field = dynamic_cast<runtime::ovField*>(object))
            field->MarkAnswer(total, maximum, minimum, records);
        else if (auto* menu = dynamic_cast<runtime::ovMenu*>(object))
            menu->MarkAnswer(total, maximum, minimum, records);
        else if (auto* item = dynamic_cast<runtime::ovDrag*>(object))
            item->MarkAnswer(total, maximum, minimum, records);
        else if (auto* button = dynamic_cast<runtime::ovButton*>(object))
            button->MarkAnswer(total, maximum, minimum, records, selection);
    }

    std::vector<marking::FeedbackBox> feedbackBoxes() const override
    {
        std::vector<marking::FeedbackBox> boxes;
        for (const auto& box : form.pageObjects.feedbackBoxes)
            boxes.push_back({getTag(box->properties(), "id"), getTag(box->properties(), "FeedbackName")});
        return boxes;
    }

    void showFeedbackBox(std::size_t box, bool shown) override
    {
        runtime::ovObject& object = form.pageObjects.feedbackBoxes[box];
        if (!shown)
            object.DestroyControls();
        else if (auto* feedback = dynamic_cast<runtime::ovFeedback*>(&object))
            feedback->BuildControls();
    }

    bool showFeedbackBoxIfMatched(std::size_t box, const marking::FeedbackPass& pass) override
    {
        auto* feedback = dynamic_cast<runtime::ovFeedback*>(&form.pageObjects.feedbackBoxes[box]);
        return feedback && feedback->ShowIfMatched(pass);
    }

    std::vector<std::string> textObjects() const override
    {
        std::vector<std::string> texts;
        for (const auto& text : form.pageObjects.texts)
            texts.push_back(text->properties());
        return texts;
    }

    // Only while the test runs: the pages of a finished test are marked again when the candidate
    // looks at them, and must neither overwrite the scores the test's marking sent nor report the
    // finished result as incomplete.
    void postPageScore(std::int32_t total) override
    {
        if (!form.ovComms->sessionActive || form.state.phase >= RunPhase::finished)
            return;
        form.session.keepPageScore(questionNumber, total);
        form.ovComms->SaveResult("incomplete", form.session.attempt());
    }

private:
    TMainForm& form;
    const int questionNumber;
    std::vector<runtime::ovObject*> answers;
    std::size_t firstButton = 0;
};

} // namespace

void TMainForm::applyFeedbackRules(bool show)
{
    // A copy: showing a box may note a problem of one of its videos in the page text.
    const std::string pageText = state.currentPageText;
    ShownPage page(*this, shownQuestionNumber());
    const pagefeedback::Feedback feedback = pagefeedback::applyFeedbackRules(page, {pageText, state.settingsText, show});
    session.keepPageFeedback(feedback.texts);
}

int TMainForm::shownQuestionNumber() const
{
    if (state.currentPage < 0)
        return -1;
    const auto index = static_cast<std::size_t>(state.currentPage);
    const bool secondPass = state.finishCount == 2;
    if (index >= (secondPass ? static_cast<std::size_t>(std::max(state.failedCount, 0)) : examcapacity::questions))
        return -1;
    const int number = secondPass ? state.failedQuestions[index] : state.questionOrder[index];
    return number >= 0 && static_cast<std::size_t>(number) < examcapacity::questions ? number : -1;
}
