#include <QtEndian>
#include <algorithm>
#include <bit>
#include <deque>
#include <exception>
#include <vector>

#include "platform/amf3/amf3.h"
#include "platform/amf3/format.h"

namespace platform::amf3 {
namespace {

constexpr int kDeepestNesting = 128;

/// An announced length is trusted this far; a longer array grows as its items arrive.
constexpr std::uint32_t kLargestReserve = 1024;
constexpr int kLargestRecordReserve = 32;

// The weight of a value is the work of walking it with every reference unfolded: one for each value in it,
// and one for each few characters or bytes.
constexpr qint64 kFreeWeight = 1 << 20;
constexpr qint64 kWeightPerInputByte = 16;
constexpr qint64 kCharactersPerWeight = 16;

struct Malformed : std::exception {};

void require(bool condition) {
    if (!condition) throw Malformed();
}

/// Whether the three bytes at `at` encode a UTF-16 half of the given kind: 0xA0 for the leading halves,
/// 0xB0 for the trailing ones.
bool isHalf(QByteArrayView bytes, qsizetype at, std::uint8_t kind) {
    return at + 3 <= bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xED &&
           (static_cast<std::uint8_t>(bytes[at + 1]) & 0xF0) == kind &&
           (static_cast<std::uint8_t>(bytes[at + 2]) & 0xC0) == 0x80;
}

/// The bits that a three-byte sequence carries.
char16_t halfAt(QByteArrayView bytes, qsizetype at) {
    return static_cast<char16_t>((bytes[at] & 0x0F) << 12 | (bytes[at + 1] & 0x3F) << 6 |
                                 (bytes[at + 2] & 0x3F));
}

/// Decodes UTF-8, where some writers spell a character beyond the 16-bit range as its two UTF-16 halves,
/// three bytes each. Such a pair is the one character; a half alone is malformed, as in standard UTF-8, and
/// reads as replacement characters.
QString fromWire(QByteArrayView bytes) {
    QString text;
    qsizetype done = 0;
    for (qsizetype at = bytes.indexOf('\xED'); at >= 0; at = bytes.indexOf('\xED', at)) {
        if (isHalf(bytes, at, 0xA0) && isHalf(bytes, at + 3, 0xB0)) {
            text += QString::fromUtf8(bytes.sliced(done, at - done));
            text += QChar(halfAt(bytes, at));
            text += QChar(halfAt(bytes, at + 3));
            done = at += 6;
        } else {
            ++at;
        }
    }
    return done == 0 ? QString::fromUtf8(bytes) : text + QString::fromUtf8(bytes.sliced(done));
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : next_(bytes.constData()),
          end_(next_ + bytes.size()),
          weightLimit_(kFreeWeight + kWeightPerInputByte * bytes.size()) {}

    Value readAll() {
        Value value = readValue();
        require(next_ == end_);
        return value;
    }

private:
    struct Traits {
        bool isList = false;
        bool isDynamic = false;
        std::vector<QString> sealedKeys;
        /// The record last read with these traits, whose keys the next one likely has too.
        std::optional<Record> last;
    };

    /// An entry of the object table. It stays absent while its content is being read.
    struct Slot {
        Value value;
        qint64 weight = 0;
        int height = 0;
    };

    Value readValue() {
        addWeight(1);
        const auto marker = static_cast<Marker>(readByte());
        switch (marker) {
            case Marker::Undefined: return {};
            case Marker::Null: return nullptr;
            case Marker::False: return false;
            case Marker::True: return true;
            case Marker::Integer: return static_cast<std::int32_t>(readU29() << 3) >> 3;
            case Marker::Double: return readDouble();
            case Marker::String: return readText();
            default: break;
        }
        require(marker <= Marker::Dictionary);
        const std::uint32_t header = readU29();
        return header & kInline ? readIntoSlot(marker, header) : followReference(header >> 1);
    }

    Value readIntoSlot(Marker marker, std::uint32_t header) {
        const std::size_t index = objects_.size();
        objects_.emplace_back();
        const qint64 weightBefore = weight_;
        const int deepestBefore = std::exchange(deepest_, 0);

        reachDepth(++depth_);
        Value value = readContent(marker, header);
        --depth_;

        objects_[index] = {value, weight_ - weightBefore, deepest_ - depth_};
        reachDepth(deepestBefore);
        return value;
    }

    Value followReference(std::uint32_t index) {
        require(index < objects_.size() && !objects_[index].value.isAbsent());
        const Slot& slot = objects_[index];
        addWeight(slot.weight);
        reachDepth(depth_ + slot.height);
        return slot.value;
    }

    Value readContent(Marker marker, std::uint32_t header) {
        const std::uint32_t length = header >> 1;
        switch (marker) {
            case Marker::Object: return readObject(readTraits(header));
            case Marker::Date: return Value::fromEpochMs(readDouble());
            case Marker::Array: return readArray(length);
            case Marker::ByteArray: return readBytes(length).toByteArray();
            case Marker::XmlDocument:
            case Marker::Xml: return fromWire(readBytes(length));
            case Marker::Dictionary: return readDictionary(length);
            default: return readVector(marker, length);
        }
    }

    Traits& readTraits(std::uint32_t header) {
        if (!(header & kInlineTraits)) {
            require(header >> 2 < traits_.size());
            return traits_[header >> 2];
        }
        Traits& traits = traits_.emplace_back();
        const QString className = readText();
        if (header & kExternalizable) {
            require(!className.isEmpty() && className == listAlias());
            traits.isList = true;
            return traits;
        }
        traits.isDynamic = (header & kDynamic) != 0;
        for (std::uint32_t left = header >> kSealedCountShift; left > 0; --left)
            traits.sealedKeys.push_back(readText());
        return traits;
    }

    Value readObject(Traits& traits) {
        if (traits.isList) return readList();
        // Records mostly come in runs of one shape: one of the same traits shares the keys of the one before
        // for as long as they agree, and the last one's size is a good guess.
        Record record = traits.last ? Record::following(*traits.last) : Record();
        record.reserve(std::min(lastRecordSize_, kLargestRecordReserve));
        for (const QString& key : traits.sealedKeys) {
            addWeight(key.size() / kCharactersPerWeight);
            addMember(record, key, readValue());
        }
        if (traits.isDynamic) readNamedMembers(record);
        lastRecordSize_ = record.size();
        traits.last = record;
        return record;
    }

    void readNamedMembers(const Record& record) {
        for (QString key = readText(); !key.isEmpty(); key = readText()) addMember(record, key, readValue());
    }

    /// A key that a record has already would drop the value before it without a word, so a value that
    /// names one member twice is refused. Keys compare as the texts they become: a dictionary's 1 and "1",
    /// 0 and -0 or NaN and "NaN" are one key twice, as is an array's member "0" beside its first item.
    static void addMember(const Record& record, const QString& key, Value value) {
        const int sizeBefore = record.size();
        record.set(key, std::move(value));
        require(record.size() > sizeBefore);
    }

    List readList() {
        const Value body = readValue();
        require(body.isArray() || body.isNull());
        return List(body.toArray());
    }

    Value readArray(std::uint32_t length) {
        const QString firstKey = readText();
        if (firstKey.isEmpty()) return readItems(length, [this] { return readValue(); });

        Record record;
        addMember(record, firstKey, readValue());
        readNamedMembers(record);
        for (std::uint32_t index = 0; index < length; ++index)
            addMember(record, QString::number(index), readValue());
        return record;
    }

    Array readVector(Marker marker, std::uint32_t length) {
        readByte();  // whether its length is fixed
        if (marker == Marker::ObjectVector) {
            readText();  // the class of its items
            return readItems(length, [this] { return readValue(); });
        }
        return readItems(length, [this, marker]() -> Value {
            addWeight(1);
            if (marker == Marker::DoubleVector) return readDouble();
            return marker == Marker::IntVector ? Value(readFixed<qint32>()) : Value(readFixed<quint32>());
        });
    }

    template <class ReadItem>
    Array readItems(std::uint32_t length, ReadItem readItem) {
        std::vector<Value> items;
        items.reserve(std::min(length, kLargestReserve));
        while (items.size() < length) items.push_back(readItem());
        return Array(std::move(items));
    }

    /// A record takes only texts and numbers for keys: any other kind would have to be spelt out, at a cost
    /// outside the weight of what was read, and two such keys could spell the same.
    Record readDictionary(std::uint32_t length) {
        readByte();  // whether its keys are weak
        Record record;
        for (; length > 0; --length) {
            const Value key = readValue();
            require(key.isText() || key.isNumber());
            // A text has been weighed as it was read; a number's text is short.
            addMember(record, key.toString(), readValue());
        }
        return record;
    }

    /// Every use of one text shares its characters, so the keys of a thousand records are decoded once.
    QString readText() {
        const std::uint32_t header = readU29();
        const std::uint32_t number = header >> 1;
        if (!(header & kInline)) {
            require(number < texts_.size());
            addWeight(texts_[number].size() / kCharactersPerWeight);
            return texts_[number];
        }
        return number == 0 ? QString() : texts_.emplace_back(fromWire(readBytes(number)));
    }

    std::uint32_t readU29() {
        std::uint32_t bits = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = readByte();
            bits = bits << 7 | (byte & 0x7F);
            if (byte < 0x80) return bits;
        }
        return bits << 8 | readByte();
    }

    double readDouble() { return std::bit_cast<double>(readFixed<quint64>()); }

    template <class Integer>
    Integer readFixed() {
        return qFromBigEndian<Integer>(readBytes(sizeof(Integer)).data());
    }

    std::uint8_t readByte() {
        require(next_ != end_);
        return static_cast<std::uint8_t>(*next_++);
    }

    QByteArrayView readBytes(qsizetype count) {
        require(count <= end_ - next_);
        addWeight(count / kCharactersPerWeight);
        return {std::exchange(next_, next_ + count), count};
    }

    void addWeight(qint64 weight) {
        weight_ += weight;
        require(weight_ <= weightLimit_);
    }

    void reachDepth(int depth) {
        require(depth <= kDeepestNesting);
        deepest_ = std::max(deepest_, depth);
    }

    const char* next_;
    const char* const end_;
    const qint64 weightLimit_;
    qint64 weight_ = 0;
    int depth_ = 0;
    /// The greatest depth reached inside the value that is being read.
    int deepest_ = 0;
    int lastRecordSize_ = 0;
    std::vector<QString> texts_;
    std::vector<Slot> objects_;
    /// A deque, since an object keeps using its traits while its members add more.
    std::deque<Traits> traits_;
};

}  // namespace

std::optional<Value> decode(const QByteArray& bytes) {
    try {
        return Reader(bytes).readAll();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace platform::amf3
