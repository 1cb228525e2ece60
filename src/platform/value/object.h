#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

class QString;

namespace platform {

/// A failure that the app raises on purpose. It is caught and logged at the end of the turn.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    QString message() const;
};

/// The base of everything that is shared by reference on the event loop: nodes, events, table records.
///
/// An object is made by `create` and lives while a `Ref` points to it. It is only ever freed at the end of a
/// turn of the event loop (see `runTurn`), so a plain reference is good for as long as a handler runs,
/// whatever that handler tears down. Objects belong to the event loop's thread.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// True once the object has been torn down. It may still be read, but guarded calls no longer reach it.
    virtual bool isDestroyed() const { return false; }

    /// Frees every object that nothing refers to. `runTurn` does this; call it only outside a turn.
    static void collect();
    /// The number of created objects that are not freed yet.
    static int liveCount();

private:
    friend class RefBase;
    friend class WeakBase;
    template <class T, class... Arguments>
    friend T& create(Arguments&&...);

    void adopt();
    void release();
    /// Empties the weak pointers to the object.
    void forgetWeakPointers() const;

    int references_ = 0;
    /// The object's entry among those that weak pointers go through, or 0 while none ever pointed here.
    mutable int weakSlot_ = 0;
    bool created_ = false;
    bool awaitingCollection_ = false;
};

/// Makes an object. Unless a parent or a `Ref` has taken it by the end of the turn, it is freed again.
template <class T, class... Arguments>
T& create(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    static_cast<Object*>(object)->adopt();
    return *object;
}

/// The untyped part of `Ref`, which lets a header hold a `Ref` to a class that it only declares.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* object);
    RefBase(const RefBase& other) : RefBase(other.object_) {}
    RefBase(RefBase&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    Object* object() const { return object_; }

private:
    Object* object_ = nullptr;
};

/// The untyped part of `Weak`. All weak pointers to an object share one entry of a table, which holds the
/// object until it is freed, and which is used again once the last of them lets go of it.
class WeakBase {
public:
    WeakBase() = default;
    explicit WeakBase(const Object* object);
    WeakBase(const WeakBase& other);
    WeakBase(WeakBase&& other) noexcept : slot_(std::exchange(other.slot_, 0)) {}
    WeakBase& operator=(const WeakBase& other);
    WeakBase& operator=(WeakBase&& other) noexcept;
    ~WeakBase();

    Object* object() const;
    /// Whether the object is neither freed nor torn down.
    bool isAlive() const;

private:
    /// 0 while empty.
    int slot_ = 0;
};

/// A typed pointer over `RefBase` or `WeakBase`; use it as `Ref` or `Weak`.
template <class T, class Base>
class Pointer : public Base {
public:
    Pointer() = default;
    Pointer(std::nullptr_t) {}
    Pointer(T& object) : Base(&object) {}
    Pointer(T* object) : Base(object) {}

    T* get() const { return static_cast<T*>(this->object()); }
    T* operator->() const { return &**this; }
    /// Throws rather than crashes when there is no object.
    T& operator*() const {
        if (!this->object()) throw std::logic_error("use of an empty object pointer");
        return *get();
    }
    explicit operator bool() const { return this->object() != nullptr; }
};

/// Keeps an object allocated. Hold it to what lies below you: children, and parts that are detached for now.
template <class T>
using Ref = Pointer<T, RefBase>;

/// Becomes empty when the object is freed. Hold it to what lies above or beside you, and in statics.
template <class T>
using Weak = Pointer<T, WeakBase>;

namespace detail {

template <class Callable, class Result, class... Parameters>
auto guarded(const Object* owner, Callable callable, std::function<Result(Parameters...)>* /*signature*/) {
    return [owner = WeakBase(owner), callable = std::move(callable)](Parameters... arguments) {
        if (owner.isAlive()) callable(std::forward<Parameters>(arguments)...);
    };
}

}  // namespace detail

/// Wraps a callback for a later turn (a reply, a timer, an alert's button): the call is dropped once the
/// owner has been torn down or freed. The wrapper declares the same parameters as the callback.
template <class Callable>
auto guard(const Object* owner, Callable callable) {
    using Signature = decltype(std::function{callable});
    return detail::guarded(owner, std::move(callable), static_cast<Signature*>(nullptr));
}

/// Runs one turn of the event loop: every call that comes in from Qt goes through here. An error that the
/// work throws is logged and goes no further; when the outermost turn ends, unreferenced objects are freed.
void runTurn(const std::function<void()>& work);

/// Hands the memory that was freed back to the system once the current turn has freed its objects: for a
/// turn that tore down a page, whose memory the allocator would otherwise keep for itself.
void releaseMemoryAfterTurn();
/// Has the allocator give large blocks, such as pictures' pixels, back to the system as soon as they are
/// freed; for the whole process.
void keepMemoryLean();

/// The number of errors that turns have caught so far.
int caughtErrorCount();

}  // namespace platform
