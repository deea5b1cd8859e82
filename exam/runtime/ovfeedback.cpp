/*
 * Decides whether a box is shown in a marking pass, and builds or frees its panel. ShowIfMatched
 * tests the criterion and hands over to BuildControls, which sets up the panel, plays the sound
 * and lets the window fill the box; DestroyControls undoes this in reverse, contents first.
 */
#include "ovfeedback.h"

#include "colourtext.h"
#include "panelwidget.h"
#include "qtcolour.h"
#include "runtimewindow.h"
#include "tagtext.h"

namespace runtime {
namespace {

constexpr std::int32_t feedbackDefaultSize = 20;

// FeedbackStyle; any other value keeps the panel's own frame.
void frameBox(PanelWidget& panel, std::int32_t style)
{
    // Indexed by the style number, so the order counts: 0 raised, 1 lowered, 2 single, 3 none.
    constexpr PanelWidget::Border borders[] = {PanelWidget::Border::Raised, PanelWidget::Border::Lowered,
                                               PanelWidget::Border::Single, PanelWidget::Border::None};
    if (style >= 0 && style < static_cast<std::int32_t>(std::size(borders)))
        panel.setBorder(borders[style]);
}

} // namespace

std::unique_ptr<ovFeedback> ovFeedback::LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props)
{
    return std::unique_ptr<ovFeedback>(new ovFeedback(window, parent, std::move(props)));
}

ovFeedback::ovFeedback(RuntimeWindow& window, QWidget* parent, std::string props)
    : ovObject(window, parent, "ovFeedback", std::move(props))
{
}

// The page is going: its objects free their own controls, so the window is not asked.
ovFeedback::~ovFeedback()
{
    delete panel_;
}

PanelWidget* ovFeedback::panel() const
{
    return panel_;
}

void ovFeedback::BuildControls()
{
    if (!parent)
        return;
    const std::string sound = playableSound("FeedbackAudioAbs");
    // A box already shown keeps its panel and takes the tags' values again.
    if (!panel_)
        panel_ = new PanelWidget(parent);
    panel_->setGeometry(pixelTag("FeedbackLeft", 0), pixelTag("FeedbackTop", 0), pixelTag("FeedbackWidth", feedbackDefaultSize),
                        pixelTag("FeedbackHeight", feedbackDefaultSize));
    panel_->setColour(toQColor(colourOf(getTag(props, "FeedbackColor"), "clYellow")));
    frameBox(*panel_, getTagInt(props, "FeedbackStyle", 0));
    panel_->raise();
    panel_->show();
    if (sound != "0")
        window.playSound(sound);
    // Comes last because the contents are placed in the panel, which must exist by then.
    window.showFeedbackContent(getTag(props, "id"), panel_);
}

void ovFeedback::DestroyControls()
{
    // Must come before the panel goes: Qt deletes a widget's children along with it.
    window.hideFeedbackContent(getTag(props, "id"));
    delete panel_;
}

bool ovFeedback::ShowIfMatched(const marking::FeedbackPass& pass)
{
    if (!marking::feedbackCriterionHolds(props, pass))
        return false;
    BuildControls();
    return true;
}

} // namespace runtime
