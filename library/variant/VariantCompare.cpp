#include "variant/Categories.h"

namespace ovl {

using namespace held;

namespace {

/// Whether `a` ranks strictly before `b`.
template <typename T>
bool Precedes(const T& a, const T& b)
{
    if constexpr (AnyPoint<T>)
        return std::array{a.y, a.x} < std::array{b.y, b.x};
    else if constexpr (AnyRect<T>) {
        const T p = a.Ordered(), q = b.Ordered();
        return std::array{p.y0, p.x0, p.y1, p.x1} < std::array{q.y0, q.x0, q.y1, q.x1};
    } else
        return ElementLess()(a, b);
}

template <typename T>
int Order(const T& a, const T& b)
{
    if constexpr (Text<T>) {
        const int order = a.Compare(b, true, true);
        return (order > 0) - (order < 0);
    } else if constexpr (Pair<T>) {
        const int order = Order(a.key, b.key);
        return order != 0 ? order : Order(a.value, b.value);
    } else if constexpr (List<T> || std::same_as<T, ByteArray>) {
        const auto p = Elements(a), q = Elements(b);
        if (p.data() != q.data())
            for (size_t i = 0; i < std::min(p.size(), q.size()); ++i)
                if (const int order = Order(p[i], q[i]))
                    return order;
        return Order(p.size(), q.size());
    } else if constexpr (Compound<T>) {
        const auto p = Parts(a), q = Parts(b);
        return std::equal(p.begin(), p.end(), q.begin(), ElementEqual()) ? 0 : Precedes(a, b) ? -1 : 1;
    } else if constexpr (Vector<T> || Matrix<T>)
        return a == b ? 0 : a < b ? -1 : 1;
    else
        return (b < a) - (a < b);
}

} // namespace

int Variant::Compare(const Variant& x) const
{
    if (x.Type() != Type())
        return Compare(x.ToType(Type()));
    return std::visit([&x]<typename T>(const T& value) { return Order(value, std::get<T>(x.Value())); }, Value());
}

} // namespace ovl
