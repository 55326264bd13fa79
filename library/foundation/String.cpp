/*
 * Implements the storage, insertion, searching and cutting of shared-until-written strings for
 * 8-bit and 16-bit units. Text from constructors and most insertions passes through `InsertUnits`,
 * which has `UninitializedGrow` open a gap and then fills it. When the present block is shared or
 * too small, the new content is built in a second string and taken over by `Transfer`, so a failed
 * allocation leaves the original as it was. Headers come from a free list for each unit type,
 * while the characters come from the standard allocator.
 */
#include "foundation/String.h"

#include <array>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#else
// Without the sanitizer both macros become an expression that does nothing, so they can stand as
// statements.
#define ASAN_POISON_MEMORY_REGION(address, size) void()
#define ASAN_UNPOISON_MEMORY_REGION(address, size) void()
#endif

namespace ovl {
namespace {

/// Recycles the memory of string headers. A thread that finds the list busy goes to the heap instead of waiting.
template <typename Header>
class FreeList {
public:
    /// Keeps the lock for good, so that strings which outlive the list use the heap and unloading leaks nothing.
    ~FreeList()
    {
        if (TryLock())
            while (m_head)
                ::operator delete(Pop());
    }

    void* Take()
    {
        void* memory = nullptr;
        if (TryLock()) {
            if (m_head)
                memory = Pop();
            Unlock();
        }
        // The heap is called after the flag is released. Its memory and that of the list are
        // interchangeable, because the list holds only blocks that came from `::operator new`.
        return memory ? memory : ::operator new(sizeof(Header));
    }

    void Give(void* memory) noexcept
    {
        if (!TryLock())
            return ::operator delete(memory);
        // The link lives inside the discarded header's own memory. It has to be written before the
        // poisoning, after which the sanitizer reports any access.
        m_head = new (memory) Link{m_head};
        ASAN_POISON_MEMORY_REGION(memory, sizeof(Header));
        Unlock();
    }

private:
    struct Link {
        Link* next;
    };

    // `test_and_set` returns the old value, so false means that the flag is now ours. Acquire and
    // release make one holder's changes to the list visible to the next.
    static bool TryLock() { return !s_freeLock.test_and_set(std::memory_order_acquire); }
    static void Unlock() { s_freeLock.clear(std::memory_order_release); }

    // The caller holds the lock and has checked that the list is not empty. Unpoisoning comes
    // first because `next` is read from the block itself.
    void* Pop()
    {
        ASAN_UNPOISON_MEMORY_REGION(m_head, sizeof(Header));
        return std::exchange(m_head, m_head->next);
    }

    static inline std::atomic_flag s_freeLock; // not a member: it is consulted after the list's destruction
    Link* m_head = nullptr;
};

// Constant initialization makes the list ready before any constructor of a static object can
// create a string.
template <typename T>
constinit FreeList<SharedBlock<T>> freeList;

/// `length + n` and a terminator, or `std::bad_alloc` if no block can hold them.
template <typename T>
size_t SlotsFor(size_t length, size_t n)
{
    // Compares by subtraction, since `length + n` could wrap for a huge n such as `notFound`.
    if (n >= StandardAllocator::maxRequest / sizeof(T) - length)
        throw std::bad_alloc();
    return length + n + 1;
}

// A null pointer gives an empty view. The bound is tested before the unit is read, so a text of n
// units needs no terminator.
template <typename Unit>
std::basic_string_view<Unit> BeforeNul(const Unit* text, size_t n = notFound)
{
    size_t length = 0;
    while (text && length < n && text[length])
        ++length;
    return {text, length};
}

/// Boyer-Moore with the bad-character rule alone; a short pattern is not worth the table.
template <typename T, typename Key>
size_t Search(std::basic_string_view<T> text, std::basic_string_view<T> pattern, size_t i, Key key)
{
    const size_t m = pattern.size();
    // A longer pattern must be turned away here, or `text.size() - m` below would wrap.
    if (m == 0 || m > text.size())
        return notFound;

    const bool skips = m >= 4;
    std::array<int32, 256> lastPosition;
    if (skips) {
        lastPosition.fill(-1);
        // Later positions overwrite earlier ones. Wide units with the same low byte share an
        // entry, which then holds the greater position: that can only shorten a skip, so no match
        // is missed.
        for (size_t k = 0; k < m; ++k)
            lastPosition[uint8(key(pattern[k]))] = int32(k);
    }

    while (i <= text.size() - m) {
        ptrdiff_t j = ptrdiff_t(m) - 1;
        while (j >= 0 && key(text[i + j]) == key(pattern[j]))
            --j;
        if (j < 0)
            return i;
        // Lines up the mismatched text unit with its last place in the pattern. For "abcd" and j =
        // 3, an "x" skips 3 - (-1) = 4 and a "b" skips 3 - 1 = 2. If that last place lies right of
        // j the difference is negative, so at least 1 is enforced.
        i += skips ? std::max<ptrdiff_t>(1, j - lastPosition[uint8(key(text[i + j]))]) : 1;
    }
    return notFound;
}

/// The position and the length of `text` without the blanks at its ends.
template <typename T>
std::pair<size_t, size_t> WithoutBlanks(std::basic_string_view<T> text)
{
    size_t first = 0, end = text.size();
    while (first < end && GenericCharTraits<T>::IsBlank(text[first]))
        ++first;
    // In a text of blanks alone `first` has already reached `end`, so this loop does not run and
    // the length is 0.
    while (first < end && GenericCharTraits<T>::IsBlank(text[end - 1]))
        --end;
    return {first, end - first};
}

} // namespace

template <Character T>
GenericString<T>::GenericString(const char* text, size_t n)
{
    InsertUnits(0, BeforeNul(text, n));
}

template <Character T>
GenericString<T>::GenericString(const char16_t* text, size_t n)
{
    InsertUnits(0, BeforeNul(text, n));
}

template <Character T>
GenericString<T>::GenericString(const OtherString& text)
{
    InsertUnits(0, isWide<T> ? text.Units() : BeforeNul(text.c_str()));
}

template <Character T>
void* GenericString<T>::Data::operator new(size_t)
{
    // The free list hands out blocks of the base's size, so `Data` must not gain members of its
    // own.
    static_assert(sizeof(Data) == sizeof(SharedBlock<T>));
    return freeList<T>.Take();
}

template <Character T>
void GenericString<T>::Data::operator delete(void* memory) noexcept
{
    freeList<T>.Give(memory);
}

template <Character T>
GenericString<T> GenericString<T>::WithCapacity(size_t capacity)
{
    GenericString result;
    // The header gets its owner before the characters are allocated; if that allocation throws,
    // `result` still releases the header. The capacity must be at least 1, because `EndAt` writes
    // a terminator.
    const auto& data = result.m_data = SharedHandle(new Data);
    data->begin = std::allocator<T>().allocate(capacity);
    data->capacityEnd = data->begin + capacity;
    result.EndAt(0);
    return result;
}

template <Character T>
void GenericString<T>::Reserve(size_t n)
{
    if (n == 0 || HasRoomFor(n))
        return;
    // The larger of the two lengths counts, because a shared string may be longer than the n asked
    // for and must keep all its text.
    GenericString roomy = WithCapacity(SlotsFor<T>(0, std::max(n, Length())));
    roomy.InsertUnits(0, Units());
    Transfer(roomy);
}

template <Character T>
void GenericString<T>::SetLength(size_t n)
{
    // Length 0 drops the block, except that an empty string which is the sole owner keeps its
    // reserved capacity.
    if (n == 0 && !(IsEmpty() && IsUnique())) {
        *this = GenericString();
    } else if (HasRoomFor(n)) {
        EndAt(n);
    } else if (n != 0) {
        GenericString resized;
        resized.MaybeReallocate(n);
        // `copy` stops at the end of the old text, so this serves both shrinking and growing.
        Units().copy(resized.m_data->begin, n);
        Transfer(resized);
    }
}

template <Character T>
void GenericString<T>::MaybeReallocate(size_t n)
{
    // The policy rounds the block up: 50 characters of 8 bits need 51 bytes, 51 + 24 is raised to
    // 128, and the capacity becomes 104.
    if (!HasRoomFor(n))
        *this = WithCapacity(StandardAllocator().Capacity<T>(SlotsFor<T>(0, n)));
    EndAt(n);
}

template <Character T>
void GenericString<T>::UninitializedGrow(size_t& i, size_t n)
{
    if (n == 0)
        return;
    const auto old = Units();
    const size_t length = SlotsFor<T>(old.size(), n) - 1;
    // Turns `notFound`, or any position past the end, into an append and tells the caller the
    // place used.
    i = std::min(i, old.size());
    if (HasRoomFor(length)) {
        // The ranges overlap and the tail moves right, so it is copied from its end. With "abcd",
        // i = 1 and n = 2, "bcd" moves to positions 3 to 5 and leaves 1 and 2 open.
        std::copy_backward(old.begin() + i, old.end(), m_data->begin + length);
        EndAt(length);
    } else {
        GenericString grown;
        grown.MaybeReallocate(length);
        // `old` views the present block, which stays alive until `Transfer` replaces it.
        old.copy(grown.m_data->begin, i);
        old.copy(grown.m_data->begin + i + n, notFound, i);
        Transfer(grown);
    }
}

template <Character T>
void GenericString<T>::ResizeToNullTerminated()
{
    // A host that was lent the buffer may have written over the terminator as well.
    SetLength(BeforeNul(c_str(), Length()).size());
}

template <Character T>
template <Character Unit>
void GenericString<T>::InsertUnits(size_t i, std::basic_string_view<Unit> units)
{
    if (units.empty())
        return;
    // A second reference keeps a source inside this string in place while the string moves to a new block.
    GenericString source;
    // An address before the buffer wraps to a huge number, so one comparison checks both ends. The
    // extra owner makes `HasRoomFor` fail, which forces the new block.
    if constexpr (std::same_as<Unit, T>)
        if (uintptr_t(units.data()) - uintptr_t(c_str()) < Length() * sizeof(T))
            source = *this;
    UninitializedGrow(i, units.size());
    // Going through the unsigned type keeps a negative `char` from being sign-extended: byte 0xE9
    // becomes 0x00E9, not 0xFFE9.
    std::ranges::transform(units, m_data->begin + i, [](Unit c) { return T(std::make_unsigned_t<Unit>(c)); });
}

template <Character T>
void GenericString<T>::Insert(size_t i, const GenericString& text)
{
    // A string without a block simply shares the other's; one with a block keeps it, along with
    // any reserved room.
    if (m_data)
        InsertUnits(i, text.Units());
    else if (!text.IsEmpty())
        Assign(text);
}

template <Character T>
void GenericString<T>::Insert(size_t i, const char* text)
{
    InsertUnits(i, BeforeNul(text));
}

template <Character T>
void GenericString<T>::Insert(size_t i, T c, size_t n)
{
    UninitializedGrow(i, n);
    // With n = 0 there may be no block at all, and `m_data` must not be followed.
    if (n != 0)
        std::fill_n(m_data->begin + i, n, c);
}

template <Character T>
size_t GenericString<T>::FindFirst(const GenericString& pattern, size_t i) const
{
    return Search(Units(), pattern.Units(), i, [](T c) { return c; });
}

template <Character T>
size_t GenericString<T>::FindFirstIC(const GenericString& pattern, size_t i) const
{
    return Search(Units(), pattern.Units(), i, [](T c) { return char_traits::ToCaseFolded(c); });
}

template <Character T>
GenericString<T> GenericString<T>::Substring(size_t i, size_t n) const
{
    // The whole text is returned as a shared copy, without allocating.
    if (i == 0 && n >= Length() && !IsEmpty())
        return *this;
    GenericString part;
    // `substr` throws for a position past the end, hence the limit.
    part.InsertUnits(0, Units().substr(std::min(i, Length()), n));
    return part;
}

template <Character T>
void GenericString<T>::Trim()
{
    const auto [first, n] = WithoutBlanks(Units());
    if (n == Length())
        return;
    // Nothing left, or characters shared with others: a new string is made. A sole owner shifts
    // the text within its block instead, where `move` allows for the overlap.
    if (n == 0 || !IsUnique()) {
        *this = Substring(first, n);
    } else {
        std::char_traits<T>::move(m_data->begin, m_data->begin + first, n);
        EndAt(n);
    }
}

template <Character T>
GenericString<T> GenericString<T>::Trimmed() const
{
    const auto [first, n] = WithoutBlanks(Units());
    return Substring(first, n);
}

template <Character T>
size_t GenericString<T>::Break(Array<GenericString>& list, T separator, bool trim, size_t i) const
{
    if (i >= Length())
        return 0;
    const GenericString text = *this; // this string may be an element of the list
    const size_t before = list.Length();
    // The end itself is a valid start, so a closing separator yields a last empty token: "a,b,"
    // gives "a", "b" and "".
    while (i <= text.Length()) {
        // Cutting `notFound` down to the length also keeps `end + 1` from wrapping to 0, which
        // would restart the loop.
        const size_t end = std::min(text.FindFirst(separator, i), text.Length());
        GenericString token = text.Substring(i, end - i);
        if (trim)
            token.Trim();
        list.Add(std::move(token));
        i = end + 1;
    }
    return list.Length() - before;
}

// Instantiates the members defined above for both unit types, since other files see only their
// declarations.
template class GenericString<char>;
template class GenericString<char16_t>;

} // namespace ovl
