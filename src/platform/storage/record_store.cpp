/*
 * Turns a record's name into a file path, and carries the record through AMF3 to and from that
 * file.
 */
#include "platform/storage/record_store.h"

#include "platform/amf3/amf3.h"
#include "platform/storage/app_files.h"

namespace platform {
namespace {

// Percent-encoding turns "/" into "%2F", so a name such as "a/b" stays one file,
// "stores/a%2Fb.amf".
QString pathOf(const QString& name) {
    return "stores/" + QString::fromLatin1(name.toUtf8().toPercentEncoding()) + ".amf";
}

}  // namespace

Record RecordStore::read(const QString& name) const {
    const auto bytes = files_.read(pathOf(name));
    return bytes ? amf3::decode(*bytes).value_or(Value()).toRecord() : Record();
}

bool RecordStore::write(const QString& name, const Record& record) const {
    if (record.isEmpty()) return files_.remove(pathOf(name));
    const QByteArray bytes = amf3::encode(record);
    return !bytes.isEmpty() && files_.write(pathOf(name), bytes);
}

}  // namespace platform
