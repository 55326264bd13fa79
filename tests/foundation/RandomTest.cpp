/*
 * Checks the generator's words against the SFMT19937 of libstdc++, then what is drawn from them:
 * uniform, normal and Poisson deviates, random strings and identifiers. Fixed seeds make the
 * checks of deviates repeatable. The checks of strings and seeds rest on numbers so large that a
 * failure by chance is negligible.
 */
#include "foundation/Random.h"
#include "foundation/Exception.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ext/random>
#include <set>
#include <thread>

namespace ovl {
namespace {

TEST(Random, WordsAreThoseOfSfmt19937)
{
    for (const uint32 seed : {1234u, 1u, 2u, 3u, 0xFFFFFFFFu}) {
        RandomNumberGenerator generator(1, seed);
        __gnu_cxx::sfmt19937 reference(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(generator.Rand32(), reference()) << "seed " << seed << ", word " << i;
    }
    EXPECT_NE(RandomNumberGenerator().Rand32(), RandomNumberGenerator().Rand32());
}

TEST(Random, DeviatesFollowFromTheSeed)
{
    // Uniform scales the first word, 3440181298, by the upper bound over 2^32 - 1. A bound of -8
    // gives the same deviate as a bound of 1.
    EXPECT_DOUBLE_EQ(RandomNumberGenerator(8, 1234).Uniform(), 8 * 3440181298.0 / 4294967295);
    EXPECT_DOUBLE_EQ(RandomNumberGenerator(-8, 1234).Uniform(), 3440181298.0 / 4294967295);

    RandomNumberGenerator normal(1, 1234);
    EXPECT_EQ(normal.Normal(0, 1), 1.1748644749827797);
    EXPECT_EQ(normal.Normal(10, 2), 10 + 2 * -0.5293912124158173);

    RandomNumberGenerator poisson(1, 1234);
    for (const int deviate : {6, 7, 2, 4, 2, 2})
        EXPECT_EQ(poisson.Poisson(4), deviate);
}

TEST(Random, PoissonHasItsMeanAsMeanAndVariance)
{
    RandomNumberGenerator generator(1, 7);
    for (const double mean : {0.0, 0.3, 11.999, 12.0, 500.0, 1e9}) {
        constexpr int n = 40000;
        double sum = 0, squares = 0;
        for (int i = 0; i < n; ++i) {
            // Deviations are summed instead of the values, whose squares reach 1e18 at a mean of
            // 1e9 and would lose digits of the variance.
            const double error = generator.Poisson(mean) - mean;
            sum += error;
            squares += error * error;
        }
        // The average of n Poisson deviates has a standard deviation of sqrt(mean / n), so four of
        // these are allowed: about 0.45 for a mean of 500. A mean of 0 allows nothing, so its
        // deviates must all be 0.
        EXPECT_NEAR(sum / n, 0, 4 * std::sqrt(mean / n)) << mean;
        EXPECT_NEAR(squares / n, mean, 0.05 * mean) << mean;
    }
    // A finite negative mean counts as 0, however large; an infinite one is refused in the next
    // test.
    EXPECT_EQ(generator.Poisson(-1e300), 0);
}

TEST(Random, PoissonRefusesWhatCannotFit)
{
    RandomNumberGenerator generator(1, 7);
    for (const double mean : {double(NAN), HUGE_VAL, -HUGE_VAL, 3e9})
        EXPECT_THROW(generator.Poisson(mean), Error) << mean;
    // About half the deviates around this mean exceed the int range, so 100 draws without an
    // exception are practically impossible. A wrapped, negative result would fail the inner
    // assertion.
    EXPECT_THROW(for (int i = 0; i < 100; ++i) ASSERT_GT(generator.Poisson(INT32_MAX), 0), Error);
}

TEST(Random, SeedsDifferAcrossThreads)
{
    std::vector<uint64> seeds(4000);
    {
        // Each thread fills its own 1000 elements, so no lock is needed. The closing brace joins
        // the threads before the seeds are read.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] { std::generate_n(&seeds[1000 * t], 1000, RandomSeed64); });
    }
    EXPECT_EQ(std::set(seeds.begin(), seeds.end()).size(), seeds.size());
}

TEST(Random, StringsUseExactlyTheSelectedCharacters)
{
    using namespace RandomizationOption;
    const std::string lower = "abcdefghijklmnopqrstuvwxyz", upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", digits = "0123456789";
    // BinaryDigits and HexDigits override the wider sets instead of joining them, and for
    // hexadecimal digits the other options only choose the case. The unknown bit 0x100 is ignored
    // beside a known one but raises an Error alone.
    const std::pair<uint32, std::string> cases[] = {{Lowercase | Uppercase | Digits, lower + upper + digits},
                                                    {Lowercase | Symbols, lower + "!#$%&()*+,-./:;<=>?@[\\]^_{|}~"},
                                                    {Digits | 0x100, digits},
                                                    {HexDigits | Uppercase | BinaryDigits, digits + "ABCDEF"},
                                                    {HexDigits | Symbols, digits + "abcdef"},
                                                    {BinaryDigits | Digits, "01"}};
    for (const auto& [options, alphabet] : cases) {
        // With at most 62 characters in an alphabet, the chance that 5000 draws miss one is below
        // 1e-30.
        const String text = String::Random(5000, options);
        EXPECT_EQ(std::set(text.begin(), text.end()), std::set<char16_t>(alphabet.begin(), alphabet.end())) << options;
    }
    const IsoString bytes = IsoString::Random(20000, FullRange | HexDigits);
    EXPECT_EQ(std::set(bytes.begin(), bytes.end()).size(), 256);
    EXPECT_EQ(IsoString::Random(0, Lowercase), "");
    EXPECT_THROW(IsoString::Random(1, 0x100), Error);
}

TEST(Random, IdentifiersAreVersion4)
{
    for (int i = 0; i < 50; ++i)
        EXPECT_THAT(IsoString::UUID().c_str(),
                    testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(String::UUID(), String::UUID());
}

} // namespace
} // namespace ovl
