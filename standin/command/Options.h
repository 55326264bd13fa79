#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace standin {

enum ExitStatus { Success = 0, Failure = 1, BadOptions = 2, Aborted = 130 };

struct Options {
    std::filesystem::path reference, target, output, module;
    bool large = false, replace = false;
    int step = 3;
    std::string sample = "AsTarget";
    int threads = 0; ///< 0 for one on each processor.
};

/// The options, or the status to exit with once the help or a complaint has been shown.
std::variant<Options, ExitStatus> ParseOptions(int argc, char** argv);

} // namespace standin
