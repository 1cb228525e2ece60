// The video program, which the app starts beside itself for each video that it plays. Its libraries, its
// threads and all that it decodes end with it, and frames reach the app as pixels, so that no graphics
// stack is ever loaded for them.

#include <unistd.h>

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMediaTimeRange>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/media/video_stream.h"
#include "platform/media/video_wire.h"

namespace platform {
namespace {

/// Runs a call in a later turn of the event loop.
using Post = std::function<void(std::function<void()>)>;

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
    MediaPlayerStream(Post post, VideoListener listener)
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

    Post post_;
    VideoListener listener_;
    std::unique_ptr<Playback> playback_;
    std::shared_ptr<bool> reportsWanted_;
    double volume_ = 1;
    bool paused_ = false;
};

/// Writes the reports of a stream to the standard output, and hands it the commands of the standard input.
class Relay {
public:
    explicit Relay(double volume) {
        out_.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
        stream_.setVolume(volume);
        QObject::connect(&commands_, &QSocketNotifier::activated, [this] { readCommands(); });
        // The clock of the app asks for the playhead a few times a second.
        QObject::connect(&progressClock_, &QTimer::timeout, [this] { sendProgress(); });
        progressClock_.start(kProgressMs);
    }

    void play(const QString& url) { stream_.play(url); }

private:
    static constexpr int kProgressMs = 100;

    VideoListener listener() {
        return {
            .metadata =
                [this](const VideoMetadata& metadata) {
                    send([&](QDataStream& out) {
                        out << videowire::Report::Metadata << metadata.duration << metadata.pictureSize;
                    });
                },
            .status = [this](VideoStatus status) { sendStatus(status); },
            .frame = [this](const QImage& frame) { takeFrame(frame); },
        };
    }

    void readCommands() {
        char chunk[256];
        const ssize_t read = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (read <= 0) {
            // The app closed the video, or is gone.
            commands_.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        input_.append(chunk, read);
        for (qsizetype end = input_.indexOf('\n'); end >= 0; end = input_.indexOf('\n')) {
            const QList<QByteArray> words = input_.left(end).split(' ');
            input_.remove(0, end + 1);
            obey(words.value(0), words.value(1).toDouble());
        }
    }

    void obey(const QByteArray& command, double number) {
        if (command == videowire::pauseCommand) {
            stream_.pause();
        } else if (command == videowire::resumeCommand) {
            stream_.resume();
        } else if (command == videowire::seekCommand) {
            stream_.seek(number);
            sendProgress();
        } else if (command == videowire::volumeCommand) {
            stream_.setVolume(number);
        } else if (command == videowire::nextCommand) {
            frameShown_ = true;
            if (!waitingFrame_.isNull()) takeFrame(std::exchange(waitingFrame_, {}));
        }
    }

    void takeFrame(const QImage& frame) {
        if (!std::exchange(frameShown_, false)) {
            waitingFrame_ = frame;
            return;
        }
        sendProgress();
        send([&](QDataStream& out) {
            out << videowire::Report::Frame;
            videowire::writeFrame(out, frame);
        });
    }

    /// The playhead comes first, so that the app reads where a pause left it.
    void sendStatus(VideoStatus status) {
        sendProgress();
        send([&](QDataStream& out) { out << videowire::Report::Status << qint32(status); });
        if (status == VideoStatus::Closed) QCoreApplication::exit(1);
    }

    void sendProgress() {
        const std::tuple progress{stream_.time(), stream_.bytesLoaded(), stream_.bytesTotal()};
        if (std::exchange(progress_, progress) == progress) return;
        send([&](QDataStream& out) {
            out << videowire::Report::Progress << std::get<0>(progress) << std::get<1>(progress)
                << std::get<2>(progress);
        });
    }

    template <class Fields>
    void send(Fields fields) {
        QByteArray message;
        QDataStream out(&message, QIODevice::WriteOnly);
        fields(out);
        out_.write(message);
    }

    QFile out_;
    QByteArray input_;
    QSocketNotifier commands_{STDIN_FILENO, QSocketNotifier::Read};
    QTimer progressClock_;
    std::tuple<double, double, double> progress_{-1, -1, -1};
    bool frameShown_ = true;
    QImage waitingFrame_;
    MediaPlayerStream stream_{[](std::function<void()> call) { QTimer::singleShot(0, std::move(call)); },
                              listener()};
};

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
    // Frames are turned into pixels on the processor. Without a display, no graphics stack is loaded.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    const QGuiApplication application(argc, argv);
    if (argc != 3) {
        qWarning() << "Usage: yumodo-video ADDRESS VOLUME";
        return 2;
    }
    platform::Relay relay(QString(argv[2]).toDouble());
    relay.play(QString::fromLocal8Bit(argv[1]));
    return QCoreApplication::exec();
}
