// Writes the pair on which velquor-run is timed: grey 32-bit floating-point TIFF files of the scene, 1.5 pixels and
// 0.05 degrees apart.
//
//     make-benchmark-pair FOLDER [WIDTH HEIGHT]

#include "examples/Scene.h"
#include "standin/command/Raster.h"

#include <algorithm>
#include <iostream>
#include <string>

int main(int argc, char** argv)
try {
    if (argc != 2 && argc != 4)
        throw std::runtime_error("usage: make-benchmark-pair FOLDER [WIDTH HEIGHT]");
    const std::filesystem::path folder = argv[1];
    const int width = argc == 4 ? std::stoi(argv[2]) : 4000, height = argc == 4 ? std::stoi(argv[3]) : 3000;
    const scene::Motion motion = {1.2, -0.9, 0.05 * std::numbers::pi / 180, width / 4.0, height / 4.0};
    for (const auto& [name, moved] : {std::pair("reference.tif", scene::Motion()), {"target.tif", motion}}) {
        const standin::Raster raster(width, height, 1, 32, true);
        std::ranges::copy(scene::Sample(width, height, moved), reinterpret_cast<float*>(raster.Plane(0)));
        standin::WriteImageFile(folder / name, raster);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
