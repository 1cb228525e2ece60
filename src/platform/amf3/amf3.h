#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/value/value.h"

// AMF3, the form in which values travel to the server and lie in the local stores. Safe on any thread.
namespace platform::amf3 {

/// Names the externalizable class as which a `List` travels. Until there is one, a list is written as a plain
/// array and no externalizable object can be read.
void registerListAlias(const QString& name);
QString listAlias();

/// Writes one bare value. What occurs twice in it is written once and referred to afterwards: equal texts,
/// and the same date, collection or byte array. Functions and objects are written as null. A record is an
/// anonymous dynamic object, or, when one of its keys is empty, which would end the dynamic members, an
/// anonymous object whose members are all sealed.
///
/// Gives no bytes for a value that the format cannot hold: a text or bytes of 2^28 bytes or more, an array of
/// 2^28 items or more, a reference to the 2^28th text or object, or a record with two keys that differ only
/// in halves of characters that stand alone, which UTF-8 spells alike. Any other value takes at least a byte.
QByteArray encode(const Value& value);

/// Reads bytes that hold exactly one value. Typed objects, dictionaries and arrays with named members become
/// records, vectors become arrays, and XML becomes text.
///
/// Gives nothing for malformed input, for a value that names a member twice (keys that read as the same
/// text, such as 1 and "1", count as one), and for a value that would be unsafe to walk: one that contains
/// itself, nests too deeply, or unfolds through its references out of all proportion to its bytes.
std::optional<Value> decode(const QByteArray& bytes);

}  // namespace platform::amf3
