#pragma once

#include "foundation/SharedBlock.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace ovl {

/// A dynamic array whose copies share their elements until one of them is written to. Every non-const access first
/// makes the elements this array's own; a pointer so obtained is good for writing until the array is copied or grows.
/// Copies may live in different threads. An allocation that fails raises `std::bad_alloc` and changes nothing.
template <typename T>
class Array {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    Array() = default;

    /// `n` default-constructed elements; scalars are zero.
    explicit Array(size_t n)
    {
        Build(n, [&](T* block) { return std::uninitialized_value_construct_n(block, n); });
    }

    Array(size_t n, const T& value)
    {
        Build(n, [&](T* block) { return std::uninitialized_fill_n(block, n, value); });
    }

    /// Converts each element of the range, explicitly if need be.
    template <std::forward_iterator Iterator>
    Array(Iterator first, Iterator last)
    {
        Build(size_t(std::distance(first, last)), [&](T* block) {
            T* next = block;
            try {
                for (; first != last; ++first, ++next)
                    std::construct_at(next, *first);
            } catch (...) {
                std::destroy(block, next);
                throw;
            }
            return next;
        });
    }

    Array(std::initializer_list<T> values) : Array(values.begin(), values.end()) {}

    size_t Length() const { return m_data ? m_data->Length() : 0; }
    size_t Capacity() const { return m_data ? m_data->Capacity() : 0; }
    bool IsEmpty() const { return Length() == 0; }
    bool IsUnique() const { return m_data.IsUnique(); }

    /// The elements are contiguous; both ends are null in an empty array.
    const T* Begin() const { return m_data ? m_data->begin : nullptr; }
    const T* End() const { return m_data ? m_data->end : nullptr; }

    T* Begin()
    {
        SetUnique();
        return m_data ? m_data->begin : nullptr;
    }

    T* End() { return Begin() + Length(); }

    const T* begin() const { return Begin(); }
    const T* end() const { return End(); }
    T* begin() { return Begin(); }
    T* end() { return End(); }

    const T& operator[](size_t i) const { return m_data->begin[i]; }

    T& operator[](size_t i)
    {
        SetUnique();
        return m_data->begin[i];
    }

    void SetUnique()
    {
        if (!IsUnique())
            Reallocate(Length());
    }

    /// `SetUnique`, moving `position` to the same index of the new block.
    void UniquifyIterator(iterator& position)
    {
        const ptrdiff_t index = position - std::as_const(*this).Begin();
        position = Begin() + index;
    }

    void Clear() noexcept { *this = Array(); }

    void Add(T value)
    {
        if (Length() == Capacity() || !IsUnique())
            Reallocate(Length() + 1);
        std::construct_at(m_data->end, std::move(value));
        ++m_data->end;
    }

    /// Inserts before `position`, which is limited to the array, and returns where the new element is.
    iterator Insert(const_iterator position, T value)
    {
        const Array& self = *this;
        const ptrdiff_t index = std::clamp(position, self.Begin(), self.End()) - self.Begin();
        Add(std::move(value));
        std::rotate(m_data->begin + index, m_data->end - 1, m_data->end);
        return m_data->begin + index;
    }

    /// Removes every element equal to `value`. If there is none, a shared array stays shared.
    void Remove(const T& value)
    {
        const Array& self = *this;
        if (std::find(self.Begin(), self.End(), value) == self.End())
            return;
        Array rest;
        for (const T& element : self)
            if (!(element == value))
                rest.Add(element);
        *this = std::move(rest);
    }

    friend bool operator==(const Array& a, const Array& b)
    {
        return std::equal(a.Begin(), a.End(), b.Begin(), b.End());
    }

    /// Lexicographic order.
    friend bool operator<(const Array& a, const Array& b)
    {
        return std::lexicographical_compare(a.Begin(), a.End(), b.Begin(), b.End());
    }

private:
    using Data = SharedBlock<T>;

    /// Replaces the block by one with room for `n` elements, which `fill` constructs, returning their end.
    template <typename Fill>
    void Build(size_t n, Fill fill)
    {
        if (n == 0)
            return;
        SharedHandle data(new Data(StandardAllocator().Capacity<T>(n)));
        data->end = fill(data->begin);
        m_data = std::move(data);
    }

    [[gnu::noinline]] void Reallocate(size_t n)
    {
        Build(n, [this](T* block) {
            if (!m_data)
                return block;
            if constexpr (std::is_nothrow_move_constructible_v<T>)
                if (IsUnique())
                    return std::uninitialized_move(m_data->begin, m_data->end, block);
            return std::uninitialized_copy(std::as_const(*this).Begin(), std::as_const(*this).End(), block);
        });
    }

    SharedHandle<Data> m_data; ///< Null exactly when the array is empty.
};

using ByteArray = Array<uint8>;

/// Pointers to objects that belong to someone else.
template <typename T>
using IndirectArray = Array<T*>;

/// Owns objects that were made with `new` and presents them as references. It can be moved but not copied.
template <typename T>
class ReferenceArray {
public:
    template <typename Object>
    struct Iterator {
        T* const* slot;

        Object& operator*() const { return **slot; }
        Object* operator->() const { return *slot; }
        Iterator& operator++()
        {
            ++slot;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    ReferenceArray() = default;
    ReferenceArray(ReferenceArray&&) noexcept = default;

    ReferenceArray& operator=(ReferenceArray other) noexcept
    {
        std::swap(m_objects, other.m_objects);
        return *this;
    }

    ~ReferenceArray() { Destroy(); }

    size_t Length() const { return m_objects.Length(); }
    bool IsEmpty() const { return m_objects.IsEmpty(); }

    Iterator<const T> begin() const { return {m_objects.Begin()}; }
    Iterator<const T> end() const { return {m_objects.End()}; }
    Iterator<T> begin() { return {m_objects.Begin()}; }
    Iterator<T> end() { return {m_objects.End()}; }

    const T& operator[](size_t i) const { return *m_objects[i]; }
    T& operator[](size_t i) { return *m_objects[i]; }

    /// Takes the object over, and deletes it if it cannot be stored. Null is ignored.
    void Add(T* object) { Add(std::unique_ptr<T>(object)); }

    void Add(std::unique_ptr<T> object)
    {
        if (object)
            m_objects.Add(object.get());
        (void)object.release();
    }

    /// Deletes the objects in index order and leaves the array empty.
    void Destroy() noexcept
    {
        for (T* object : std::exchange(m_objects, {}))
            delete object;
    }

private:
    IndirectArray<T> m_objects;
};

} // namespace ovl
