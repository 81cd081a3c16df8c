/*
 * Gives each object a slot in one shared table, where handles find it by slot and generation. The
 * constructor takes a free slot; `Expire`, called early or from the destructor, empties it and
 * raises its generation, so that older handles stop resolving. The free functions serve the
 * templates `Guarded` and `Ref`.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/task/task_state.h"
#include "platform/log.h"

struct Object::Table {
    static constexpr ObjectHandle::Entry kNothing{nullptr, 0};

    std::vector<ObjectHandle::Entry> entries{kNothing};
    std::vector<uint32_t> freeSlots;

    /// Never destroyed, so that objects with static lifetime may end in any order.
    static Table& Get() {
        static Table& table = *new Table;
        return table;
    }
};

// Lets a default handle resolve to null through slot 0 before the first object has made a table.
constinit const ObjectHandle::Entry* ObjectHandle::_table = &Object::Table::kNothing;

Object::Object() {
    Table& table = Table::Get();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.entries.size()));
        table.entries.push_back({nullptr, 1});
        // Growing the vector may move its storage, and `Resolve` reads through this raw pointer.
        ObjectHandle::_table = table.entries.data();
    }
    const uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    table.entries[slot].object = this;
    _handle = {slot, table.entries[slot].generation};
}

Object::~Object() {
    Expire();
}

std::string Object::LogName() const {
    return FullTypeName(typeid(*this));
}

size_t Object::LiveCount() {
    const Table& table = Table::Get();
    return table.entries.size() - 1 - table.freeSlots.size();
}

void Object::Expire() {
    if (IsDestroyed()) return;
    Table& table = Table::Get();
    // With slot 3 at generation 1, the entry becomes generation 2, so a handle {3, 1} stays null
    // even when a new object moves in.
    table.entries[_handle.slot] = {nullptr, _handle.generation + 1};
    table.freeSlots.push_back(_handle.slot);
    TaskState::StopAll(*this);
}

void LogFault(const std::string& culprit) {
    try {
        throw;
    } catch (const TaskCancelled&) {
        // Being cancelled is a way to end, not a fault.
    } catch (const std::exception& error) {
        Log::Error("{}: {}", culprit, error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", culprit);
    }
}

void ThrowDeadRef(const std::type_info& type, bool wasSet) {
    throw DeadRefError(fmt::format("use of {} {}", wasSet ? "a destroyed" : "an unset", FullTypeName(type)));
}
