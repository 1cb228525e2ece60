#include "server/files/thumbnailer.h"

#include <signal.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>

namespace standin {
namespace {

/// How often a process that works is asked whether its client is still there.
constexpr int kSliceMs = 50;
/// What the picture is written in: the process buffers no more of it than this.
constexpr qsizetype kChunk = 64 * 1024;
/// Beyond its processor time, for a process that waits on nothing that a decoder would wait on.
constexpr std::chrono::seconds kLongestRun{20};

/// The most bytes that a thumbnail of that size can take encoded, with room for the headers.
qint64 largestAnswer(QSize size) {
    return qint64{size.width()} * size.height() * 4 + 64 * 1024;
}

QStringList argumentsOf(const Thumbnailer::Order& order) {
    QStringList arguments{QString::fromLatin1(order.format)};
    for (const int number : {order.part.x(), order.part.y(), order.part.width(), order.part.height(),
                             order.size.width(), order.size.height(), int(order.picture.size())}) {
        arguments.append(QString::number(number));
    }
    return arguments;
}

/// Runs in the process after it is made and before the program starts, where only calls that are safe in a
/// signal handler may be made.
void limitChild(Thumbnailer::Limits limits) {
    const rlimit memory{static_cast<rlim_t>(limits.memory), static_cast<rlim_t>(limits.memory)};
    // The hard limit ends it when it ignores the signal of the soft one.
    const rlimit seconds{static_cast<rlim_t>(limits.seconds), static_cast<rlim_t>(limits.seconds) + 1};
    setrlimit(RLIMIT_DATA, &memory);
    setrlimit(RLIMIT_CPU, &seconds);
    // The stand-in awaits the signals that stop it, which it blocked for every thread that it starts.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

class Run {
public:
    Run(const QString& program, const Thumbnailer::Order& order, Thumbnailer::Abandoned isAbandoned)
        : isAbandoned_(std::move(isAbandoned)),
          deadline_(std::chrono::steady_clock::now() + kLongestRun),
          largestAnswer_(largestAnswer(order.size)) {
        process_.setProgram(program);
        process_.setArguments(argumentsOf(order));
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.setChildProcessModifier([limits = order.limits] { limitChild(limits); });
    }

    ~Run() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(-1);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    QByteArray make(const QByteArray& picture) {
        process_.start();
        if (!process_.waitForStarted(-1)) {
            qWarning().noquote() << "cannot start" << process_.program() << "for a thumbnail";
            return {};
        }
        if (!send(picture)) return {};
        while (process_.state() != QProcess::NotRunning) {
            if (!isGoingOn() || process_.bytesAvailable() > largestAnswer_) return {};
            process_.waitForFinished(kSliceMs);
        }
        if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) return {};
        return process_.readAllStandardOutput();
    }

private:
    /// Writes the picture a chunk at a time, so that the process's buffer holds no second copy of it.
    bool send(const QByteArray& picture) {
        for (qsizetype sent = 0; sent < picture.size(); sent += kChunk) {
            process_.write(picture.constData() + sent, std::min(kChunk, picture.size() - sent));
            while (process_.bytesToWrite() > 0) {
                if (!isGoingOn() || process_.state() == QProcess::NotRunning) return false;
                process_.waitForBytesWritten(kSliceMs);
            }
        }
        process_.closeWriteChannel();
        return true;
    }

    bool isGoingOn() const {
        return !(isAbandoned_ && isAbandoned_()) && std::chrono::steady_clock::now() < deadline_;
    }

    QProcess process_;
    const Thumbnailer::Abandoned isAbandoned_;
    const std::chrono::steady_clock::time_point deadline_;
    const qint64 largestAnswer_;
};

}  // namespace

Thumbnailer::Thumbnailer()
    : Thumbnailer(QCoreApplication::applicationDirPath() + "/" YUMODO_THUMBNAILER_PROGRAM) {}

QByteArray Thumbnailer::make(const Order& order, const Abandoned& isAbandoned) const {
    return Run(program_, order, isAbandoned).make(order.picture);
}

}  // namespace standin
