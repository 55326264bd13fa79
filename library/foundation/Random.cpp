/*
 * Produces random seeds, numbers and strings. One locked 64-bit state for the whole process,
 * filled on first use, hands out seeds; each random string and each generator built without a seed
 * draws its own from there and then runs without the lock. `RandomNumberGenerator` takes 32-bit
 * words from its Mersenne Twister and shapes them into normal and Poisson deviates, keeping a
 * spare normal deviate and the constants of the latest Poisson mean between calls. Strings come
 * from a separate, short-lived xorshift generator that picks characters from an alphabet.
 */
#include "foundation/Random.h"

#include "foundation/Exception.h"
#include "foundation/Math.h"
#include "foundation/Mutex.h"

#include <cstdio>
#include <ctime>
#include <emmintrin.h>
#include <fcntl.h>
#include <unistd.h>

namespace ovl {
namespace {

// The greatest `uint32`. Dividing a word by it gives a value in [0, 1] with both ends possible, so
// code that takes a logarithm or divides must rule out 0 itself.
constexpr double largestWord = 4294967295.0;

/// From this mean on, Poisson deviates are drawn by rejection instead of by multiplying uniform ones.
constexpr double largeMean = 12;

/// One step of xorshift64*. A state that is not 0 never becomes 0 and never gives 0.
uint64 XorShift64(uint64& x)
{
    // Each of the three steps can be undone, so distinct states stay distinct and only 0 leads to
    // 0. The odd multiplier keeps that true of the result modulo 2^64.
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    return x * 2685821657736338717u;
}

uint64 FirstSeedState()
{
    uint64 state = 0;
    const int device = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    // A short read counts as a failure, and the clock then replaces whatever bytes did arrive.
    const bool seeded = device >= 0 && read(device, &state, sizeof state) == sizeof state;
    if (device >= 0)
        close(device);
    if (!seeded) {
        std::fputs("\n** Warning: Couldn't read /dev/urandom\n", stdout);
        std::fflush(stdout);
        state = uint64(std::time(nullptr));
    }
    // 0 must not get out: `XorShift64` would stay at 0 for good.
    return state ? state : 0x9E3779B97F4A7C15;
}

uint32 RandomSeed32()
{
    const uint64 seed = RandomSeed64();
    // The shift binds tighter than the xor, so this folds the high half onto the low one. Equal
    // halves give 0, which the twister accepts as a seed.
    return uint32(seed >> 32 ^ seed);
}

/// Lanczos' approximation for x > 0. Unlike `std::lgamma` it touches no global state.
double LnGamma(double x)
{
    constexpr double coefficients[] = {57.15623566586292,       -59.59796035547549,     14.136097974741746,
                                       -0.4919138160976202,     3.399464998481189e-05,  4.652362892704858e-05,
                                       -9.837447530487956e-05,  0.0001580887032249125,  -0.00021026444172410488,
                                       0.00021743961811521265,  -0.0001643181065367639, 8.441822398385275e-05,
                                       -2.6190838401581408e-05, 3.6899182659531625e-06};
    double series = 0.9999999999999971;
    for (int j = 1; const double c : coefficients)
        series += c / (x + j++);
    // The series approximates the gamma function at x + 1; the division by x in the last logarithm
    // brings it back to x.
    const double shifted = x + 671.0 / 128;
    return (x + 0.5) * std::log(shifted) - shifted + std::log(2.5066282746310007 * series / x);
}

// Sixteen words of state, filled by `XorShift64`. The seed must not be 0, or all the words would
// be 0 and so would every result.
class XorShift1024 {
public:
    explicit XorShift1024(uint64 seed)
    {
        for (uint64& word : m_words)
            word = XorShift64(seed);
    }

    uint64 operator()()
    {
        const uint64 s0 = m_words[m_position];
        m_position = (m_position + 1) % 16;
        // A reference, so that the steps below store the new word in the state. `s0` is the word
        // written by the call before.
        uint64& s1 = m_words[m_position];
        s1 ^= s1 << 31;
        s1 ^= s0 ^ s1 >> 11 ^ s0 >> 30;
        return s1 * 1181783497276652981u;
    }

private:
    uint64 m_words[16];
    size_t m_position = 0;
};

/// Every character that the options select, once.
IsoString Alphabet(RandomizationOptions options)
{
    using namespace RandomizationOption;
    if (options & HexDigits)
        return options & Uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
    if (options & BinaryDigits)
        return "01";
    // An unselected class adds an empty string. With all four classes the alphabet has 26 + 26 +
    // 10 + 29 = 91 characters.
    const auto ifSelected = [&](mask_type option, const char* characters) {
        return options & option ? characters : "";
    };
    return IsoString(ifSelected(Lowercase, "abcdefghijklmnopqrstuvwxyz")) +
           ifSelected(Uppercase, "ABCDEFGHIJKLMNOPQRSTUVWXYZ") + ifSelected(Digits, "0123456789") +
           ifSelected(Symbols, "!#$%&()*+,-./:;<=>?@[\\]^_{|}~");
}

template <typename T>
void RandomChars(T* buffer, size_t n, RandomizationOptions options)
{
    XorShift1024 next(RandomSeed64());
    if (options & RandomizationOption::FullRange) {
        std::generate_n(buffer, n, [&] { return T(1 + next() % 4294967295u); });
        return;
    }
    const IsoString alphabet = Alphabet(options);
    // Without this check the remainder below would divide by 0.
    if (alphabet.IsEmpty())
        throw Error("Random(): The options select no characters");
    std::generate_n(buffer, n, [&] { return T(alphabet[next() % alphabet.Length()]); });
}

} // namespace

uint64 RandomSeed64()
{
    // The lock is taken before `state` is initialized, so it covers the reading of the device as
    // well as each later step.
    static Mutex mutex;
    const AutoLock lock(mutex);
    static uint64 state = FirstSeedState();
    return XorShift64(state);
}

FastMersenneTwister::FastMersenneTwister(uint32 seed)
{
    m_words[0] = seed;
    // Adding i keeps a seed of 0 from filling the whole state with zeros. `m_index` starts at
    // `wordCount`, so the first draw regenerates before it reads a word.
    for (int i = 1; i < wordCount; ++i)
        m_words[i] = 1812433253 * (m_words[i - 1] ^ m_words[i - 1] >> 30) + i;

    // Odd parity certifies the full period.
    if (std::popcount((m_words[0] & 1) ^ (m_words[3] & 0x13C9E684)) % 2 == 0)
        m_words[0] ^= 1;
}

void FastMersenneTwister::Regenerate()
{
    // The state is treated as 156 vectors of four words. From i = 34 on, the picked vector wraps
    // round to index i - 34, which this pass has already renewed, so the loop must run upwards and
    // in place.
    constexpr int count = wordCount / 4, pickUp = 122;
    const __m128i mask = _mm_setr_epi32(int(0xDFFFFFEF), int(0xDDFECB7F), int(0xBFFAFFFF), int(0xBFFFFFF6));
    __m128i* state = reinterpret_cast<__m128i*>(m_words);
    __m128i beforeLast = state[count - 2], last = state[count - 1];
    for (int i = 0; i < count; ++i) {
        const __m128i picked = state[i + pickUp < count ? i + pickUp : i + pickUp - count];
        // The `si128` shifts move the whole vector by bytes, while the `epi32` shifts move each
        // word by bits.
        state[i] ^= _mm_slli_si128(state[i], 1) ^ (_mm_srli_epi32(picked, 11) & mask) ^ _mm_srli_si128(beforeLast, 1) ^
                    _mm_slli_epi32(last, 18);
        beforeLast = last;
        last = state[i];
    }
    m_index = 0;
}

RandomNumberGenerator::RandomNumberGenerator(double ymax, uint32 seed)
    : m_generator(seed ? seed : RandomSeed32()), m_scale((ymax > 0 ? ymax : 1) / largestWord)
{
}

double RandomNumberGenerator::Normal(double mean, double sigma)
{
    // The spare is stored unscaled, so it takes the mean and sigma of this call, not of the call
    // that made it.
    if (m_nextNormal)
        return mean + sigma * *std::exchange(m_nextNormal, std::nullopt);
    for (;;) {
        const double u1 = Rand32() * (2 / largestWord) - 1;
        const double u2 = Rand32() * (2 / largestWord) - 1;
        const double s = u1 * u1 + u2 * u2;
        // Accepts points strictly inside the unit circle, about 79% of them. s = 0 would give
        // log(0) and a division by 0.
        if (s > 0 && s < 1) {
            const double f = std::sqrt(-2 * std::log(s) / s);
            m_nextNormal = u2 * f;
            return mean + sigma * u1 * f;
        }
    }
}

RandomNumberGenerator::PoissonConstants::PoissonConstants(double mean) : mean(mean)
{
    if (mean < largeMean) {
        threshold = std::exp(-mean);
    } else {
        width = std::sqrt(2 * mean);
        logMean = std::log(mean);
        // The logarithm of the Poisson probability at the mean, without its factor exp(-mean),
        // which cancels in the ratio that `Poisson` forms.
        g = mean * logMean - LnGamma(mean + 1);
    }
}

int RandomNumberGenerator::Poisson(double mean)
{
    constexpr auto outOfRange = "RandomNumberGenerator::Poisson(): The mean is out of range";
    // NaN has to be stopped here: it differs from itself and fails every comparison below.
    if (!std::isfinite(mean) || mean > std::numeric_limits<int>::max())
        throw Error(outOfRange);
    if (mean != m_poisson.mean)
        m_poisson = PoissonConstants(mean);
    const auto unit = [this] { return Rand32() * (1 / largestWord); };

    if (mean < largeMean) {
        int deviate = 0;
        // Counts the factors until the product falls to exp(-mean). For a mean of 1 the threshold
        // is about 0.368; draws of 0.8, 0.6 and 0.5 give products 0.8, 0.48 and 0.24, so the
        // deviate is 2. A mean of 0 or less has a threshold of at least 1, which no draw exceeds,
        // hence 0.
        for (double product = unit(); product > m_poisson.threshold; product *= unit())
            ++deviate;
        return deviate;
    }

    for (;;) {
        // The tangent of a uniform angle follows a Lorentzian curve, which is then stretched and
        // centred on the mean.
        const double y = std::tan(Rand32() * (std::numbers::pi / largestWord));
        const double deviate = std::floor(m_poisson.width * y + mean);
        if (deviate < 0)
            continue;
        const double ratio = std::exp(deviate * m_poisson.logMean - LnGamma(deviate + 1) - m_poisson.g);
        // `ratio` compares the Poisson probability of the deviate with that at the mean, and 1 + y
        // * y divides out the Lorentzian density. The point is kept with the resulting
        // probability, otherwise drawn again.
        if (unit() <= 0.9 * (1 + y * y) * ratio) {
            // A mean near the largest `int` can yield a deviate above it, and converting that
            // would be undefined.
            if (!FitsInt(deviate))
                throw Error(outOfRange);
            return int(deviate);
        }
    }
}

template <Character T>
GenericString<T> GenericString<T>::Random(size_t n, RandomizationOptions options)
{
    // For n = 0 the string gets no block and `Begin` gives null, which is harmless since nothing
    // is written.
    GenericString text;
    text.SetLength(n);
    RandomChars(text.Begin(), n, options);
    return text;
}

template <Character T>
GenericString<T> GenericString<T>::UUID()
{
    // 32 digits and 4 places that the hyphens overwrite, in groups of 8, 4, 4, 4 and 12.
    GenericString id = Random(36, RandomizationOption::HexDigits);
    id[8] = id[13] = id[18] = id[23] = '-';
    id[14] = '4';
    // Keeps the low two bits of the random digit and sets the upper two to binary 10: "e" is 14,
    // 14 & 3 is 2, and the digit becomes "a".
    id[19] = "89ab"[id.Substring(19, 1).ToInt(16) & 3];
    return id;
}

// The member templates are defined in this source file, so both string types are instantiated here
// for other files to link to.
template String String::Random(size_t, RandomizationOptions);
template IsoString IsoString::Random(size_t, RandomizationOptions);
template String String::UUID();
template IsoString IsoString::UUID();

} // namespace ovl
