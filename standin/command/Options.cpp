/*
 * Turns the command line into `Options`, or into the status to exit with when there is nothing to
 * run. Defaults are in place before parsing, and the parser then writes through references into
 * the local `options`, which is returned only after a parse without an exception.
 */
#include "standin/command/Options.h"

#include "standin/command/Raster.h"

#include <CLI/CLI.hpp>

namespace standin {

std::variant<Options, ExitStatus> ParseOptions(int argc, char** argv)
{
    Options options;
    std::error_code ignored;
    // Two levels up from the executable: /opt/x/bin/run leads to /opt/x/lib. If the link cannot be
    // read, the path is empty and the default becomes relative to the working directory.
    options.module =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "lib" / "Velquor-ovm.so";

    CLI::App app("Registers the target image on the reference image, through the Velquor module.", "velquor-run");
    // The callback holds a reference to `path`, so that must outlive the parsing.
    const auto addFile = [&](const char* name, std::filesystem::path& path, const char* description) {
        const auto store = [&path](const std::string& text) { path = text; };
        return app.add_option_function<std::string>(name, store, description)->type_name("FILE");
    };
    addFile("--reference", options.reference, "The image that stays in place: TIFF or PNG")->required();
    addFile("--target", options.target, "The image to move onto it")->required();
    // For a check, an empty text means that the value is accepted; other text is the complaint.
    addFile("--output", options.output, "Where the result goes: .tif, .tiff or .png")
        ->required()
        ->check([](const std::string& name) { return IsImageFileName(name) ? "" : "must end in .tif, .tiff or .png"; });
    app.add_flag("--large", options.large, "First look for a shift of more than a few pixels, from coarse to fine");
    app.add_option("--step", options.step, "The factor between two levels of that search; by default 3")
        ->check(CLI::Range(2, 5))
        ->option_text("2..5");
    app.add_flag("--replace", options.replace,
                 "Register in the target's window, and save that; --sample has no effect");
    app.add_option("--sample", options.sample,
                   "Of the result: AsTarget (the default), Int8, Int16, Int32, Float32, Float64")
        ->check(CLI::IsMember({"AsTarget", "Int8", "Int16", "Int32", "Float32", "Float64"}))
        ->option_text("FORMAT");
    app.add_option("--threads", options.threads, "The most threads to use; by default one for each processor")
        ->check(CLI::Range(1, 1023))
        ->option_text("N");
    addFile("--module", options.module, "The module to load; by default the one built with this command");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception, with exit code 0, and so counts as
        // success. `exit` prints the help or the error.
        return app.exit(error) == 0 ? Success : BadOptions;
    }
    return options;
}

} // namespace standin
