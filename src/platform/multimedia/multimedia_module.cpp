// The module of the computer's camera and video player, which the platform loads by their first use.

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCamera>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMediaTimeRange>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <utility>

#include "platform/media/multimedia.h"

namespace platform {
namespace {

constexpr QSize kPreviewSize(640, 480);
constexpr double kMsPerSecond = 1000;

/// One video from `play` to `close`. Connections made with it as their context end with it.
struct Playback : QObject {
    Playback() {
        player.setVideoSink(&sink);
        if (!QMediaDevices::audioOutputs().isEmpty()) player.setAudioOutput(new QAudioOutput(&player));
    }

    QVideoSink sink;
    QMediaPlayer player;
    QSize pictureSize;
    bool metadataReported = false;
    /// The newest frame that the listener has not been given; older ones are skipped.
    QVideoFrame waitingFrame;
};

class MediaPlayerStream : public VideoStream {
public:
    MediaPlayerStream(Multimedia::Post post, VideoListener listener)
        : post_(std::move(post)), listener_(std::move(listener)) {}
    ~MediaPlayerStream() override { dropPlayback(); }

    void play(const QString& url) override {
        dropPlayback();
        playback_ = std::make_unique<Playback>();
        listenToPlayback();
        setVolume(volume_);
        playback_->player.setSource(QUrl(url));
        playback_->player.play();
        paused_ = false;
        report(VideoStatus::Started);
    }

    void pause() override {
        if (!playback_ || std::exchange(paused_, true)) return;
        playback_->player.pause();
        report(VideoStatus::Paused);
    }

    void resume() override {
        if (!playback_) return;
        playback_->player.play();
        if (std::exchange(paused_, false)) report(VideoStatus::Resumed);
    }

    void seek(double time) override {
        if (!playback_) return;
        QMediaPlayer& player = playback_->player;
        // Qt stops at the end, where a stream only waits for more.
        if (!paused_ && player.playbackState() == QMediaPlayer::StoppedState) player.play();
        const double position =
            std::min(std::max(0.0, time * kMsPerSecond), static_cast<double>(player.duration()));
        player.setPosition(static_cast<qint64>(position));
    }

    void close() override {
        if (!playback_) return;
        dropPlayback();
        report(VideoStatus::Closed);
    }

    double time() const override {
        return playback_ ? static_cast<double>(playback_->player.position()) / kMsPerSecond : 0;
    }

    // Qt counts no bytes, so milliseconds of video stand in for them.
    double bytesTotal() const override {
        return playback_ ? std::max(0.0, static_cast<double>(playback_->player.duration())) : 0;
    }
    double bytesLoaded() const override {
        if (!playback_) return 0;
        const QMediaPlayer& player = playback_->player;
        const qint64 loaded = std::max(player.bufferedTimeRange().latestTime(), player.position());
        return std::min(static_cast<double>(loaded), bytesTotal());
    }

    double volume() const override { return volume_; }
    void setVolume(double volume) override {
        volume_ = std::min(std::max(0.0, volume), 1.0);
        if (QAudioOutput* output = playback_ ? playback_->player.audioOutput() : nullptr) {
            output->setVolume(static_cast<float>(volume_));
        }
    }

    void setBufferTime(double /*time*/) override {}

private:
    void listenToPlayback() {
        Playback* playback = playback_.get();
        QObject::connect(&playback->sink, &QVideoSink::videoFrameChanged, playback,
                         [this](const QVideoFrame& frame) { takeFrame(frame); });
        QObject::connect(&playback->player, &QMediaPlayer::durationChanged, playback,
                         [this] { reportMetadata(); });
        QObject::connect(&playback->player, &QMediaPlayer::mediaStatusChanged, playback,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia) report(VideoStatus::Ended);
                         });
        QObject::connect(&playback->player, &QMediaPlayer::errorOccurred, playback, [this] {
            qWarning() << "Could not play a video:" << playback_->player.errorString();
            later([this] { close(); });
        });
    }

    /// Also drops the reports that are still on their way.
    void dropPlayback() {
        if (playback_) {
            playback_->sink.disconnect(playback_.get());
            playback_->player.disconnect(playback_.get());
        }
        playback_.reset();
        reportsWanted_ = std::make_shared<bool>();
    }

    void takeFrame(const QVideoFrame& frame) {
        if (!frame.isValid()) return;
        playback_->pictureSize = frame.size();
        reportMetadata();
        if (std::exchange(playback_->waitingFrame, frame).isValid()) return;
        later([this] { notify(listener_.frame, std::exchange(playback_->waitingFrame, {}).toImage()); });
    }

    void reportMetadata() {
        const VideoMetadata metadata{.duration = bytesTotal() / kMsPerSecond,
                                     .pictureSize = playback_->pictureSize};
        if (metadata.duration <= 0 || metadata.pictureSize.isEmpty()) return;
        if (std::exchange(playback_->metadataReported, true)) return;
        later([this, metadata] { notify(listener_.metadata, metadata); });
    }

    void report(VideoStatus status) {
        later([this, status] { notify(listener_.status, status); });
    }

    void later(std::function<void()> call) {
        post_([wanted = std::weak_ptr(reportsWanted_), call = std::move(call)] {
            if (!wanted.expired()) call();
        });
    }

    /// Takes a copy, since the listener may destruct the stream.
    template <class Callback, class Argument>
    static void notify(Callback callback, const Argument& argument) {
        if (callback) callback(argument);
    }

    Multimedia::Post post_;
    VideoListener listener_;
    std::unique_ptr<Playback> playback_;
    std::shared_ptr<bool> reportsWanted_;
    double volume_ = 1;
    bool paused_ = false;
};

/// Shows what the camera sees; accepting it keeps the last frame. A failing camera rejects it.
class Viewfinder : public QDialog {
public:
    explicit Viewfinder(std::shared_ptr<QImage> picture) : picture_(std::move(picture)) {
        setWindowTitle("拍照");
        addControls();
        connect(&sink_, &QVideoSink::videoFrameChanged, this, &Viewfinder::showFrame);
        connect(&camera_, &QCamera::errorOccurred, this, &QDialog::reject, Qt::QueuedConnection);
        connect(this, &QDialog::finished, &camera_, &QCamera::stop);
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        camera_.start();
    }

private:
    void addControls() {
        preview_->setFixedSize(kPreviewSize);
        preview_->setAlignment(Qt::AlignCenter);

        auto* buttons = new QDialogButtonBox(this);
        shutter_ = buttons->addButton("拍照", QDialogButtonBox::AcceptRole);
        shutter_->setEnabled(false);
        buttons->addButton("取消", QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* column = new QVBoxLayout(this);
        column->addWidget(preview_);
        column->addWidget(buttons);
    }

    void showFrame(const QVideoFrame& frame) {
        if (!frame.isValid()) return;
        *picture_ = frame.toImage();
        preview_->setPixmap(QPixmap::fromImage(picture_->scaled(kPreviewSize, Qt::KeepAspectRatio)));
        shutter_->setEnabled(!picture_->isNull());
    }

    QLabel* preview_ = new QLabel(this);
    QPushButton* shutter_ = nullptr;
    std::shared_ptr<QImage> picture_;
    QCamera camera_;
    QVideoSink sink_;
    QMediaCaptureSession session_;
};

class QtMultimedia : public Multimedia {
public:
    bool hasCamera() const override { return !QMediaDevices::videoInputs().isEmpty(); }

    std::unique_ptr<QDialog> createViewfinder(std::shared_ptr<QImage> picture) override {
        return std::make_unique<Viewfinder>(std::move(picture));
    }

    std::unique_ptr<VideoStream> createStream(Post post, VideoListener listener) override {
        return std::make_unique<MediaPlayerStream>(std::move(post), std::move(listener));
    }
};

}  // namespace
}  // namespace platform

platform::Multimedia* yumodoMultimedia() {
    static platform::QtMultimedia multimedia;
    return &multimedia;
}
