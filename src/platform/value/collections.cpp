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

struct Record::Data {
    /// Up to this size a search beats a hash table; beyond it the table keeps a huge record linear to build.
    static constexpr int kLargestUnindexed = 48;

    std::vector<Member> members;
    QHash<QString, int> index;

    int size() const { return static_cast<int>(members.size()); }

    template <class Key>
    int search(Key key) const {
        for (int position = 0; position < size(); ++position) {
            if (members[position].first == key) return position;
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

    void extendIndex() {
        if (size() <= kLargestUnindexed && index.isEmpty()) return;
        for (auto position = static_cast<int>(index.size()); position < size(); ++position) {
            index.insert(members[position].first, position);
        }
    }
};

Record::Record() : data_(std::make_shared<Data>()) {}

Record::Record(std::initializer_list<Member> members) : Record() {
    for (const Member& member : members) set(member.first, member.second);
}

int Record::size() const {
    return data_->size();
}

bool Record::has(QAnyStringView key) const {
    return data_->find(key) >= 0;
}

Value Record::operator[](QAnyStringView key) const {
    const int position = data_->find(key);
    return position >= 0 ? data_->members[position].second : Value();
}

void Record::set(const QString& key, Value value) const {
    if (const int position = data_->find(key); position >= 0) {
        data_->members[position].second = std::move(value);
        return;
    }
    data_->members.emplace_back(key, std::move(value));
    data_->extendIndex();
}

void Record::remove(QAnyStringView key) const {
    const int position = data_->find(key);
    if (position < 0) return;
    data_->members.erase(data_->members.begin() + position);
    data_->index.clear();
    data_->extendIndex();
}

void Record::reserve(int size) const {
    data_->members.reserve(size);
}

QStringList Record::keys() const {
    QStringList keys;
    for (const Member& member : *this) keys.append(member.first);
    return keys;
}

std::vector<Record::Member>::const_iterator Record::begin() const {
    return data_->members.cbegin();
}

std::vector<Record::Member>::const_iterator Record::end() const {
    return data_->members.cend();
}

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
