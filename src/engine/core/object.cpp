/*
 * Tracks by slot number which objects still exist, so a weak handle can be checked without
 * touching its object. Construction takes a slot and copies its current generation into the
 * handle; destruction raises that number, so older handles stop matching, and frees the slot for
 * reuse. Callbacks run under Guard, which remembers the culprit by handle.
 */
#include "engine/core/object.hpp"

#include "engine/core/log.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Slot 0 belongs to no object, and its generation is one that no handle has.
constexpr uint32_t kFirstGeneration = 1;

struct SlotTable {
    std::vector<uint32_t> generations{kFirstGeneration};
    std::vector<uint32_t> free;
};

SlotTable& Slots() {
    // Never freed, so that static handles stay readable while the process ends.
    static auto* const table = new SlotTable;
    return *table;
}

}  // namespace

// Usable before the table exists: an unset handle has generation 0, which never equals the 1
// stored here.
constinit const uint32_t* Handle::generations = &kFirstGeneration;

Object::Object() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(kFirstGeneration);
        // Growing the vector may move its storage, so the pointer that handles read through is set
        // again.
        Handle::generations = slots.generations.data();
    }
    handle.slot = slots.free.back();
    handle.generation = slots.generations[handle.slot];
    slots.free.pop_back();
}

Object::~Object() {
    ++Slots().generations[handle.slot];
    Slots().free.push_back(handle.slot);
}

std::string Object::Describe() const { return TypeName(typeid(*this)); }

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the trailing `*` of the pointer type's name.
    name.pop_back();
    throw std::runtime_error(fmt::format("went through an empty Ref<{}>", name));
}

namespace {

// Not PerRun: set only while a callback runs.
Handle guarded;

}  // namespace

Handle GuardedObject() { return guarded; }

bool Guard(const Object* culprit, FunctionRef<void()> callback) {
    // A weak reference, because the callback may destroy the culprit before the error line names
    // it.
    const Ref<const Object> suspect = culprit;
    const auto restore = [](const Handle* outer) { guarded = *outer; };
    const Handle outer = std::exchange(guarded, culprit != nullptr ? culprit->GetHandle() : Handle());
    // Restores the outer culprit however the scope is left, and only after the error is logged.
    const std::unique_ptr<const Handle, decltype(restore)> restoring(&outer, restore);
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", suspect ? suspect->Describe() : "A callback", failure.what());
        return false;
    }
}
