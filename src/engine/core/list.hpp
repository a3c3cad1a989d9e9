#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

[[noreturn]] void ThrowBadIndex(int index, int count);

/// The list of game code: an index outside it throws, and so does a loop that it has shrunk under.
/// A loop covers the items that it began with, also when more are added meanwhile.
template <class T>
class List {
    template <class Owner, class Item>
    class Cursor;

public:
    using value_type = T;
    using reference = typename std::vector<T>::reference;
    using const_reference = typename std::vector<T>::const_reference;
    using iterator = Cursor<List, reference>;
    using const_iterator = Cursor<const List, const_reference>;

    List() = default;
    List(std::initializer_list<T> initial) : items(initial) {}
    explicit List(std::vector<T> initial) : items(std::move(initial)) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }

    reference operator[](int index) { return items[Checked(index)]; }
    const_reference operator[](int index) const { return items[Checked(index)]; }
    reference First() { return (*this)[0]; }
    const_reference First() const { return (*this)[0]; }
    reference Last() { return (*this)[Count() - 1]; }
    const_reference Last() const { return (*this)[Count() - 1]; }

    reference Add(T item) { return items.emplace_back(std::move(item)); }
    /// `index` may be Count().
    void Insert(int index, T item) {
        if (index != Count()) Checked(index);
        items.insert(items.begin() + index, std::move(item));
    }
    void RemoveAt(int index) { items.erase(items.begin() + Checked(index)); }
    /// Removes the first equal item, and says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    /// Returns how many went.
    int RemoveIf(const auto& matches) { return static_cast<int>(std::erase_if(items, matches)); }
    /// Removes an item and hands it over.
    T TakeAt(int index) {
        T item = std::move((*this)[index]);
        RemoveAt(index);
        return item;
    }
    void Clear() { items.clear(); }
    void Resize(int count) { items.resize(std::max(count, 0)); }
    /// Keeps the order of equal items.
    void Sort(const auto& comesBefore) { std::stable_sort(items.begin(), items.end(), comesBefore); }
    void Reverse() { std::reverse(items.begin(), items.end()); }

    /// -1 when there is none.
    int FindIndex(const auto& matches) const {
        const auto found = std::find_if(items.begin(), items.end(), matches);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    int IndexOf(const T& item) const {
        return FindIndex([&item](const T& other) { return other == item; });
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// The first match or null; the pointer is good until the list changes.
    T* Find(const auto& matches) {
        const int index = FindIndex(matches);
        return index < 0 ? nullptr : &items[index];
    }
    const T* Find(const auto& matches) const { return const_cast<List*>(this)->Find(matches); }

    /// Unchecked, for inner loops.
    std::span<T> Span() { return items; }
    std::span<const T> Span() const { return items; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Count()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

    bool operator==(const List& other) const { return items == other.items; }

private:
    int Checked(int index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, Count());
        return index;
    }

    std::vector<T> items;
};

template <class T>
template <class Owner, class Item>
class List<T>::Cursor {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = Item;
    using pointer = std::remove_reference_t<Item>*;

    Cursor() = default;
    Cursor(Owner* owner, int position) : list(owner), index(position) {}

    Item operator*() const { return (*list)[index]; }
    pointer operator->() const { return &(*list)[index]; }
    Cursor& operator++() {
        ++index;
        return *this;
    }
    Cursor operator++(int) { return {list, index++}; }
    bool operator==(const Cursor&) const = default;

private:
    Owner* list = nullptr;
    int index = 0;
};
