#include "PlainBicubic.h"
#include "examples/Scene.h"
#include "standin/Instance.h"

#include <complex>

namespace ovl::bench {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// Two windows with float views of the scene, and an instance that registers the second on the first.
class Pair {
public:
    Pair(int width, int height, const scene::Motion& motion, int variety = 0)
    {
        for (const auto& [id, moved] : {std::pair("reference", scene::Motion()), {"target", motion}})
            std::ranges::copy(scene::Sample(width, height, moved, variety),
                              m_windows.Create(id, {width, height}).Image().Channel<float>());
        instance.Set("p_refId", u"reference");
    }
    ~Pair() { CloseWindows(0); }

    void CloseWindows(size_t kept = 2)
    {
        while (m_windows.All().size() > kept)
            m_windows.Close(*m_windows.All().back());
    }

    void Register()
    {
        instance.ExecuteOn(*m_windows.FindView("target"));
        m_log = Session().hostConsole.TakeText();
    }

    /// The number after the last `label` in the log; NaN after a failure.
    double Logged(const std::string& label) const
    {
        const bool succeeded = m_windows.All().size() > 2;
        return succeeded ? std::stod(m_log.substr(m_log.rfind(label) + label.size())) : NAN;
    }

    standin::Instance instance{Session().host.Get<standin::Processes>().Find("Velquor")};

private:
    standin::Windows& m_windows = Session().host.Get<standin::Windows>();
    std::string m_log;
};

/// The whole execution on a pair that is 1.5 pixels and 0.05 degrees apart.
void Registration(benchmark::State& state)
{
    const int width = int(state.range(0)), height = width * frameHeight / frameWidth;
    Pair pair(width, height, {1.2, -0.9, 0.05 * degree, width / 4.0, height / 4.0});
    MeasureBesidePlainBicubic(
        state, NoiseImage<DoublePixelTraits>(1, width, height), [&] { pair.Register(); }, [&] { pair.CloseWindows(); });
    state.counters["solver_iterations"] = pair.Logged("Iterations: ");
}
OVL_BENCHMARK(Registration)->ArgName("width")->Arg(2000)->Arg(4000)->Arg(8000)->Iterations(3);

/// How far the logged motion puts the corners of a 640 x 480 view from where they are, in pixels and on average.
/// Each iteration takes another scene and another direction.
void Accuracy(benchmark::State& state)
{
    using Position = std::complex<double>;
    constexpr int width = 640, height = 480;
    constexpr Position center(width / 4, height / 4);
    std::vector<double> errors;
    for (auto _ : state) {
        const int variety = int(errors.size());
        const Position shift = std::polar(state.range(1) + 0.3, 2.0 * variety);
        const double angle = (variety % 2 ? 1 : -1) * double(state.range(2)) * degree;
        Pair pair(width, height, {shift.real(), shift.imag(), angle, center.real(), center.imag()}, variety);
        pair.instance.Set("p_allowLarge", state.range(0) != 0);
        pair.Register();

        const Position shiftError = Position(pair.Logged("dxT: "), pair.Logged("dyT: ")) - shift;
        const Position turnError = std::exp(Position(0, pair.Logged("RotationT: "))) - std::polar(1.0, angle);
        double error = 0;
        for (const Position corner : {Position(0, 0), Position(width, 0), Position(0, height), Position(width, height)})
            error += std::abs(shiftError + turnError * (corner - center)) / 4;
        errors.push_back(std::isnan(error) ? INFINITY : error);
    }
    std::ranges::sort(errors);
    state.counters["median_px"] = errors[errors.size() / 2];
    state.counters["worst_px"] = errors.back();
    state.counters["within_quarter_px"] = double(std::ranges::lower_bound(errors, 0.25) - errors.begin());
}
BENCHMARK(Accuracy)
    ->ArgNames({"large", "pixels", "degrees"})
    ->ArgsProduct({{0}, {1, 5, 10, 20, 40}, {0}})
    ->ArgsProduct({{0}, {1}, {1, 2, 4, 8}})
    ->ArgsProduct({{1}, {20, 40, 80, 120}, {0, 1}})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ovl::bench
