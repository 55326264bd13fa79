/*
 * Checks the block sizes of the allocator and the arrays built on it: growth, sharing between
 * copies until one is written to, and ownership of objects held by pointer. An element type that
 * counts its instances and fails a copy on demand shows leaks and half-finished changes. The last
 * test covers the order of lists and the conversion between wide and narrow strings.
 */
#include "foundation/Array.h"
#include "foundation/KeyValue.h"

#include <gmock/gmock.h>

#include <set>

namespace ovl {
namespace {

using testing::ElementsAre;

/// Counts its live instances, has no move constructor, and can be made to fail a copy.
struct Element {
    // The copy that finds 0 here fails: a value of 3 lets three copies through and fails the
    // fourth. That leaves -1, which counts on downwards without failing.
    static inline int live = 0, copiesBeforeFailure = -1;

    Element() { ++live; }
    Element(const Element&)
    {
        if (copiesBeforeFailure-- == 0)
            throw std::bad_alloc();
        ++live;
    }
    virtual ~Element() { --live; }
};

TEST(StandardAllocator, BlockSizes)
{
    // Request, then the size with and without fast growth. The fast sizes from 40 on are powers of
    // two less 24, such as 128 - 24 = 104. The slow ones part from them at 65512 and go on in
    // steps of 4096: 65512 + 4096 = 69608.
    const size_t cases[][3] = {{0, 0, 0},
                               {1, 8, 8},
                               {8, 16, 16},
                               {40, 40, 40},
                               {41, 104, 104},
                               {104, 104, 104},
                               {105, 232, 232},
                               {65511, 65512, 65512},
                               {65512, 65512, 69608},
                               {65513, 131048, 69608},
                               {100000, 131048, 102376}};
    for (const auto& [request, fast, slow] : cases) {
        EXPECT_EQ(StandardAllocator().BlockSize(request), fast) << request;
        EXPECT_EQ(StandardAllocator{.fastGrowth = false}.BlockSize(request), slow) << request;
    }
}

TEST(Array, GrowsByThePolicyEvenWhenAddingItsOwnElement)
{
    StringList list{"first"};
    std::set<size_t> capacities;
    while (list.Length() < 100) {
        capacities.insert(list.Capacity());
        // The argument lies in the block that growing replaces, so it must survive the move.
        list.Add(list[0]);
    }
    // At eight bytes an element, 13 and 29 are the 104 and 232 of the table above.
    EXPECT_THAT(capacities, ElementsAre(2, 4, 5, 13, 29, 61, 125));
    EXPECT_EQ(list, StringList(100, "first"));
    EXPECT_THAT(ByteArray(3), ElementsAre(0, 0, 0));
    // Times 8 bytes this is 2^64 + 8, which would wrap to a request for just 8.
    EXPECT_THROW(Array<double>((size_t(1) << 61) + 1), std::bad_alloc);
}

TEST(Array, WritersLeaveTheirCopiesAlone)
{
    using Numbers = Array<int>;
    const Numbers original{1, 2, 1};
    const std::pair<void (*)(Numbers&), Numbers> cases[] = {
        {[](Numbers& a) { a[1] = 9; }, {1, 9, 1}},
        {[](Numbers& a) { a.End()[-1] = 9; }, {1, 2, 9}},
        {[](Numbers& a) { a.Add(9); }, {1, 2, 1, 9}},
        {[](Numbers& a) { *a.Insert(std::as_const(a).Begin() + 1, 8) += 1; }, {1, 9, 2, 1}},
        {[](Numbers& a) { a.Insert(nullptr, 9); }, {9, 1, 2, 1}},
        {[](Numbers& a) { a.Insert(std::as_const(a).End() + 1, 9); }, {1, 2, 1, 9}},
        {[](Numbers& a) { a.Remove(std::as_const(a)[0]); }, {2}},
        {[](Numbers& a) { a.Clear(); }, {}},
        {[](Numbers& a) {
             // Reading through a const reference leaves the block shared, so the pointer still
             // aims at the common elements until `UniquifyIterator` redirects it.
             int* second = const_cast<int*>(&std::as_const(a)[1]);
             a.UniquifyIterator(second);
             *second = 9;
         },
         {1, 9, 1}}};
    for (const auto& [write, expected] : cases) {
        Numbers copy = original;
        // Removing a value that is not there must not separate the copy, which the next line
        // confirms.
        copy.Remove(7);
        ASSERT_FALSE(original.IsUnique());
        write(copy);
        EXPECT_EQ(copy, expected);
        EXPECT_THAT(original, ElementsAre(1, 2, 1));
        // The written copy must also have let go of the shared block.
        EXPECT_TRUE(original.IsUnique());
    }
}

TEST(Array, FailedCopyChangesNothingAndLeaksNothing)
{
    {
        Array<Element> full(5), shared = full;
        Element::copiesBeforeFailure = 3;
        EXPECT_THROW(shared.SetUnique(), std::bad_alloc);
        EXPECT_FALSE(shared.IsUnique());
        // Leaves `full` as the only owner, so the next failure comes from growing and not from
        // separating.
        shared.Clear();
        // Set anew each time, because the failure before has used it up.
        Element::copiesBeforeFailure = 3;
        EXPECT_THROW(full.Add(Element()), std::bad_alloc);
        Element::copiesBeforeFailure = 3;
        EXPECT_THROW(Array<Element>(full.Begin(), full.End()), std::bad_alloc);
        EXPECT_EQ(full.Length(), 5);
        // Just the five of `full`: the partial copies and the temporary are gone.
        EXPECT_EQ(Element::live, 5);
    }
    EXPECT_EQ(Element::live, 0);
}

TEST(ReferenceArray, DeletesEachObjectOnce)
{
    static_assert(!std::is_copy_constructible_v<ReferenceArray<Element>>);
    ReferenceArray<Element> first;
    first.Add(new Element);
    first.Add(nullptr);
    first.Add(std::make_unique<Element>());
    // The null pointer was not added.
    EXPECT_EQ(first.Length(), 2);
    EXPECT_EQ(&*++first.begin(), &first[1]);
    {
        ReferenceArray<Element> second;
        second.Add(new Element);
        second = std::move(first);
        first.Destroy();
        // The assignment deleted the one object of `second` and took over two, which `Destroy` on
        // the emptied `first` must not reach.
        EXPECT_EQ(Element::live, 2);
    }
    EXPECT_EQ(Element::live, 0);
}

TEST(StringLists, OrderAndConvert)
{
    const StringKeyValueList ascending[] = {{}, {{"a", "z"}}, {{"a", "z"}, {"a", "a"}}, {{"b", "a"}}, {{"b", "b"}}};
    for (const auto& a : ascending)
        for (const auto& b : ascending) {
            // The lists stand in ascending order in one array, so their addresses give the
            // expected result. Keys count before values, and a list comes before its own
            // extension.
            EXPECT_EQ(a < b, &a < &b);
            EXPECT_EQ(a == b, &a == &b);
        }

    const StringList wide{String("ab") + u'\0' + "c", u"\u00E9"};
    const IsoStringList narrow(wide.Begin(), wide.End());
    // The first string is expected to end at its embedded null character.
    EXPECT_THAT(narrow, ElementsAre("ab", "\xE9"));
    EXPECT_THAT(StringList(narrow.Begin(), narrow.End()), ElementsAre("ab", u"\u00E9"));
}

} // namespace
} // namespace ovl
