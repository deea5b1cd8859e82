#pragma once
// The base of the exam program's page objects. A runtime object keeps the property text the
// editor stored and builds plain controls from it on the exam window, or inside a feedback box's
// panel while it is shown there; it has none of the editor's selection, undo, inspector or styles.
// Every object plays its animation steps through the two content operations, and reaches the
// window only through RuntimeWindow.

#include "animatedcontent.h"
#include "animationplayback.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

namespace runtime {

class RuntimeWindow;

class ovObject : public AnimatedContent {
public:
    ~ovObject() override;
    ovObject(const ovObject&) = delete;
    ovObject& operator=(const ovObject&) = delete;

    // The property text, with what the object stored in it since it was read.
    const std::string& properties() const { return props; }

    // "<" kind ">" + props + "</" kind ">" CR LF; answer kinds store their answer first.
    virtual std::string SaveToText();
    // Frees every control the object made.
    virtual void DestroyControls() = 0;
    // Hides the object's mouse-over picture; nothing for the kinds that have none.
    virtual void HideRollover() {}

    // One 20 ms frame of the animation steps.
    void animationStep();
    // Nothing here: the kinds that animate move and show their controls.
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;

protected:
    ovObject(RuntimeWindow& window, QWidget* parent, const char* kindTag, std::string props);

    // The first step's act is exactly "20": the controls are built hidden until it shows them.
    bool hiddenUntilAnimated() const;
    // A position or size of the property text (fallback when it is not a number), clamped to
    // what a widget can have.
    std::int32_t pixelTag(const char* tag, std::int32_t fallback) const;
    // The resolved path of the sound file named by tag when it exists and its first bytes fit its
    // extension; "0" (no sound) otherwise.
    std::string playableSound(const char* tag) const;

    // After the test (exam state above 3) an answer kind builds one handler only, which refuses
    // the answer with the spoken message "x83" and language message 83.
    bool answersLocked() const;
    void refuseLockedAnswer();

    RuntimeWindow& window;
    // The page, or the panel of the feedback box the object is shown in.
    QPointer<QWidget> parent;
    std::string props;

private:
    const char* kindTag;
    AnimationPlayback playback;
};

// The kinds built layer by layer (texts, shapes, pictures): on the page with the feedback name
// "0", in a feedback box's panel with the box's name.
class LayeredObject : public ovObject {
public:
    // Builds only when the feedback tag equals feedbackName; parent becomes the object's parent.
    void BuildControls(int layer, const std::string& feedbackName, QWidget* parent);
    // Builds the controls when layer is the object's layer or negative.
    virtual void CreateControls(int layer) = 0;

    // The object's layer tag (6 when missing), read once.
    const std::int32_t layer;

protected:
    LayeredObject(RuntimeWindow& window, QWidget* parent, const char* kindTag, const char* layerTag,
                  std::string props);

    bool buildsOn(int layer) const;
};

} // namespace runtime
