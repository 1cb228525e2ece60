#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace platform {

/// How an HTTP exchange ended.
struct HttpResponse {
    /// Fewer bytes came than were announced. Such a response is never `ok`.
    bool isIncomplete() const { return body.size() < bytesExpected; }
    /// The server answered with a status of the 200s: the body is what was asked for, as far as it came.
    bool hasSuccessStatus() const { return status >= kFirstSuccessStatus && status < kFirstRedirectStatus; }

    static constexpr int kFirstSuccessStatus = 200;
    static constexpr int kFirstRedirectStatus = 300;

    /// False without a connection, for a status of 400 or more, and for a body that broke off.
    bool ok = false;
    /// 0 when the server did not answer.
    int status = 0;
    /// Whatever arrived, also of a failure.
    QByteArray body;
    /// Why it is not `ok`, for the log.
    QString failure;
    /// The announced length of the body; -1 when there was none.
    qint64 bytesExpected = -1;
    /// The cookies that the server set, as names and values.
    std::vector<std::pair<QByteArray, QByteArray>> cookies;
};

}  // namespace platform
