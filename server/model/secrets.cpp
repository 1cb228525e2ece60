#include "server/model/secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "server/store/database.h"

namespace standin {
namespace {

constexpr int kSaltLength = 13;

/// In the picture store's form: an access key, a signature and a policy.
QString newUploadToken() {
    return randomText(40) + ':' + randomText(28) + ':' + randomText(52);
}

}  // namespace

Secrets loadSecrets(Database& db) {
    Value row;
    db.transact([&] {
        db.runScript("CREATE TABLE IF NOT EXISTS secrets (id INTEGER PRIMARY KEY, salt TEXT, token TEXT)");
        db.run("INSERT OR IGNORE INTO secrets VALUES (1, ?, ?)", {randomText(kSaltLength), newUploadToken()});
        row = db.find("secrets", 1);
    });
    return {row["salt"].toString(), row["token"].toString()};
}

QString randomText(int length, QStringView alphabet) {
    QString text;
    while (text.size() < length) text.append(alphabet[QRandomGenerator::system()->bounded(alphabet.size())]);
    return text;
}

QByteArray tokenHash(QByteArrayView token) {
    return QCryptographicHash::hash(token, QCryptographicHash::Sha256).toHex();
}

bool isSameSecret(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    int difference = 0;
    for (qsizetype index = 0; index < a.size(); ++index) difference |= a[index] ^ b[index];
    return difference == 0;
}

}  // namespace standin
