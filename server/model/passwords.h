#pragma once

#include <QString>
#include <functional>

namespace standin {

/// The app's MD5: over the low byte of each UTF-16 unit, as 32 lower-case hexadecimal digits.
QString md5(const QString& text);

/// What a login sends in place of the password's hash.
QString loginDigest(const QString& username, const QString& salt, const QString& passwordHash);

/// Keeps passwords as verifiers: salted, slow hashes of the login digest, which are of no use for logging in.
class Passwords {
public:
    /// `beforeHashing` is called before each hash, on its thread.
    Passwords(QString salt, int rounds, std::function<void()> beforeHashing = {});

    QString makeVerifier(const QString& username, const QString& passwordHash) const;
    /// Whether the digest is the one that the verifier was made from. Without a verifier, as for an unknown
    /// phone, it answers false in the time that a wrong password takes.
    bool verify(const QString& verifier, const QString& digest) const;

private:
    /// "rounds$salt$key", so that a verifier can be checked after the number of rounds has changed.
    QString derive(const QString& digest, int rounds, const QString& salt) const;

    QString salt_;
    int rounds_;
    std::function<void()> beforeHashing_;
};

}  // namespace standin
