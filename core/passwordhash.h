#pragma once
// Salted slow hashes (Argon2id, libsodium) of user-account passwords.

#include <QString>

namespace Ochronix::PasswordHash {

/// The Argon2id hash string of a password (self-describing, with salt and limits).
QString hash(const QString &password);
/// Whether the password matches a stored hash string; an empty or malformed hash never matches.
bool verify(const QString &storedHash, const QString &password);
/// A random password of the given length from letters and digits (no look-alike characters).
QString generate(int length = 12);

} // namespace Ochronix::PasswordHash
