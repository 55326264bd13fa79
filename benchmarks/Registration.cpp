#include "PlainBicubic.h"
#include "examples/Scene.h"
#include "standin/Instance.h"

namespace ovl::bench {
namespace {

/// The whole execution on a float pair that is 1.5 pixels and 0.05 degrees apart. The argument is the size of a side,
/// in halves of a frame's.
void Registration(benchmark::State& state)
{
    const int width = frameWidth * int(state.range(0)) / 2, height = frameHeight * int(state.range(0)) / 2;
    HostSession& session = Session();
    auto& windows = session.host.Get<standin::Windows>();
    const auto open = [&](const char* id, const scene::Motion& motion) -> standin::View& {
        standin::ImageWindow& window = windows.Create(id, {width, height});
        std::ranges::copy(scene::Sample(width, height, motion), window.Image().Channel<float>());
        return window.MainView();
    };
    const auto closeAllBut = [&](size_t kept) {
        while (windows.All().size() > kept)
            windows.Close(*windows.All().back());
    };
    open("reference", {});
    standin::View& target = open("target", {1.2, -0.9, 0.05 * std::numbers::pi / 180, width / 4., height / 4.});
    standin::Instance instance(session.host.Get<standin::Processes>().Find("Velquor"));
    instance.Set("p_refId", u"reference");

    const auto execute = [&] {
        if (!instance.ExecuteOn(target))
            state.SkipWithError("The registration failed.");
    };
    MeasureBesidePlainBicubic(state, NoiseImage<DoublePixelTraits>(1, width, height), execute, [&] { closeAllBut(2); });

    const std::string log = session.hostConsole.TakeText(), label = "Iterations: ";
    state.counters["solver_iterations"] = std::stoi(log.substr(log.rfind(label) + label.size()));
    closeAllBut(0);
}
OVL_BENCHMARK(Registration)->Arg(1)->Arg(2)->Arg(4)->Iterations(3);

} // namespace
} // namespace ovl::bench
