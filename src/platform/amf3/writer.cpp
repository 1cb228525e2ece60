#include "platform/amf3/writer.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "platform/amf3/amf3.h"
#include "platform/amf3/format.h"

namespace platform::amf3 {
namespace {

bool fitsInteger(double number) {
    const bool isNegativeZero = number == 0 && std::signbit(number);
    return number >= kSmallestInteger && number <= kLargestInteger && number == std::trunc(number) &&
           !isNegativeZero;
}

/// A length, count or index beyond what the format can hold, or keys that it cannot tell apart.
struct Unwritable : std::exception {};

/// UTF-8 has no spelling for a half of a character that stands alone, so keys that differ only in such halves
/// are spelt alike, and a reader would refuse the record that names one member twice.
bool spellsKeysAlike(const Record& record) {
    bool allSpelt = true;
    for (const auto& [key, value] : record) allSpelt = allSpelt && key.isValidUtf16();
    if (allSpelt) return false;
    QSet<QByteArray> spelt;
    for (const auto& [key, value] : record) spelt.insert(key.toUtf8());
    return spelt.size() < record.size();
}

class Writer {
public:
    explicit Writer(std::uint32_t largestLength) : largestLength_(largestLength) {}

    QByteArray writeAll(const Value& value) {
        writeValue(value);
        return std::move(out_);
    }

private:
    void writeValue(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::Absent: return writeMarker(Marker::Undefined);
            case Value::Kind::Boolean: return writeMarker(value.toBool() ? Marker::True : Marker::False);
            case Value::Kind::Number: return writeNumber(value.toNumber());
            case Value::Kind::Text: writeMarker(Marker::String); return writeText(value.toString());
            case Value::Kind::Date: return writeDate(value);
            case Value::Kind::Bytes: return writeByteArray(value.toBytes());
            case Value::Kind::Array: return writeArray(value.toArray());
            case Value::Kind::Record: return writeRecord(value.toRecord());
            case Value::Kind::List: return writeList(value.toList());
            default: return writeMarker(Marker::Null);
        }
    }

    void writeByte(std::uint64_t byte) { out_.append(static_cast<char>(byte)); }
    void writeMarker(Marker marker) { writeByte(static_cast<std::uint8_t>(marker)); }

    /// Seven bits a byte, the top bit announcing more; a fourth byte carries eight.
    void writeU29(std::uint32_t bits) {
        if (bits >= 1U << 21) {
            for (const int shift : {22, 15, 8}) writeByte(bits >> shift | 0x80);
            return writeByte(bits);
        }
        if (bits >= 1U << 14) writeByte(bits >> 14 | 0x80);
        if (bits >= 1U << 7) writeByte(bits >> 7 | 0x80);
        writeByte(bits & 0x7F);
    }

    /// A length or count, or with `isInline` false the index of a reference, above the flag that tells which.
    void writeHeader(qsizetype number, bool isInline) {
        if (number < 0 || number > largestLength_) throw Unwritable();
        writeU29(static_cast<std::uint32_t>(number) << 1 | (isInline ? kInline : 0));
    }

    void writeLength(qsizetype length) { writeHeader(length, true); }

    void writeDouble(double number) {
        const auto bits = std::bit_cast<std::uint64_t>(number);
        for (int shift = 56; shift >= 0; shift -= 8) writeByte(bits >> shift);
    }

    void writeNumber(double number) {
        if (fitsInteger(number)) {
            writeMarker(Marker::Integer);
            writeU29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) & kIntegerMask);
        } else {
            writeMarker(Marker::Double);
            writeDouble(number);
        }
    }

    void writeText(const QString& text) {
        if (text.isEmpty()) return writeLength(0);
        if (const auto known = texts_.constFind(text); known != texts_.cend())
            return writeHeader(*known, false);
        texts_.insert(text, static_cast<std::uint32_t>(texts_.size()));
        const QByteArray utf8 = text.toUtf8();
        writeLength(utf8.size());
        out_.append(utf8);
    }

    /// Writes the marker and answers whether the content must follow; if not, a reference has been written.
    bool beginObject(Marker marker, const void* identity) {
        writeMarker(marker);
        if (const auto known = objects_.constFind(identity); known != objects_.cend()) {
            writeHeader(*known, false);
            return false;
        }
        objects_.insert(identity, objectCount_++);
        return true;
    }

    /// Spells a class out on its first use, which gives it its `index`, and refers to it from then on.
    void writeTraits(std::optional<std::uint32_t>& index, std::uint32_t flags, const QString& className) {
        // A reference to traits stands above a second flag, which is clear.
        if (index) return writeHeader(qsizetype{*index} << 1, true);
        index = traitsCount_++;
        writeU29(flags | kInlineTraits | kInline);
        writeText(className);
    }

    void writeDate(const Value& date) {
        if (!beginObject(Marker::Date, date.identity())) return;
        writeU29(kInline);
        writeDouble(date.toNumber());
    }

    /// Bytes that share their storage, as the references to one byte array that was read do, are written
    /// once and referred to after. Every empty one is written out: all share one storage, whatever they were.
    void writeByteArray(const QByteArray& bytes) {
        writeMarker(Marker::ByteArray);
        if (bytes.isEmpty()) {
            ++objectCount_;
            return writeLength(0);
        }
        const ByteIdentity identity(bytes.constData(), bytes.size());
        if (const auto known = byteArrays_.constFind(identity); known != byteArrays_.cend()) {
            return writeHeader(*known, false);
        }
        byteArrays_.insert(identity, objectCount_++);
        writeLength(bytes.size());
        out_.append(bytes);
    }

    void writeArray(const Array& array) {
        if (!beginObject(Marker::Array, array.identity())) return;
        writeLength(array.size());
        writeText({});
        for (const Value& item : array) writeValue(item);
    }

    void writeRecord(const Record& record) {
        if (!beginObject(Marker::Object, record.identity())) return;
        if (spellsKeysAlike(record)) throw Unwritable();
        if (record.has(QString())) return writeSealedRecord(record);
        writeTraits(recordTraits_, kDynamic, {});
        for (const auto& [key, value] : record) {
            writeText(key);
            writeValue(value);
        }
        writeText({});
    }

    /// The empty name ends the dynamic members, so a record that has a member under it names all of its
    /// members in traits of its own, in their order, and its values follow.
    void writeSealedRecord(const Record& record) {
        const QStringList keys = record.keys();
        if (keys.size() > qsizetype{std::min(largestLength_, kLargestSealedCount)}) throw Unwritable();
        std::optional<std::uint32_t>& index = sealedTraits_[keys];
        const bool isNew = !index;
        writeTraits(index, static_cast<std::uint32_t>(keys.size()) << kSealedCountShift, {});
        if (isNew) {
            for (const QString& key : keys) writeText(key);
        }
        for (const auto& [key, value] : record) writeValue(value);
    }

    void writeList(const List& list) {
        if (!listAlias_.isEmpty()) {
            if (!beginObject(Marker::Object, list.identity())) return;
            writeTraits(listTraits_, kExternalizable, listAlias_);
        }
        writeArray(list.source());
    }

    const std::uint32_t largestLength_;
    const QString listAlias_ = listAlias();
    QByteArray out_;
    QHash<QString, std::uint32_t> texts_;
    QHash<const void*, std::uint32_t> objects_;
    /// The size too, as two byte arrays may begin at one place and end at different ones.
    using ByteIdentity = std::pair<const char*, qsizetype>;
    QHash<ByteIdentity, std::uint32_t> byteArrays_;
    std::uint32_t objectCount_ = 0;
    std::optional<std::uint32_t> recordTraits_;
    QHash<QStringList, std::optional<std::uint32_t>> sealedTraits_;
    std::optional<std::uint32_t> listTraits_;
    std::uint32_t traitsCount_ = 0;
};

}  // namespace

QByteArray encode(const Value& value) {
    return encodeWithin(value, kLargestLength);
}

QByteArray encodeWithin(const Value& value, std::uint32_t largestLength) {
    try {
        return Writer(largestLength).writeAll(value);
    } catch (const Unwritable&) {
        return {};
    }
}

}  // namespace platform::amf3
