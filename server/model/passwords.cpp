#include "server/model/passwords.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

#include "server/model/secrets.h"

namespace standin {
namespace {

constexpr int kVerifierSaltLength = 24;
constexpr int kKeyLength = 32;

}  // namespace

QString md5(const QString& text) {
    QByteArray lowBytes;
    for (const QChar unit : text) lowBytes.append(static_cast<char>(unit.cell()));
    return QCryptographicHash::hash(lowBytes, QCryptographicHash::Md5).toHex();
}

QString loginDigest(const QString& username, const QString& salt, const QString& passwordHash) {
    return md5(username + salt + passwordHash);
}

Passwords::Passwords(QString salt, int rounds, std::function<void()> beforeHashing)
    : salt_(std::move(salt)), rounds_(rounds), beforeHashing_(std::move(beforeHashing)) {}

QString Passwords::derive(const QString& digest, int rounds, const QString& salt) const {
    if (beforeHashing_) beforeHashing_();
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, digest.toUtf8(),
                                                              salt.toUtf8(), rounds, kKeyLength);
    return QStringList{QString::number(rounds), salt, key.toHex()}.join('$');
}

QString Passwords::makeVerifier(const QString& username, const QString& passwordHash) const {
    return derive(loginDigest(username, salt_, passwordHash), rounds_, randomText(kVerifierSaltLength));
}

bool Passwords::verify(const QString& verifier, const QString& digest) const {
    const QStringList fields = verifier.split('$');
    if (fields.size() != 3) {
        derive(digest, rounds_, randomText(kVerifierSaltLength));
        return false;
    }
    return isSameSecret(verifier.toUtf8(), derive(digest, fields[0].toInt(), fields[1]).toUtf8());
}

}  // namespace standin
