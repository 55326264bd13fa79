#include "variant/Categories.h"

namespace ovl {

using namespace held;

namespace {

/// The order of two points or rectangles that are not equal: by the first key that differs, -1 when `a` is less
/// there. A NaN differs from everything and is less than nothing, and with no key that differs the result is 1.
template <typename T>
int OrderOfUnequal(const T& a, const T& b)
{
    const auto keys = [](const T& x) {
        if constexpr (AnyPoint<T>)
            return std::array{x.y, x.x};
        else {
            const T ordered = x.Ordered();
            return std::array{ordered.y0, ordered.x0, ordered.y1, ordered.x1};
        }
    };
    const auto p = keys(a), q = keys(b);
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] != q[i])
            return p[i] < q[i] ? -1 : 1;
    return 1;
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
    } else if constexpr (ComplexNumber<T>) {
        const auto p = Parts(a), q = Parts(b);
        return std::equal(p.begin(), p.end(), q.begin(), ElementEqual()) ? 0 : ElementLess()(a, b) ? -1 : 1;
    } else if constexpr (AnyPoint<T> || AnyRect<T>)
        return a == b ? 0 : OrderOfUnequal(a, b);
    else if constexpr (Vector<T> || Matrix<T>)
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
