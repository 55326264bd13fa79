/*
 * Checks the storage and editing of the UTF-16 and byte strings. Copies share one block until one
 * of them changes, so the tests compare contents with a standard string and also compare
 * addresses, to see when a block is shared, detached or reused. The remaining tests cover
 * capacity, conversion between the two classes, searching, cutting, trimming and splitting. Random
 * sequences start from a fixed seed, so a failing step can be repeated.
 */
#include "foundation/String.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

namespace ovl {
namespace {

using namespace std::literals;
using testing::ElementsAre;

template <typename S>
class Strings : public testing::Test {
};
using StringTypes = testing::Types<String, IsoString>;
TYPED_TEST_SUITE(Strings, StringTypes);

TYPED_TEST(Strings, BehaveLikeStandardStringsWhileCopiesStayPut)
{
    using S = TypeParam;
    using Model = std::basic_string<typename S::char_type>;
    std::mt19937 random(1);
    S text, copy;
    Model model, copyModel;
    for (int step = 0; step < 20000; ++step) {
        // The index i may lie up to two past the end, where Insert and Substring must limit it;
        // std::basic_string would throw, so the model gets the limited value. With 5 characters, i
        // runs to 7 and at stops at 5.
        const size_t i = random() % (model.size() + 3), at = std::min(i, model.size()), n = random() % 40;
        const auto c = typename S::char_type('a' + random() % 26);
        switch (random() % 10) {
        case 0: text.Insert(i, c, n), model.insert(at, n, c); break;
        case 1: text.Insert(i, text), model.insert(at, Model(model)); break;
        // The source points into the string's own buffer, so the insertion must not read it after
        // moving or releasing that buffer.
        case 2: text.Insert(i, text.c_str() + at / 2), model.insert(at, model.substr(at / 2)); break;
        case 3: text = copy + std::move(text), model = copyModel + model; break;
        case 4: text = text.Substring(i, n), model = model.substr(at, n); break;
        case 5: text.Reserve(n); break;
        case 6: copy = text, copyModel = model; break;
        case 7: text.Clear(), model.clear(); break;
        case 8:
            text.SetLength(n);
            // Units gained by SetLength have no defined value, so both sides overwrite them. From
            // 5 units with at = 3 and n = 7, units 3 to 6 become c and the first three must have
            // survived.
            std::fill(text.Begin() + std::min(at, n), text.End(), c);
            model.resize(at), model.resize(n, c);
            break;
        case 9:
            // The old contents are not relied on after this call, so the whole text is filled
            // before it is compared.
            text.MaybeReallocate(n);
            std::ranges::fill(text, c);
            model.assign(n, c);
            break;
        }
        // Units compares by length, c_str by the terminator, so a missing terminator shows up too.
        // The copy must not follow changes made to the text it shares a block with.
        ASSERT_EQ(text.Units(), model) << step;
        ASSERT_EQ(text.c_str(), model) << step;
        ASSERT_EQ(copy.Units(), copyModel) << step;
    }
}

TYPED_TEST(Strings, ShareUnlessSomethingChanges)
{
    using S = TypeParam;
    const S text = "abc";
    // None of these calls changes the text, so none may detach it: the loop below expects the
    // address of the original block.
    S untouched = text;
    untouched.Insert(1, "");
    untouched.Insert(1, static_cast<const char*>(nullptr));
    untouched.Append(S());
    untouched.Reserve(0);
    untouched.Trim();
    untouched.Assign(untouched);
    untouched.Transfer(untouched);
    for (const S& same : {untouched, text + "", "" + text, text.Substring(0, 100), text.Trimmed()})
        EXPECT_EQ(same.c_str(), text.c_str());

    S taker;
    // Transfer hands over the shared block and leaves its source empty, hence "again" alone after
    // the append. Writing through taker must detach it first, or text would change as well.
    taker.Transfer(untouched);
    taker[0] = 'x';
    untouched += "again";
    EXPECT_EQ(text + taker + untouched, "abcxbcagain");
    EXPECT_TRUE(text.IsUnique());
}

TYPED_TEST(Strings, ConcatenationReusesATemporary)
{
    using S = TypeParam;
    S text = "b";
    text.Reserve(9);
    EXPECT_EQ(text.Capacity(), 10);
    // The address is taken before the move. The joined text has 6 units and fits the capacity of
    // 10, so the whole chain, even the prefix a, must be built in this block.
    const auto* block = text.c_str();
    const S a = "a", joined = a + std::move(text) + "c" + 'd' + a + S("e");
    EXPECT_EQ(joined, "abcdae");
    EXPECT_EQ(joined.c_str(), block);
}

TYPED_TEST(Strings, SizesThatWrapAreOutOfMemory)
{
    TypeParam text = "abc";
    // With two-byte units, notFound / 2 + 1 is 2^63 units or 2^64 bytes, which wraps to zero.
    // Unless this is detected before the allocation, far too small a block would be accepted.
    for (const size_t n : {notFound, notFound - 3, notFound / 2 + 1}) {
        EXPECT_THROW(text.SetLength(n), std::bad_alloc);
        EXPECT_THROW(text.Reserve(n), std::bad_alloc);
        EXPECT_THROW(text.Append('x', n), std::bad_alloc);
    }
    EXPECT_EQ(text, "abc");
}

TYPED_TEST(Strings, CopiesDetachInManyThreads)
{
    // The lambda holds its own copy because text is declared after the threads and thus destroyed
    // before they are joined. All copies share one block, so its reference count is changed by
    // several threads at once.
    std::vector<std::jthread> threads;
    const TypeParam text = "shared";
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([text] {
            for (int i = 0; i < 5000; ++i)
                ASSERT_EQ(text + TypeParam(i), "shared" + TypeParam(i));
        });
}

TYPED_TEST(Strings, TrimRemovesTheFourBlanks)
{
    const std::pair<const char*, const char*> cases[] = {
        {" \t\r\na c \n", "a c"}, {"\va\f", "\va\f"}, {"   ", ""}, {"", ""}, {"a ", "a"}};
    for (const auto& [padded, bare] : cases) {
        // The copy shares its block with text, and trimming it in place must leave text padded.
        TypeParam text = padded, copy = text;
        EXPECT_EQ(text.Trimmed(), bare);
        copy.Trim();
        EXPECT_EQ(text, padded);
        text.Trim();
        EXPECT_EQ(text, bare);
        EXPECT_EQ(copy, bare);
    }
}

TEST(String, CapacityFollowsThePolicy)
{
    EXPECT_EQ(String().Capacity(), 0);
    EXPECT_EQ(String('x', 2).Capacity(), 4);
    EXPECT_EQ(String('x', 20).Capacity(), 52);
    // With the terminator, 39 bytes need 40, and that is the capacity; 40 need 41 and jump to 104
    // bytes. Twenty two-byte units reach the same 104 bytes as 52 units.
    EXPECT_EQ(IsoString('x', 39).Capacity(), 40);
    EXPECT_EQ(IsoString('x', 40).Capacity(), 104);
}

TEST(String, WidensAndNarrowsAsLatin1)
{
    EXPECT_EQ((String("\xE9") + "\xC3" + IsoString("\xFF")).Units(), u"\u00E9\u00C3\u00FF");
    EXPECT_EQ(String(IsoString("a") + '\0' + "b").Units(), u"a\0b"sv);
    // Narrowing keeps the low byte, so U+20AC becomes AC and U+0100 becomes 0. It ends at a null
    // in the source, not at a zero it produces, so the result has two bytes. Widening, one line
    // above, keeps an embedded null.
    EXPECT_EQ(IsoString(String(u"\u20AC\u0100") + u'\0' + "b").Units(), "\xAC\0"sv);
    EXPECT_EQ(String(u"ab\0c", 4).Units(), u"ab");
    const char unterminated[] = {'a', 'b'};
    EXPECT_EQ(IsoString(unterminated, 2), "ab");

    IsoString narrow;
    // The low byte of U+0141 is 0x41, the letter A. The null written over b below is a normal unit
    // until ResizeToNullTerminated cuts the text there.
    narrow = u"\u0141b";
    EXPECT_EQ(narrow, "Ab");
    narrow[1] = 0;
    narrow.ResizeToNullTerminated();
    EXPECT_EQ(narrow.Units(), "A");
}

TEST(String, SearchAgreesWithTheStandardLibrary)
{
    // The last two letters share an entry of the skip table, and the first two differ only in case.
    constexpr char16_t letters[] = u"Aa\u0161";
    std::mt19937 random(1);
    const auto word = [&](size_t n) {
        std::u16string text(n, 0);
        std::ranges::generate(text, [&] { return letters[random() % 3]; });
        return text;
    };
    const auto lower = [](std::u16string text) {
        std::ranges::replace(text, u'A', u'a');
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        // The pattern has at least one letter because the classes differ on an empty one:
        // std::u16string finds it, FindFirst returns notFound. The start may lie past the end of
        // the text.
        const std::u16string text = word(random() % 60), pattern = word(1 + random() % 6);
        const size_t from = random() % 20;
        ASSERT_EQ(String(text.c_str()).FindFirst(pattern.c_str(), from), text.find(pattern, from));
        ASSERT_EQ(String(text.c_str()).FindFirstIC(pattern.c_str(), from), lower(text).find(lower(pattern), from));
    }
    EXPECT_EQ(String("abc").FindFirst(""), notFound);
    EXPECT_EQ(String("abc").FindFirst("c", notFound), notFound);
    // The Kelvin sign U+212A has the ordinary k as its lower case, so it must match although it
    // lies far outside Latin-1.
    EXPECT_EQ(String("a kelvin").FindFirstIC(u"\u212AELVIN"), 2);
}

TEST(String, CutsAreLimitedToTheText)
{
    const String path = "a/b/cd";
    EXPECT_EQ(path.Left(path.FindLast('/')), "a/b");
    EXPECT_EQ(path.Right(2), "cd");
    EXPECT_EQ(path.Right(100), path);
    EXPECT_EQ(path.Substring(notFound), "");
}

TEST(String, BreakKeepsEmptyTokens)
{
    IsoStringList list{"ab,cd,ef"};
    // The text being split is an element of the list that receives the tokens, so it must stay
    // readable while the list grows. Splitting starts at index 4, inside "cd", and appends "d" and
    // "ef".
    EXPECT_EQ(list[0].Break(list, ',', false, 4), 2);
    // The final comma is followed by one more empty token, which makes five. An empty text, two
    // lines below, gives none.
    EXPECT_EQ(IsoString(" a , b,,c,").Break(list, ',', true), 5);
    EXPECT_EQ(IsoString(" x").Break(list, ','), 1);
    EXPECT_EQ(IsoString().Break(list, ','), 0);
    EXPECT_THAT(list, ElementsAre("ab,cd,ef", "d", "ef", "a", "b", "", "c", "", " x"));
}

} // namespace
} // namespace ovl
