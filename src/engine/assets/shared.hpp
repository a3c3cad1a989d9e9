#pragma once

#include "engine/core/list.hpp"
#include "engine/core/object.hpp"

#include <memory>

/// A record with an identity: every copy of the handle sees the same one, and keeps it alive.
/// Going through an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}

    static Shared Make(T value = T()) {
        Shared made;
        made.record = std::make_shared<T>(std::move(value));
        return made;
    }

    T* Get() const { return record.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!record) ThrowEmptyRef(typeid(T*));
        return *record;
    }
    explicit operator bool() const { return record != nullptr; }
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> record;
};

/// A list of records that keep their identity when it is sorted or grows.
template <class T>
class RecordList : public List<Shared<T>> {
public:
    Shared<T> AddNew(T value = T()) { return this->Add(Shared<T>::Make(std::move(value))); }

    /// The position of the first record whose `field` equals `value`, or -1.
    int IndexBy(auto field, const auto& value) const {
        return this->FindIndex([&](const Shared<T>& record) { return (*record).*field == value; });
    }

    /// That record, or an empty handle: `cars.FindBy(&Car::id, id)`.
    Shared<T> FindBy(auto field, const auto& value) const {
        const int index = IndexBy(field, value);
        return index < 0 ? nullptr : (*this)[index];
    }

    int CountBy(auto field, const auto& value) const {
        const auto matches = [&](const Shared<T>& record) { return (*record).*field == value; };
        return static_cast<int>(std::count_if(this->begin(), this->end(), matches));
    }
};
