#pragma once
// A movie on Qt Multimedia: a QMediaPlayer showing in a video widget, with a play bar (play and
// pause, and a position slider) below the picture. The frame size comes from the video sink
// once the first frames are decoded.

#include "qtplayercommands.h"

#include <QAudioOutput>
#include <QPointer>
#include <QString>
#include <QWidget>

class QSlider;
class QToolButton;
class QVideoWidget;

namespace media {

class QtVideoDevice final : public QtPlayerCommands<VideoDevice> {
public:
    QtVideoDevice(const QString& file, QWidget* parent);
    ~QtVideoDevice() override;

    // A stopped movie keeps showing the frame at its position, as the system's video window does:
    // the player pauses, which also decodes that frame and so makes the frame size known.
    Status stop() override;

    QWidget* output() const override { return outputWidget; }
    int frameWidth() const override { return frameSize.width(); }
    int frameHeight() const override { return frameSize.height(); }
    int playBarHeight() const override;
    std::int64_t position() const override { return player.position(); }
    std::int64_t length() const override { return player.duration(); }
    void onFrameSize(std::function<void()> known) override { frameSizeKnown = std::move(known); }
    void onFailure(std::function<void()> failed) override { playFailed = std::move(failed); }

private:
    void buildOutput(QWidget* parent);
    void takeFrameSize();
    void fail();

    QAudioOutput audio;
    // The output may go with its parent before the device closes.
    QPointer<QWidget> outputWidget;
    QVideoWidget* picture = nullptr;
    QPointer<QWidget> playBar;
    QToolButton* playButton = nullptr;
    QSlider* slider = nullptr;
    QSize frameSize{0, 0};
    bool failed = false;
    std::function<void()> frameSizeKnown;
    std::function<void()> playFailed;
};

} // namespace media
