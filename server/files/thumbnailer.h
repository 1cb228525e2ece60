#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <chrono>
#include <functional>

namespace standin {

/// Makes a thumbnail in a program of its own, a process for each, under limits on its memory and processor
/// time that are set in the process before it starts. A decoder that a picture leads astray, in a way that no
/// look at its bytes foresaw, costs that process and never the stand-in.
class Thumbnailer {
public:
    /// What a process may take, which it ends at once when it tries to go beyond.
    struct Limits {
        /// Of its data: what it allocates, its copy of the picture included.
        qint64 memory = 0;
        /// Of processor time.
        int seconds = 2;
    };

    struct Order {
        /// As told by the bytes themselves, so that no other decoder is tried.
        QByteArray format;
        QByteArray picture;
        /// The part of the picture that the thumbnail shows, at `size`.
        QRect part;
        QSize size;
        Limits limits;
    };

    /// Answers whether the client has gone, which ends the process.
    using Abandoned = std::function<bool()>;

    /// The program beside this one.
    Thumbnailer();
    explicit Thumbnailer(QString program) : program_(std::move(program)) {}

    /// The encoded thumbnail; empty when the picture cannot be decoded, when the process went past its limits
    /// and when `isAbandoned` said so first.
    QByteArray make(const Order& order, const Abandoned& isAbandoned) const;

    /// What a process takes before it reads a picture: the program, its libraries and their heaps.
    static constexpr qint64 kOwnMemory = qint64{16} * 1024 * 1024;

private:
    QString program_;
};

}  // namespace standin
