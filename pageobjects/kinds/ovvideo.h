#pragma once
// The video: a movie played in a panel on the page through the media layer, held at its start in
// the editor and played in the preview, with the media layer's play bar below the picture when
// videoShowControls is 1. The movie's frame size arrives after the file is opened; it then
// becomes the stored size (plus 2, and the play bar's height when that is shown). A file that is
// not found shows a red box in the editor; it and a file that cannot be played are reported once.
// Flash movies (".swf") are not played here: their panel stays empty, without a message.
//
// The frame lies 10 pixels outside the panel, giving the author something to grab; positions
// passed to the base's families are the frame's.

#include "doublepress.h"
#include "mediabackend.h"
#include "ovobject.h"
#include "panelwidget.h"

#include <memory>

class ovVideo : public ovObject {
public:
    static const ObjectKind kind;

    // The default property text, without id and name.
    static std::string defaultProps();

    // A new video at history position: controls built, no highlight.
    static std::unique_ptr<ovVideo> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position);
    // A video from a stored property text (an id is added when it has none); no controls yet.
    static std::unique_ptr<ovVideo> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                  const std::string& text, bool select);
    ~ovVideo() override;

    // Lays out the panel and, in the editing state, the frame; opens the movie when it is not open
    // and has not failed, holds it at its start in the editor and plays it in the preview.
    void CreateControls(int state, int layer, bool front) override;
    void DestroyControls() override;
    void SetSelected(bool select) override;
    // A new file may be tried again after a failed one.
    void SetProperty(const std::string& tag, const std::string& value) override;
    // A press never resizes: the size comes from the inspector or the movie.
    void ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
    void NudgeWithArrows(const std::string& key, const std::string& group) override;
    void StoreGeometry(const std::string& group) override;
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;
    void GoToHistoryState(std::int32_t n) override;

    // Whether the movie has played to its end; false without an open movie or while its length is
    // not known.
    bool IsFinished() const;

    PanelWidget* videoPanel() const { return videoPanel_; }
    media::VideoDevice* player() const { return device.get(); }
    // Opening the file failed; no new attempt until videoFilePathAbs is set again.
    bool openFailed = false;
    // The file was not found and the author was told; not again until videoFilePathAbs is set.
    bool missingReported = false;

protected:
    std::string undoCaption(const std::string& tag) const override;
    // (left, top) is the frame's corner; the panel lies 10 pixels inside it.
    void placeControlsAt(int left, int top) override;
    void afterInspectorEdit(const std::string& tag) override;
    // A second press soon after the first opens the video chooser and does nothing else.
    bool pressTakenOver(Qt::MouseButton button, int x, int y) override;

private:
    explicit ovVideo(DocumentObject& model);

    void openPlayer(const std::string& file);
    // The movie failed after it was opened: reported once, and closed.
    void playerFailed();
    // The movie's frame size, when known, as the stored size.
    void takeFrameSize();
    // The panel at the stored position and size, the movie inside it and the frame around it.
    void placePanel();
    void sizePanel(int width, int height);
    // The player and the panel freed, so that the next build opens the file afresh.
    void closePlayer();

    QPointer<PanelWidget> videoPanel_;
    std::unique_ptr<media::VideoDevice> device;
    DoublePress presses;
};
