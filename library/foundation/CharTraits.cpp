#include "foundation/CharTraits.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <string>

namespace ovl {
namespace {

/// Maps the ISO 8859-1 letters of the case that has `a` as its first letter to the other case.
constexpr std::array<uint8, 256> CaseTable(int a)
{
    std::array<uint8, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const int capital = c - a + 'A';
        const bool letter =
            (capital >= 'A' && capital <= 'Z') || (capital >= 0xC0 && capital <= 0xDE && capital != 0xD7);
        table[c] = uint8(letter ? c ^ 0x20 : c);
    }
    return table;
}

constexpr auto s_toLowercaseLatin1 = CaseTable('A');
constexpr auto s_toUppercaseLatin1 = CaseTable('a');

template <typename T>
int Order(T a, T b)
{
    return (a > b) - (a < b);
}

template <typename T>
T Key(T c, bool caseSensitive)
{
    return caseSensitive ? c : GenericCharTraits<T>::ToCaseFolded(c);
}

template <typename T>
int Collate(const T* s1, size_t length1, const T* s2, size_t length2, bool caseSensitive)
{
    const auto beforeNul = [](const T* s, size_t n) { return size_t(std::find(s, s + n, T()) - s); };
    const size_t clipped1 = beforeNul(s1, length1), clipped2 = beforeNul(s2, length2);
    const auto keys = [&](const T* s) {
        std::conditional_t<isWide<T>, std::wstring, std::string> text(std::min(clipped1, clipped2), 0);
        std::transform(s, s + text.size(), text.begin(), [&](T c) { return Key(c, caseSensitive); });
        return text;
    };
    if constexpr (!isWide<T>) {
        // Case-sensitive texts that end at their lengths are collated whole, not cut to the shorter one.
        const int order = caseSensitive
                              ? std::strcoll(std::string(s1, clipped1).c_str(), std::string(s2, clipped2).c_str())
                              : std::strcoll(keys(s1).c_str(), keys(s2).c_str());
        return order ? order : Order(clipped1, clipped2);
    } else {
        const int order = std::wcscoll(keys(s1).c_str(), keys(s2).c_str());
        return order ? order : Order(length1, length2);
    }
}

} // namespace

constinit const uint8* const OVL_toLowercaseLatin1 = s_toLowercaseLatin1.data();
constinit const uint8* const OVL_toUppercaseLatin1 = s_toUppercaseLatin1.data();

template <Character T>
int GenericCharTraits<T>::Compare(const T* s1, size_t length1, const T* s2, size_t length2, bool caseSensitive,
                                  bool localeAware)
{
    const bool hasText1 = s1 && length1 && *s1, hasText2 = s2 && length2 && *s2;
    if (!hasText1 || !hasText2)
        return Order(hasText1, hasText2);
    if (localeAware && std::strcmp(std::setlocale(LC_COLLATE, nullptr), "C") != 0)
        return Collate(s1, length1, s2, length2, caseSensitive);
    for (size_t i = 0, n = std::min(length1, length2); i < n; ++i)
        if (const int order = Order(Key(s1[i], caseSensitive), Key(s2[i], caseSensitive)))
            return order;
    return Order(length1, length2);
}

template struct GenericCharTraits<char>;
template struct GenericCharTraits<char16_t>;

} // namespace ovl
