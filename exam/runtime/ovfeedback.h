#pragma once
// The runtime feedback box: a coloured panel shown after marking when the page's score meets the
// box's criterion (or a feedback rule names it). Shown, it plays its sound and holds the pictures,
// shapes, texts and videos whose feedback tag names it, placed relative to the panel; hidden, it
// frees them. The window destroys the videos shown in a box before it frees the box.

#include "feedbackcriterion.h"
#include "ovobject.h"

#include <memory>

class PanelWidget;

namespace runtime {

class ovFeedback : public ovObject {
public:
    // No controls yet.
    static std::unique_ptr<ovFeedback> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovFeedback() override;

    // Shows the box with its sound and its contents.
    void BuildControls();
    // Hides the box and frees its contents.
    void DestroyControls() override;
    // Shows the box when its criterion holds in this pass; true when it did.
    bool ShowIfMatched(const marking::FeedbackPass& pass);

    // The panel; null while the box is hidden.
    PanelWidget* panel() const;

private:
    ovFeedback(RuntimeWindow& window, QWidget* parent, std::string props);

    QPointer<PanelWidget> panel_;
};

} // namespace runtime
