// velquor-run: the stand-in host as a command. It knows the module only through the host interface.

#include "standin/Console.h"
#include "standin/Globals.h"
#include "standin/Instance.h"
#include "standin/MessageBoxes.h"
#include "standin/Modules.h"
#include "standin/Terminal.h"
#include "standin/command/Options.h"
#include "standin/command/Raster.h"

#include <csignal>
#include <iostream>
#include <span>
#include <sys/ioctl.h>
#include <unistd.h>

namespace standin {
namespace {

/// While it lives, Ctrl-C is the console's abort request.
class AbortOnInterrupt {
public:
    explicit AbortOnInterrupt(Console& console)
    {
        s_console = &console;
        std::signal(SIGINT, [](int) {
            s_interrupted = true;
            s_console.load()->RequestAbort();
        });
    }
    AbortOnInterrupt(const AbortOnInterrupt&) = delete;
    ~AbortOnInterrupt() { std::signal(SIGINT, SIG_IGN); }

    bool Happened() const { return s_interrupted; }

private:
    static inline std::atomic<Console*> s_console;
    static inline std::atomic<bool> s_interrupted;
};

/// Whether the samples are on another scale than that from 0 to 1, and not merely stray from it here and there.
template <typename T>
bool IsOutOfScale(const Raster& raster)
{
    // A plane has at most INT_MAX samples, so that a tally as wide as a sample will do, and the loop is vectorised.
    using Tally = std::conditional_t<sizeof(T) == 4, int32_t, int64_t>;
    int64_t excess = 0; // samples outside the scale less those inside it; 0, black on any scale, is neither
    for (int c = 0; c < raster.channels; ++c) {
        Tally tally = 0;
        for (const T sample :
             std::span(reinterpret_cast<const T*>(raster.Plane(c)), size_t(raster.width) * raster.height))
            tally += Tally((sample < 0) | (sample > 1)) - Tally((sample > 0) & (sample <= 1));
        excess += tally;
    }
    return excess > 0;
}

/// The planes of an image, as a raster.
Raster::Planes PlanesOf(const SharedImage& image)
{
    Raster::Planes planes = {};
    for (int c = 0; c < image.numberOfChannels; ++c)
        planes[c] = static_cast<std::byte*>(image.channels[c]);
    return planes;
}

ImageWindow& Open(Windows& windows, const char* id, const std::filesystem::path& path)
{
    // The file is read straight into the window. Its samples are left unset until then, so that a damaged header that
    // promises gigabytes costs nothing before the data run out.
    ImageWindow* window = nullptr;
    const Raster raster = ReadImageFile(path, [&](const Raster& shape) {
        window = &windows.Create(
            id, {shape.width, shape.height, shape.channels, shape.bitsPerSample, shape.isFloat, shape.IsColor()},
            /*black=*/false);
        return PlanesOf(window->Image());
    });
    // Resampling limits the samples to [0, 1], so that the estimate would be wrong and the result blank.
    if (raster.isFloat && (raster.bitsPerSample == 32 ? IsOutOfScale<float>(raster) : IsOutOfScale<double>(raster)))
        throw std::runtime_error(path.string() + ": floating-point samples must be scaled to the range from 0 to 1");
    return *window;
}

void Save(const SharedImage& image, const std::filesystem::path& path)
{
    const Raster raster(image.width, image.height, image.numberOfChannels, image.bitsPerSample, image.isFloat,
                        [&](const Raster&) { return PlanesOf(image); });
    WriteImageFile(path, raster);
}

/// The window with the result. Null after an abort, and after a failure that the module has reported.
ImageWindow* Register(Host& host, const Options& options)
{
    Windows& windows = host.Get<Windows>();
    Open(windows, "reference", options.reference);
    ImageWindow& target = Open(windows, "target", options.target);

    Instance instance(host.Get<Processes>().Find("Velquor"));
    instance.Set("p_refId", std::u16string(u"reference"));
    instance.Set("p_allowLarge", options.large);
    instance.Set("p_stepFactor", int64(options.step));
    instance.Set("p_replaceTarget", options.replace);
    instance.Set("p_sampleOptions", options.sample);

    const Outcome outcome = instance.ExecuteOn(target.MainView());
    if (!outcome.reason.empty())
        throw std::runtime_error(outcome.reason);
    return !outcome ? nullptr : options.replace ? &target : windows.All().back();
}

/// Of the terminal that the standard output goes to; 0 when it goes elsewhere.
size_t OutputColumns()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col != 0 ? size.ws_col : 80;
}

ExitStatus Run(const Options& options)
{
    // A log that nobody reads any more does not cost the result, and a limit on file sizes is an ordinary failure.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    Terminal terminal(std::cout, std::cerr, OutputColumns());
    Host host;
    host.Get<Console>().onWrite = [&](std::string_view text) { terminal.Write(text); };
    if (options.threads != 0)
        host.Get<Globals>().Set("Process/MaxProcessors", options.threads);
    const AbortOnInterrupt interrupt(host.Get<Console>());

    ExitStatus status = Failure;
    std::string complaint = "the images were not registered";
    try {
        RequireWritable(options.output); // rather than after the registration
        host.Get<Modules>().Load(std::filesystem::absolute(options.module));
        const ImageWindow* result = Register(host, options);
        if (interrupt.Happened()) {
            status = Aborted;
            complaint = "aborted";
        } else if (result != nullptr) {
            Save(result->Image(), options.output);
            status = Success;
        }
    } catch (const std::runtime_error& error) {
        complaint = error.what();
    } catch (const std::bad_alloc&) {
        complaint = "out of memory";
    } catch (Refusal) {
        complaint = "the images do not fit in memory";
    }
    host.Get<Modules>().Unload();

    terminal.Finish();
    // During an execution, the module repeats in a message box what it has written to the console.
    if (!terminal.HasShownErrors())
        for (const std::string& message : host.Get<MessageBoxes>().shown)
            std::cerr << message << '\n';
    if (status != Success)
        std::cerr << "velquor-run: " << complaint << '\n';
    return status;
}

} // namespace
} // namespace standin

int main(int argc, char** argv)
try {
    const auto parsed = standin::ParseOptions(argc, argv);
    const auto* options = std::get_if<standin::Options>(&parsed);
    return options != nullptr ? standin::Run(*options) : *std::get_if<standin::ExitStatus>(&parsed);
} catch (...) {
    std::cerr << "velquor-run: unexpected failure\n";
    return standin::Failure;
}
