#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace standin {

class Database;

/// What the app must know to log in and to upload.
struct Secrets {
    QString passwordSalt;
    QString uploadToken;
};

/// Reads the secrets, having made them at random on the first start.
Secrets loadSecrets(Database& db);

/// Unguessable characters from the alphabet.
QString randomText(int length, QStringView alphabet = u"abcdefghijklmnopqrstuvwxyz0123456789");

/// What the records keep of a token that a client holds, such as a session's id: its SHA-256, which lets no
/// one in who reads the records.
QByteArray tokenHash(QByteArrayView token);

/// Compares in a time that does not tell where the two differ.
bool isSameSecret(QByteArrayView a, QByteArrayView b);

}  // namespace standin
