#include "foundation/Array.h"
#include "linear/Matrix.h"
#include "linear/Vector.h"

#include <gmock/gmock.h>

#include <thread>

namespace ovl {
namespace {

using std::as_const;
using testing::Each;
using testing::ElementsAre;

constexpr double nan = std::numeric_limits<double>::quiet_NaN(), infinity = std::numeric_limits<double>::infinity();
constexpr int oneToSix[] = {1, 2, 3, 4, 5, 6};

template <typename T>
GenericVector<T> VectorOf(std::initializer_list<T> elements)
{
    return {elements.begin(), int(elements.size())};
}

template <typename T, typename U>
T Converted(U x)
{
    return GenericVector<T>(&x, 1)[0];
}

template <typename Container>
void ExpectCopyOnWrite(Container original)
{
    const auto* const block = as_const(original).Begin();
    Container copy = original;
    EXPECT_EQ(as_const(copy).Begin(), block);

    *copy.Begin() = 9;
    EXPECT_THAT(as_const(copy), ElementsAre(9, 2, 3, 4, 5, 6));
    EXPECT_THAT(as_const(original), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(original.Begin(), block) << "the sole owner writes in place";

    Container& alias = original;
    original = alias;
    original = std::move(alias);
    copy = std::move(original);
    EXPECT_EQ(copy.Begin(), block);
    original = copy;
    EXPECT_EQ(as_const(original).Begin(), block);
}

TEST(Containers, ShareUntilWritten)
{
    ExpectCopyOnWrite(FVector(oneToSix, 6));
    ExpectCopyOnWrite(I16Matrix(oneToSix, 2, 3));
}

TEST(Containers, SharersDetachConcurrently)
{
    for (int round = 0; round < 200; ++round) {
        IVector first(oneToSix, 6), second = first;
        std::thread other([&] { second[0] = 20; });
        first[0] = 10;
        other.join();
        ASSERT_EQ(second[0] - first[0], 10);
    }
}

template <typename Outer>
void ExpectInnerVectorsDetachOneByOne(const Outer& original)
{
    Outer copy = original;
    copy[1][0] = 8;
    EXPECT_EQ(as_const(copy[0]).Begin(), original[0].Begin());
    EXPECT_THAT(original, Each(ElementsAre(7, 7)));
    EXPECT_THAT(copy[1], ElementsAre(8, 7));
}

TEST(Containers, InnerVectorsDetachOneByOne)
{
    ExpectInnerVectorsDetachOneByOne(GenericVector<IVector>(IVector(7, 2), 2));
    ExpectInnerVectorsDetachOneByOne(Array<FVector>(2, FVector(7, 2)));
}

TEST(Containers, ShapesAndRows)
{
    for (const auto& [rows, cols] : {std::pair(0, 0), {0, 5}, {5, 0}, {-3, 4}, {4, -3}, {-2, -3}}) {
        DMatrix empty(oneToSix, rows, cols);
        EXPECT_TRUE(empty.Rows() == 0 && empty.Cols() == 0 && !empty.Begin() && !empty.RowTable());
    }
    EXPECT_EQ(DVector(1.0, -5).Length(), 0);
    EXPECT_EQ(DVector(static_cast<const int*>(nullptr), 3).Length(), 3);
    EXPECT_THAT(I16Matrix(-7, 1, 2), ElementsAre(-7, -7));
    EXPECT_EQ(DMatrix(oneToSix, 2, 3)[1][0], 4);
    EXPECT_THROW(C64Matrix(1 << 30, 1 << 30), std::bad_alloc) << "2^64 bytes must not wrap to none";
}

TEST(ElementConversion, IntegersWrapAndExtendByTheirSource)
{
    EXPECT_EQ(Converted<int16>(40000u), -25536);
    EXPECT_EQ(Converted<uint32>(int8(-1)), 4294967295u);
    EXPECT_EQ(Converted<int64>(4294967295u), 4294967295);
    EXPECT_EQ(Converted<double>('\x80'), -128);
    EXPECT_EQ(Converted<double>(~uint64(0)), 0x1p64);
}

TEST(ElementConversion, RealsTruncateWithoutClamping)
{
    constexpr int32 low32 = std::numeric_limits<int32>::min();
    constexpr int64 low64 = std::numeric_limits<int64>::min();
    const struct {
        double x;
        uint8 u8;
        int32 i32;
        uint32 u32;
        int64 i64;
        uint64 u64;
    } cases[] = {
        {300.7, 44, 300, 300, 300, 300},
        {-1.5, 255, -1, 4294967295, -1, ~uint64(0)},
        {2147483647.9, 255, 2147483647, 2147483647, 2147483647, 2147483647},
        {3000000001, 0, low32, 3000000001, 3000000001, 3000000001},
        {1e19, 0, low32, 0, low64, 10000000000000000000u},
        {0x1p64, 0, low32, 0, low64, 0},
        {infinity, 0, low32, 0, low64, 0},
        {-infinity, 0, low32, 0, low64, uint64(low64)},
        {nan, 0, low32, 0, low64, uint64(low64)},
    };
    for (const auto& [x, u8, i32, u32, i64, u64] : cases)
        EXPECT_EQ(std::tuple(Converted<uint8>(x), Converted<int32>(x), Converted<uint32>(x), Converted<int64>(x),
                             Converted<uint64>(x)),
                  std::tuple(u8, i32, u32, i64, u64))
            << x;
    EXPECT_EQ(Converted<int32>(0x1p31f), low32);

    const dcomplex z(0.1, 1e300);
    EXPECT_EQ(C32Matrix(&z, 1, 1)[0][0], fcomplex(0.1f, infinity));
}

/// '=', '<' or '>' for the relations that hold.
template <typename Container>
std::string Relations(const Container& a, const Container& b)
{
    return std::string(a == b, '=') + std::string(a < b, '<') + std::string(b < a, '>');
}

TEST(Containers, Comparison)
{
    EXPECT_EQ(Relations(IVector(oneToSix, 2), IVector(oneToSix, 3)), "<");
    EXPECT_EQ(Relations(IVector(), IVector()), "=");
    EXPECT_EQ(Relations(VectorOf<uint8>({255}), VectorOf<uint8>({0, 1})), ">");
    EXPECT_EQ(Relations(VectorOf({nan, 1.0}), VectorOf({5.0, 2.0})), "<");
    EXPECT_EQ(Relations(VectorOf({nan}), VectorOf({5.0})), "=");
    EXPECT_EQ(Relations(C32Vector({3, 4}, 1), C32Vector({0, 5}, 1)), "");
    EXPECT_EQ(Relations(C64Matrix({0, -7}, 1, 1), C64Matrix({6, 0}, 1, 1)), ">");
    EXPECT_EQ(Relations(IMatrix(oneToSix, 2, 3), IMatrix(oneToSix, 3, 2)), "");
    EXPECT_EQ(Relations(IMatrix(oneToSix, 2, 3), IMatrix(oneToSix, 2, 3)), "=");
}

TEST(Containers, FlipAndScaleLeaveSharersAlone)
{
    const FMatrix matrix(oneToSix, 2, 3);
    FMatrix flipped = matrix;
    flipped.Flip();
    EXPECT_THAT(flipped, ElementsAre(6, 5, 4, 3, 2, 1));
    EXPECT_EQ(matrix[0][0], 1);

    const FVector vector(oneToSix, 3);
    FVector scaled = vector;
    scaled *= 2;
    scaled *= scaled[0];
    EXPECT_THAT(scaled, ElementsAre(4, 8, 12));
    EXPECT_THAT(vector, ElementsAre(1, 2, 3));
}

template <typename T>
T Scaled(T element, T factor)
{
    GenericVector<T> vector(element, 2);
    const GenericVector<T> sharer = vector; // The product is written to a new block.
    vector *= factor;
    EXPECT_EQ(sharer[0], element);
    EXPECT_EQ(vector[0], vector[1]);
    return (vector *= 1)[0]; // and here in place.
}

TEST(Containers, ScaledIntegersWrapAroundInEveryWidth)
{
    EXPECT_EQ(Scaled<int8>(100, 3), 44);
    EXPECT_EQ(Scaled<int8>(-128, -1), -128);
    EXPECT_EQ(Scaled<uint8>(200, 2), 144);
    EXPECT_EQ(Scaled<int16>(20000, 4), 14464);
    EXPECT_EQ(Scaled<uint16>(65535, 65535), 1);
    EXPECT_EQ(Scaled<int32>(1 << 30, 4), 0);
    EXPECT_EQ(Scaled<int32>((1 << 30) + 1, -2), INT32_MAX - 1);
    EXPECT_EQ(Scaled<int32>(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(Scaled<uint32>(0x80000001, 2), 2u);
    EXPECT_EQ(Scaled<int64>((int64(1) << 62) + 1, 2), INT64_MIN + 2);
    EXPECT_EQ(Scaled<int64>(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(Scaled<uint64>(0x8000000000000001, 2), 2u);
    EXPECT_EQ(Scaled<int32>(-7, 6), -42);
}

} // namespace
} // namespace ovl
