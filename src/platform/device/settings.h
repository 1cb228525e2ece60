#pragma once

#include <QString>

namespace platform {

/// Where the app's servers are and how it is let in. The salt and the token are secrets: never log them.
struct Settings {
    /// Reads an INI file. Throws an `Error` of one line that names the setting that is missing or bad.
    static Settings read(const QString& file);

    /// `server/address`, always as host:port.
    QString serverAddress;
    /// `server/passwordSalt`
    QString passwordSalt;
    /// `cloud/uploadHost`, as host or host:port.
    QString uploadHost;
    /// `cloud/fileHost`, likewise.
    QString fileHost;
    /// `cloud/uploadToken`
    QString uploadToken;
};

}  // namespace platform
