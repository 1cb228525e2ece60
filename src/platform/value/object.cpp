#include "platform/value/object.h"

#include <QDebug>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <QString>
#include <deque>
#include <vector>

namespace platform {
namespace {

int liveObjects = 0;
int turnDepth = 0;
int caughtErrors = 0;
/// The turns that still hand freed memory back at their end.
int releasingTurns = 0;

/// Objects whose count has been zero at some time in this turn. Never destroyed, as statics may let go of an
/// object while the process ends.
std::vector<Object*>& candidates() {
    static auto* const objects = new std::vector<Object*>;
    return *objects;
}

/// Beyond this many, the list of candidates is given back once they are collected, rather than kept for a
/// turn that makes as many objects as the one that made a long list.
constexpr std::size_t kCandidatesKept = 1024;

/// What the weak pointers to one object share.
struct WeakSlot {
    /// Null once the object is freed.
    Object* object = nullptr;
    int pointers = 0;
    /// While the slot is unused, the next unused one, or 0.
    int nextUnused = 0;
};

/// Slot 0 stands for no object. A deque, so that the table grows without moving or over-reserving, and the
/// same reasons as for `candidates` keep it alive.
std::deque<WeakSlot>& weakSlots() {
    static auto* const slots = new std::deque<WeakSlot>(1);
    return *slots;
}

int firstUnusedSlot = 0;

int takeSlot(Object* object) {
    std::deque<WeakSlot>& slots = weakSlots();
    int slot = firstUnusedSlot;
    if (slot == 0) {
        slot = static_cast<int>(slots.size());
        slots.emplace_back();
    } else {
        firstUnusedSlot = slots[slot].nextUnused;
    }
    slots[slot] = {.object = object};
    return slot;
}

void freeSlot(int slot) {
    weakSlots()[slot] = {.nextUnused = firstUnusedSlot};
    firstUnusedSlot = slot;
}

void letGo(int slot) {
    if (slot == 0) return;
    WeakSlot& entry = weakSlots()[slot];
    if (--entry.pointers == 0 && !entry.object) freeSlot(slot);
}

}  // namespace

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

QString Error::message() const {
    return QString::fromUtf8(what());
}

Object::~Object() {
    forgetWeakPointers();
    if (created_) --liveObjects;
}

void Object::collect() {
    while (!candidates().empty()) {
        Object* object = candidates().back();
        candidates().pop_back();
        if (object->references_ > 0) {
            object->awaitingCollection_ = false;
            continue;
        }
        // Weak pointers go first, so that no destructor can reach a half-destroyed object.
        object->forgetWeakPointers();
        delete object;
    }
    if (candidates().capacity() > kCandidatesKept) std::vector<Object*>().swap(candidates());
}

int Object::liveCount() {
    return liveObjects;
}

void Object::adopt() {
    created_ = true;
    ++liveObjects;
    ++references_;
    release();
}

void Object::forgetWeakPointers() const {
    if (weakSlot_ == 0) return;
    WeakSlot& entry = weakSlots()[weakSlot_];
    entry.object = nullptr;
    if (entry.pointers == 0) freeSlot(weakSlot_);
    weakSlot_ = 0;
}

void Object::release() {
    if (--references_ > 0 || !created_ || awaitingCollection_) return;
    awaitingCollection_ = true;
    candidates().push_back(this);
}

RefBase::RefBase(Object* object) : object_(object) {
    if (object_) ++object_->references_;
}

RefBase& RefBase::operator=(const RefBase& other) {
    if (this != &other) *this = RefBase(other);
    return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    Object* previous = std::exchange(object_, std::exchange(other.object_, nullptr));
    if (previous) previous->release();
    return *this;
}

RefBase::~RefBase() {
    if (object_) object_->release();
}

WeakBase::WeakBase(const Object* object) {
    if (!object) return;
    if (object->weakSlot_ == 0) object->weakSlot_ = takeSlot(const_cast<Object*>(object));
    slot_ = object->weakSlot_;
    ++weakSlots()[slot_].pointers;
}

WeakBase::WeakBase(const WeakBase& other) : slot_(other.slot_) {
    if (slot_ != 0) ++weakSlots()[slot_].pointers;
}

WeakBase& WeakBase::operator=(const WeakBase& other) {
    if (this != &other) *this = WeakBase(other);
    return *this;
}

WeakBase& WeakBase::operator=(WeakBase&& other) noexcept {
    letGo(std::exchange(slot_, std::exchange(other.slot_, 0)));
    return *this;
}

WeakBase::~WeakBase() {
    letGo(slot_);
}

Object* WeakBase::object() const {
    return slot_ != 0 ? weakSlots()[slot_].object : nullptr;
}

bool WeakBase::isAlive() const {
    const Object* target = object();
    return target && !target->isDestroyed();
}

void runTurn(const std::function<void()>& work) {
    ++turnDepth;
    try {
        work();
    } catch (const std::exception& error) {
        ++caughtErrors;
        qWarning().noquote() << "Uncaught error:" << QString::fromUtf8(error.what());
    }
    if (turnDepth == 1) {
        Object::collect();
        if (releasingTurns > 0) {
            --releasingTurns;
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        }
    }
    --turnDepth;
}

void releaseMemoryAfterTurn() {
    // What the page held is mostly freed in this turn, and what its replies and pictures held in the next.
    releasingTurns = 2;
}

void keepMemoryLean() {
#if defined(__GLIBC__)
    // Left to itself, the allocator raises this bound to the largest block freed so far, after which
    // pixels come from pools that it keeps when they are freed.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

int caughtErrorCount() {
    return caughtErrors;
}

}  // namespace platform
