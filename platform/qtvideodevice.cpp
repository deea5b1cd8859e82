/*
 * Shows a movie in a widget it builds itself: the picture above, a play button and slider below.
 * The player's signals keep button and slider up to date, and the user's clicks and drags go
 * straight back to the player. Frame size and failure are each passed on once, through callbacks
 * the owner sets. The signal handlers use the output widget as context, so they end with it.
 */
#include "qtvideodevice.h"

#include <QHBoxLayout>
#include <QSlider>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoSink>
#include <QVideoWidget>

namespace media {

QtVideoDevice::QtVideoDevice(const QString& file, QWidget* parent)
{
    // Comes first: the lines below need the picture to attach to the player and outputWidget as
    // the context of the connections.
    buildOutput(parent);
    player.setAudioOutput(&audio);
    player.setVideoOutput(picture);
    // Queued: the sink announces the size while it holds the lock its videoSize() takes.
    QObject::connect(picture->videoSink(), &QVideoSink::videoSizeChanged, outputWidget, [this] { takeFrameSize(); },
                     Qt::QueuedConnection);
    QObject::connect(&player, &QMediaPlayer::errorOccurred, outputWidget, [this] { fail(); });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, outputWidget, [this](QMediaPlayer::MediaStatus status) {
        // Unplayable media may show as a status, as an error or as both; fail() lets only the
        // first through.
        if (status == QMediaPlayer::InvalidMedia)
            fail();
    });
    player.setSource(QUrl::fromLocalFile(file));
}

QtVideoDevice::~QtVideoDevice()
{
    // The player lets go of the picture and the sound before the widget holding the picture is
    // deleted. The delete does nothing if the parent already destroyed it.
    player.stop();
    player.setVideoOutput(nullptr);
    player.setAudioOutput(nullptr);
    delete outputWidget;
}

// Everything built here is a child of outputWidget, directly or through playBar, so deleting that
// one widget frees it all.
void QtVideoDevice::buildOutput(QWidget* parent)
{
    outputWidget = new QWidget(parent);
    outputWidget->hide();
    picture = new QVideoWidget(outputWidget);
    playBar = new QWidget(outputWidget);
    playButton = new QToolButton(playBar);
    playButton->setText(">");
    slider = new QSlider(Qt::Horizontal, playBar);
    auto* bar = new QHBoxLayout(playBar);
    bar->setContentsMargins(2, 1, 2, 1);
    bar->addWidget(playButton);
    bar->addWidget(slider, 1);
    auto* column = new QVBoxLayout(outputWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(picture, 1);
    column->addWidget(playBar);

    QObject::connect(playButton, &QToolButton::clicked, outputWidget, [this] {
        if (player.playbackState() == QMediaPlayer::PlayingState)
            player.pause();
        else
            player.play();
    });
    QObject::connect(&player, &QMediaPlayer::playbackStateChanged, outputWidget, [this](QMediaPlayer::PlaybackState state) {
        playButton->setText(state == QMediaPlayer::PlayingState ? "||" : ">");
    });
    // The slider counts in milliseconds; an int holds about 24 days of them.
    QObject::connect(&player, &QMediaPlayer::durationChanged, outputWidget,
                     [this](qint64 duration) { slider->setRange(0, static_cast<int>(duration)); });
    QObject::connect(&player, &QMediaPlayer::positionChanged, outputWidget, [this](qint64 position) {
        // While the user drags the handle, playback must not pull it away.
        if (!slider->isSliderDown())
            slider->setValue(static_cast<int>(position));
    });
    // sliderMoved comes from dragging only, so the setValue() above does not seek the player back
    // to its own position.
    QObject::connect(slider, &QSlider::sliderMoved, outputWidget, [this](int position) { player.setPosition(position); });
}

// Pausing keeps the position, and mode() then gives Paused, not Stopped.
Status QtVideoDevice::stop()
{
    if (player.error() != QMediaPlayer::NoError)
        return Status::CannotPlay;
    player.pause();
    return Status::Ok;
}

int QtVideoDevice::playBarHeight() const
{
    return playBar ? playBar->sizeHint().height() : 0;
}

void QtVideoDevice::takeFrameSize()
{
    const QSize size = picture->videoSink()->videoSize();
    // The first real size is kept and later changes are ignored, so the callback runs at most
    // once; one set after that is not called.
    if (!frameSize.isEmpty() || size.isEmpty())
        return;
    frameSize = size;
    if (frameSizeKnown)
        frameSizeKnown();
}

void QtVideoDevice::fail()
{
    // Keeps playFailed to a single call however many errors follow.
    if (failed)
        return;
    failed = true;
    if (playFailed)
        playFailed();
}

} // namespace media
