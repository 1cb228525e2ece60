#include "platform/value/object.h"

#include <QDebug>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <QString>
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

}  // namespace

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

QString Error::message() const {
    return QString::fromUtf8(what());
}

Object::~Object() {
    if (weakCell_) *weakCell_ = nullptr;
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
        if (object->weakCell_) *object->weakCell_ = nullptr;
        delete object;
    }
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
    if (!object->weakCell_) object->weakCell_ = std::make_shared<Object*>(const_cast<Object*>(object));
    cell_ = object->weakCell_;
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
