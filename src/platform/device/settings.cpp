/*
 * Reads an INI file into a complete `Settings` or throws, so a caller never gets a half-filled
 * one. Each value passes through `readText`, and addresses go on through `readAddress`; the first
 * one that is bad ends the reading in `refuse`.
 */
#include "platform/device/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include "platform/value/object.h"

namespace platform {
namespace {

constexpr int kDefaultServerPort = 20002;
// `QUrl` itself uses -1 for no port, so setting it leaves the host alone.
constexpr int kNoPort = -1;

// Names the file and the key but not the value, which may be a secret.
[[noreturn]] void refuse(const QSettings& ini, const QString& key, const QString& problem) {
    throw Error(ini.fileName() + ": the setting " + key + " " + problem);
}

QString readText(const QSettings& ini, const QString& key) {
    // Qt takes a value with a bare comma for a list.
    QString text = ini.value(key).toStringList().join(',');
    // A key that is there with nothing after it counts as missing too.
    if (text.isEmpty()) refuse(ini, key, "is missing");
    return text;
}

// With the default 20002, "example" becomes "example:20002", while "example:81" stays as it is. A
// user name or port 0 is refused.
QString readAddress(const QSettings& ini, const QString& key, int defaultPort = kNoPort) {
    QUrl url;
    url.setAuthority(readText(ini, key), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.port() == 0) {
        refuse(ini, key, "must be host or host:port");
    }
    url.setPort(url.port(defaultPort));
    return url.authority(QUrl::FullyEncoded);
}

}  // namespace

Settings Settings::read(const QString& file) {
    // Checked first, since QSettings takes an absent file for an empty one without an error.
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        throw Error(file + ": cannot read the settings; name them with --config FILE");

    const QSettings ini(file, QSettings::IniFormat);
    if (ini.allKeys().isEmpty() || ini.status() != QSettings::NoError)
        throw Error(file + ": not an INI file of settings");
    return {
        .serverAddress = readAddress(ini, "server/address", kDefaultServerPort),
        .passwordSalt = readText(ini, "server/passwordSalt"),
        .uploadHost = readAddress(ini, "cloud/uploadHost"),
        .fileHost = readAddress(ini, "cloud/fileHost"),
        .uploadToken = readText(ini, "cloud/uploadToken"),
    };
}

}  // namespace platform
