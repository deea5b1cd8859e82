#pragma once
// The runtime video: a movie played through the media layer inside a panel of the system's
// background colour, on the page or in a feedback box. Flash movies cannot play here: such a
// movie, like one the media layer cannot play (at opening or later), leaves a note in the page
// text and never counts as finished, so the window's finish timer does not wait for it.

#include "mediabackend.h"
#include "ovobject.h"

#include <QObject>

#include <memory>

class PanelWidget;

namespace runtime {

class ovVideo : public ovObject {
public:
    // No controls yet.
    static std::unique_ptr<ovVideo> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovVideo() override;

    // Builds when the feedback tag equals feedbackName ("0" for the page), on parent.
    void BuildControls(const std::string& feedbackName, QWidget* parent);
    // The panel, and the movie opened once and started as the window's AutoPlay, the feedback box
    // and the tags say.
    void CreateControls(const std::string& feedbackName);
    void DestroyControls() override;

    // The movie has played to its end; false without one or while its length is not known.
    bool IsFinished() const;
    // Plays on, or stops where the movie is (its frame stays shown).
    void PlayOrPause(bool play);

    // The controls; null when not built or not open.
    PanelWidget* panel() const;
    media::VideoDevice* player() const { return device.get(); }

private:
    ovVideo(RuntimeWindow& window, QWidget* parent, std::string props);

    // False when the movie cannot be opened.
    bool openMovie(const std::string& path);
    // The movie at its own size inside the panel's edge, or filling it until the size is known.
    void placeOutput();
    // The movie turned out unplayable after opening: noted, and closed once the media layer's call
    // has returned.
    void movieFailed();
    void noteCannotPlay();

    QPointer<PanelWidget> panel_;
    std::unique_ptr<media::VideoDevice> device;
    bool cannotPlayNoted = false;
    // The context of work deferred to the event loop: it goes when the object goes.
    QObject deferred;
};

} // namespace runtime
