// Conversions to strings, key-value pairs and lists of either. `S` is the string type of the result.

#include "variant/Conversion.h"

namespace ovl {
namespace held {

/// The text of a scalar, or a string in the width of `S`.
template <Text S, typename T>
static S Word(const T& x)
{
    if constexpr (Text<T> || std::same_as<T, bool>)
        return S(x);
    else
        return S(+x); // an 8- or 16-bit integer is not a character
}

template <Text S, typename T>
static void Write(S& text, const T& x);

template <Text S, typename T>
static void WriteSequence(S& text, char open, std::span<const T> items, char close)
{
    text += open;
    for (const T& item : items) {
        if (&item != items.data())
            text += ',';
        Write(text, item);
    }
    text += close;
}

/// Appends the notation for a value, strings being quoted.
template <Text S, typename T>
static void Write(S& text, const T& x)
{
    if constexpr (Scalar<T>)
        text += Word<S>(x);
    else if constexpr (Text<T>) {
        text += '"';
        text += Word<S>(x);
        text += '"';
    } else if constexpr (Compound<T>)
        WriteSequence<S, typename T::component>(text, '(', Parts(x), ')');
    else if constexpr (Pair<T>)
        WriteSequence<S, decltype(x.key)>(text, '{', std::array{x.key, x.value}, '}');
    else if constexpr (Matrix<T>) {
        text += '{';
        for (int row = 0; row < x.Rows(); ++row) {
            if (row > 0)
                text += ',';
            WriteSequence(text, '{', std::span(x[row], x.Cols()), '}');
        }
        text += '}';
    } else
        WriteSequence(text, '{', Elements(x), '}');
}

/// A pair whose strings are not of type `S`.
template <typename T, typename S>
concept PairOfOtherWidth = Pair<T> && !std::same_as<decltype(T::key), S>;

template <Text S, Storable Source>
static S Convert(const Source& x, Into<S>)
{
    if constexpr (Text<Source>)
        return S(x);
    else if constexpr (PairOfOtherWidth<Source, S>)
        // The text of a pair changes width as a whole: a key narrowed at a zero unit ends it there.
        return S(Convert(x, Into<decltype(Source::key)>()));
    else {
        S text;
        Write(text, x);
        return text;
    }
}

template <Text S, typename T>
static void AddWords(Array<S>& list, const T& x)
{
    if constexpr (Scalar<T> || Text<T>)
        list.Add(Word<S>(x));
    else if constexpr (Compound<T>)
        for (const auto part : Parts(x))
            AddWords(list, part);
    else if constexpr (Pair<T>) {
        AddWords(list, x.key);
        AddWords(list, x.value);
    } else
        for (const auto& element : Elements(x))
            AddWords(list, element);
}

template <Text S>
static Array<S> Convert(const Storable auto& x, Into<Array<S>>)
{
    Array<S> list;
    AddWords(list, x);
    return list;
}

template <Text S>
static KeyValue<S, S> Convert(const Text auto& key, Into<KeyValue<S, S>>)
{
    return {S(key), S()};
}

template <Text S>
static KeyValue<S, S> Convert(const Pair auto& pair, Into<KeyValue<S, S>>)
{
    return {S(pair.key), S(pair.value)};
}

template <Pair Target, typename Source>
requires Pair<Source> || PairList<Source>
static Array<Target> Convert(const Source& x, Into<Array<Target>>)
{
    Array<Target> list;
    for (const auto& pair : Elements(x))
        list.Add(Convert(pair, Into<Target>()));
    return list;
}

} // namespace held

template String Variant::To() const;
template IsoString Variant::To() const;
template StringList Variant::To() const;
template IsoStringList Variant::To() const;
template StringKeyValue Variant::To() const;
template IsoStringKeyValue Variant::To() const;
template StringKeyValueList Variant::To() const;
template IsoStringKeyValueList Variant::To() const;

} // namespace ovl
