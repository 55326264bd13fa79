// Makes the example pair, and the README's picture of it:
//
//     make-example examples
//     scripts/register
//     make-example examples build/registered.png

#include "examples/Scene.h"
#include "standin/command/Raster.h"

#include <algorithm>
#include <iostream>

namespace {

using standin::Raster;
using Picture = std::vector<double>;

constexpr int width = 280, height = 210;
// The integer quotients put the centre at (70, 52), which the motion takes to (76.4, 48.3).
constexpr scene::Motion motion = {6.4, -3.7, 0.5 * std::numbers::pi / 180, width / 4, height / 4};

/// Side by side, in 8 bits.
void Write(const std::filesystem::path& path, const std::vector<Picture>& pictures)
{
    const Raster raster(width * std::ssize(pictures), height, 1, 8, false);
    // One pointer runs through the whole plane, so the loops must go by row, then picture, then
    // column. Three pictures make rows of 840 samples.
    std::byte* sample = raster.Plane(0);
    for (int y = 0; y < height; ++y)
        for (const Picture& picture : pictures)
            for (int x = 0; x < width; ++x)
                *sample++ = std::byte(std::lrint(255 * std::clamp(picture[y * width + x], 0.0, 1.0)));
    standin::WriteImageFile(path, raster);
}

Picture Read(const std::filesystem::path& path)
{
    const Raster raster = standin::ReadImageFile(path);
    // Write and Difference index pictures by the fixed size, so the plane must hold 280 * 210 =
    // 58800 samples.
    if (raster.PlaneSize() != size_t(width) * height)
        throw std::runtime_error(path.string() + " is not the registered example");
    Picture picture(raster.PlaneSize());
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = int(raster.Plane(0)[i]) / 255.0;
    return picture;
}

/// Mid-grey where the two agree.
Picture Difference(Picture a, const Picture& b)
{
    // Where a is 0.7 and b is 0.6 the result is 0.6, which Write stores as 153. Differences beyond
    // 0.5 either way leave the range from 0 to 1, and Write clamps them.
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = 0.5 + (a[i] - b[i]);
    return a;
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 2 && argc != 3)
        throw std::runtime_error("usage: make-example FOLDER [REGISTERED-FILE]");
    const std::filesystem::path folder = argv[1];
    const Picture reference = scene::Sample(width, height), target = scene::Sample(width, height, motion);
    Write(folder / "reference.png", {reference});
    Write(folder / "target.png", {target});
    // The registered file can exist only after the pair has been written and registered, so the
    // first run goes without it. From the left, the panels are the reference, the difference
    // before registration and the difference after.
    if (argc == 3)
        Write(folder / "before-after.png",
              {reference, Difference(target, reference), Difference(Read(argv[2]), reference)});
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
