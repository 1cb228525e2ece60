/*
 * Implements the array, record and list values as handles on storage held by shared pointers,
 * which is why methods that change the contents can be const. A record keeps its members in
 * insertion order, with keys and values in parallel sequences, and finds a key by linear search
 * or, once large, through a hash index. Records built by `following` share one immutable key list
 * until their keys diverge from it.
 */
#include <QHash>
#include <algorithm>

#include "platform/value/value.h"

namespace platform {

Array::Array() : items_(std::make_shared<std::vector<Value>>()) {}

Array::Array(std::initializer_list<Value> items) : items_(std::make_shared<std::vector<Value>>(items)) {}

Array::Array(std::vector<Value> items) : items_(std::make_shared<std::vector<Value>>(std::move(items))) {}

int Array::size() const {
    return static_cast<int>(items_->size());
}

// Any index out of range, negative ones too, reads as a default `Value`.
Value Array::operator[](int index) const {
    return index >= 0 && index < size() ? (*items_)[index] : Value();
}

void Array::append(Value item) const {
    items_->push_back(std::move(item));
}

std::vector<Value>::iterator Array::begin() const {
    return items_->begin();
}

std::vector<Value>::iterator Array::end() const {
    return items_->end();
}

// The key at a position belongs to the value at the same position, and `values` alone defines the
// size. Keys come from `sharedKeys` when it is set and from `ownKeys` otherwise.
struct Record::Data {
    /// Up to this size a search beats a hash table; beyond it the table keeps a huge record linear to build.
    static constexpr int kLargestUnindexed = 48;

    /// The keys, when the record follows another: of these it uses the first `values.size()`, until it is
    /// given a key that differs from the one that comes next here.
    std::shared_ptr<const std::vector<QString>> sharedKeys;
    /// The keys otherwise.
    std::vector<QString> ownKeys;
    std::vector<Value> values;
    // Maps keys to positions. It is either empty, which makes `find` search, or covers every
    // member.
    QHash<QString, int> index;

    int size() const { return static_cast<int>(values.size()); }
    const QString& key(int position) const {
        return sharedKeys ? (*sharedKeys)[position] : ownKeys[position];
    }

    template <class Key>
    int search(Key key) const {
        for (int position = 0; position < size(); ++position) {
            if (this->key(position) == key) return position;
        }
        return -1;
    }

    int find(const QString& key) const {
        return index.isEmpty() ? search(QStringView(key)) : index.value(key, -1);
    }

    int find(QAnyStringView key) const {
        // Most keys are ASCII literals, which compare without being converted.
        if (index.isEmpty() && key.size_bytes() == key.size()) {
            const QLatin1String bytes(static_cast<const char*>(key.data()), key.size());
            if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
                return search(bytes);
            }
        }
        return find(key.toString());
    }

    /// Gives the record keys of its own, the ones it uses so far.
    void ownTheKeys() {
        if (!sharedKeys) return;
        // Copies only the keys in use, as the shared list may be longer; other records go on using
        // that list.
        ownKeys.assign(sharedKeys->begin(), sharedKeys->begin() + size());
        sharedKeys.reset();
    }

    // The key must not be present yet; `set` checks that. With shared keys a, b, c, a record
    // holding a stays shared when given b, but given c it first copies a. This has to happen
    // before the value is pushed, because `ownTheKeys` copies `size()` keys.
    void append(const QString& key, Value value) {
        const int position = size();
        if (sharedKeys && !(position < std::ssize(*sharedKeys) && (*sharedKeys)[position] == key))
            ownTheKeys();
        if (!sharedKeys) ownKeys.push_back(key);
        values.push_back(std::move(value));
        extendIndex();
    }

    void removeAt(int position) {
        ownTheKeys();
        ownKeys.erase(ownKeys.begin() + position);
        values.erase(values.begin() + position);
        // Later members have moved down by one, so the positions are stale. The index is rebuilt
        // only if more than 48 members remain.
        index.clear();
        extendIndex();
    }

    void extendIndex() {
        if (size() <= kLargestUnindexed && index.isEmpty()) return;
        // Keys are unique, so the index's size is the first position not yet in it. The 49th
        // member indexes all 49, later ones just themselves.
        for (auto position = static_cast<int>(index.size()); position < size(); ++position) {
            index.insert(key(position), position);
        }
    }
};

Record::MemberView Record::Iterator::operator*() const {
    return {data_->key(position_), data_->values[position_]};
}

Record::Record() : data_(std::make_shared<Data>()) {}

Record::Record(std::initializer_list<Member> members) : Record() {
    // A repeated key keeps its first position and takes its last value.
    for (const Member& member : members) set(member.first, member.second);
}

Record Record::following(const Record& like) {
    Data& model = *like.data_;
    if (!model.sharedKeys) {
        // The model gives up its own list and shares it from now on. Positions stay the same, so
        // its index remains valid.
        model.sharedKeys = std::make_shared<const std::vector<QString>>(std::move(model.ownKeys));
        model.ownKeys = {};
    }
    Record record;
    record.data_->sharedKeys = model.sharedKeys;
    return record;
}

int Record::size() const {
    return data_->size();
}

bool Record::has(QAnyStringView key) const {
    return data_->find(key) >= 0;
}

Value Record::operator[](QAnyStringView key) const {
    const int position = data_->find(key);
    return position >= 0 ? data_->values[position] : Value();
}

void Record::set(const QString& key, Value value) const {
    if (const int position = data_->find(key); position >= 0) {
        data_->values[position] = std::move(value);
        return;
    }
    data_->append(key, std::move(value));
}

void Record::remove(QAnyStringView key) const {
    const int position = data_->find(key);
    if (position >= 0) data_->removeAt(position);
}

void Record::reserve(int size) const {
    data_->values.reserve(size);
    // A shared key list is immutable and needs no room to grow.
    if (!data_->sharedKeys) data_->ownKeys.reserve(size);
}

QStringList Record::keys() const {
    QStringList keys;
    for (const auto& [key, value] : *this) keys.append(key);
    return keys;
}

Record::Iterator Record::begin() const {
    return {data_.get(), 0};
}

Record::Iterator Record::end() const {
    return {data_.get(), size()};
}

// The copy has its own values and index, so setting or removing members in one record doesn't
// affect the other.
Record Record::shallowCopy() const {
    Record copy;
    *copy.data_ = *data_;
    return copy;
}

List::List() : source_(std::make_shared<Array>()) {}

List::List(Array source) : source_(std::make_shared<Array>(std::move(source))) {}

std::vector<Value>::iterator List::begin() const {
    return source_->begin();
}

std::vector<Value>::iterator List::end() const {
    return source_->end();
}

}  // namespace platform
