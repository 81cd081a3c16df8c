// The base of everything that a `Ref` can name, and so of everything that can own a task, a
// tween or a listener.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Object;
class TaskState;

/// A place in the object table and which of its tenants is meant. The default names nothing.
struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    /// Null once the object is destroyed.
    Object* Resolve() const {
        const Entry& entry = _table[slot];
        return entry.generation == generation ? entry.object : nullptr;
    }

    bool operator==(const ObjectHandle&) const = default;

private:
    friend class Object;

    struct Entry {
        Object* object;
        uint32_t generation;
    };

    static const Entry* _table;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectHandle GetHandle() const { return _handle; }

    /// True for code that still runs inside an object whose refs have already turned false.
    bool IsDestroyed() const { return _handle.Resolve() != this; }

    /// Names the object in the log.
    virtual std::string LogName() const;

    /// How many objects exist; a count that climbs from battle to battle is a leak.
    static size_t LiveCount();

protected:
    /// Turns every ref to this object false and ends its tasks, ahead of the destructor.
    void Expire();

private:
    friend class TaskState;
    friend struct ObjectHandle;
    struct Table;

    ObjectHandle _handle;
    std::vector<std::shared_ptr<TaskState>> _tasks;
};

/// Logs the exception that is being handled as a fault of `culprit`. Call it from a catch block.
void LogFault(const std::string& culprit);

/// Runs `call`; an exception from it is logged with the name of `culprit` and goes no further.
template <class Call>
void Guarded(const Object& culprit, Call&& call) {
    try {
        call();
    } catch (...) {
        LogFault(culprit.LogName());
    }
}
