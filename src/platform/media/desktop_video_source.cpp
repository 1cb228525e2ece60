/*
 * Plays a video in a child process, writing commands to its input as lines of text and reading
 * binary reports from its output. Reports are decoded as they arrive, but each is acted on in a
 * later turn, where it updates the stored progress or calls the listener. A shared token ties
 * those posted calls to the current process: replacing it silences whatever is still queued. Every
 * play starts a new process, and closing ends it.
 */
#include "platform/media/desktop_video_source.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QProcess>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/device/tasks.h"
#include "platform/media/video_wire.h"

namespace platform {
namespace {

using videowire::Report;

constexpr double kMsPerSecond = 1000;

/// A video in the video program. Getters answer what the program reported last.
class ProgramStream : public VideoStream {
public:
    ProgramStream(Tasks& tasks, QString program, VideoListener listener)
        : tasks_(tasks), program_(std::move(program)), listener_(std::move(listener)) {}
    ~ProgramStream() override { dropProgram(); }

    void play(const QString& url) override {
        dropProgram();
        progress_ = {};
        player_ = std::make_unique<QProcess>();
        player_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(player_.get(), &QProcess::readyReadStandardOutput, [this] { readReports(); });
        // Closing destroys the process, so it is posted rather than done inside the process's own
        // signal.
        QObject::connect(player_.get(), &QProcess::finished, [this] { later([this] { close(); }); });
        QObject::connect(player_.get(), &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            qWarning() << "Could not start the video program:" << player_->errorString();
            later([this] { close(); });
        });
        // The volume goes along as an argument, so one set before playing takes effect too.
        player_->start(program_, {url, QString::number(volume_)});
        report(VideoStatus::Started);
    }

    void pause() override {
        if (player_) send(videowire::pauseCommand);
    }
    void resume() override {
        if (player_) send(videowire::resumeCommand);
    }

    // The time is in seconds and the stored total in milliseconds: with a total of 90000, seeking
    // to 120 shows 90. Before the first progress report the total is 0, and so is the time shown.
    void seek(double time) override {
        if (!player_) return;
        send(videowire::seekCommand, time);
        // Until the program tells, the playhead is where it was sent.
        progress_.time = std::clamp(time, 0.0, progress_.total / kMsPerSecond);
    }

    void close() override {
        if (!player_) return;
        // The process is dropped before Closed is posted. The other way round, dropping it would
        // silence that report as well.
        dropProgram();
        report(VideoStatus::Closed);
    }

    double time() const override { return progress_.time; }
    double bytesLoaded() const override { return progress_.loaded; }
    double bytesTotal() const override { return progress_.total; }

    double volume() const override { return volume_; }
    void setVolume(double volume) override {
        volume_ = std::clamp(volume, 0.0, 1.0);
        if (player_) send(videowire::volumeCommand, volume_);
    }

    void setBufferTime(double /*time*/) override {}

private:
    struct Progress {
        double time = 0;
        double loaded = 0;
        double total = 0;
    };

    void send(const char* command, std::optional<double> number = {}) {
        // The program may have ended while the posted close is still waiting, so the process
        // exists but takes no input.
        if (player_->state() == QProcess::NotRunning) return;
        QByteArray line(command);
        // A volume of one half becomes the command, a space, 0.5 and a line break.
        if (number) line += ' ' + QByteArray::number(*number);
        player_->write(line + '\n');
    }

    /// Takes every report that has fully arrived. Whatever it does with them happens in a later turn.
    void readReports() {
        QDataStream in(player_.get());
        for (;;) {
            // A report may arrive in pieces. If the commit fails, the stream goes back to the
            // report's start, and the next arrival reads it again from there.
            in.startTransaction();
            Report kind{};
            in >> kind;
            std::function<void()> take = readReport(in, kind);
            // This must come before the check for nonsense: half a frame can also read as a null
            // image, and is merely incomplete.
            if (!in.commitTransaction()) return;
            if (!take) {
                qWarning() << "The video program sent what it cannot have meant";
                later([this] { close(); });
                return;
            }
            later(std::move(take));
        }
    }

    /// What to do with the report of this kind, or null for one that makes no sense.
    std::function<void()> readReport(QDataStream& in, Report kind) {
        switch (kind) {
            case Report::Status: {
                qint32 status = 0;
                in >> status;
                return [this, status] { takeStatus(static_cast<VideoStatus>(status)); };
            }
            case Report::Metadata: {
                VideoMetadata metadata;
                in >> metadata.duration >> metadata.pictureSize;
                return [this, metadata] { notify(listener_.metadata, metadata); };
            }
            case Report::Progress: {
                Progress progress;
                in >> progress.time >> progress.loaded >> progress.total;
                return [this, progress] { progress_ = progress; };
            }
            case Report::Frame: {
                const QImage frame = videowire::readFrame(in);
                if (frame.isNull()) return {};
                return [this, frame] {
                    // Sent before the listener is called, since the listener may destruct the
                    // stream. The process is still there, because dropping it would have kept this
                    // call from running.
                    send(videowire::nextCommand);
                    notify(listener_.frame, frame);
                };
            }
        }
        return {};
    }

    void takeStatus(VideoStatus status) {
        switch (status) {
            case VideoStatus::Started: return;  // told by `play`
            // Goes through close, which ends the process and tells the listener itself, so Closed
            // is not told twice.
            case VideoStatus::Closed: close(); return;
            case VideoStatus::Paused:
            case VideoStatus::Resumed:
            case VideoStatus::Ended: break;
        }
        notify(listener_.status, status);
    }

    /// Ends the program, and drops the reports that are still on their way.
    void dropProgram() {
        if (player_) {
            // Without this, the kill would emit finished and post a close, which could then hit
            // the process that play starts next.
            player_->disconnect();
            player_->kill();
            player_->waitForFinished();
        }
        player_.reset();
        // Replacing the token destroys the old one, and calls posted under it find their weak
        // pointer expired. Calls posted from here on belong to the new token.
        reportsWanted_ = std::make_shared<bool>();
    }

    void report(VideoStatus status) {
        later([this, status] { notify(listener_.status, status); });
    }

    void later(std::function<void()> call) {
        // The call holds the token weakly, so that waiting in the queue does not keep it alive.
        // The check also covers a destructed stream, whose token goes with it.
        tasks_.post([wanted = std::weak_ptr(reportsWanted_), call = std::move(call)] {
            if (!wanted.expired()) call();
        });
    }

    /// Takes a copy, since the listener may destruct the stream.
    template <class Callback, class Argument>
    static void notify(Callback callback, const Argument& argument) {
        if (callback) callback(argument);
    }

    Tasks& tasks_;
    QString program_;
    VideoListener listener_;
    std::unique_ptr<QProcess> player_;
    // Only its lifetime matters; the value is not read.
    std::shared_ptr<bool> reportsWanted_;
    Progress progress_;
    double volume_ = 1;
};

}  // namespace

DesktopVideoSource::DesktopVideoSource(Tasks& tasks)
    : DesktopVideoSource(tasks, QCoreApplication::applicationDirPath() + "/" YUMODO_VIDEO_PROGRAM) {}

// No process runs yet; the stream starts one when it is told to play.
std::unique_ptr<VideoStream> DesktopVideoSource::createStream(VideoListener listener) {
    return std::make_unique<ProgramStream>(tasks_, program_, std::move(listener));
}

}  // namespace platform
