#pragma once

#include "examples/Scene.h"
#include "standin/Instance.h"
#include "support/HostTest.h"

namespace ovl {

/// A test that knows the module only as a host does: it loads the shipped library.
class ModuleTest : public UnstartedHostTest {
protected:
    ModuleTest() { modules.Load(VELQUOR_MODULE); }

    /// A window with a moved view of the scene, of another variety in each channel.
    standin::ImageWindow& OpenScene(const char* id, const standin::ImageFormat& format, scene::Motion motion = {})
    {
        standin::ImageWindow& window = windows.Create(id, format);
        for (int c = 0; c < format.numberOfChannels; ++c) {
            const std::vector<double> view = scene::Sample(format.width, format.height, motion, c);
            for (int i = 0; i < int(view.size()); ++i)
                window.Image().SetSample(i % format.width, i / format.width, c, view[i]);
        }
        return window;
    }

    /// How far the image's samples are from the unmoved scene at most, away from a margin.
    static double DistanceFromScene(const standin::SharedImage& image, int margin)
    {
        double distance = 0;
        for (int c = 0; c < image.numberOfChannels; ++c) {
            const std::vector<double> truth = scene::Sample(image.width, image.height, {}, c);
            for (int y = margin; y < image.height - margin; ++y)
                for (int x = margin; x < image.width - margin; ++x) {
                    const double error = std::abs(image.Sample(x, y, c) - truth[y * image.width + x]);
                    distance = std::isnan(error) ? INFINITY : std::max(distance, error);
                }
        }
        return distance;
    }

    /// The size and the samples, for comparing.
    static std::string Bytes(const standin::ImageWindow& window)
    {
        const standin::SharedImage& image = window.Image();
        std::string bytes = std::to_string(image.width) + 'x' + std::to_string(image.height);
        for (int c = 0; c < image.numberOfChannels; ++c)
            bytes.append(image.Channel<char>(c), image.BytesPerChannel());
        return bytes;
    }

    void CloseAll()
    {
        while (!windows.All().empty())
            windows.Close(*windows.All().back()); // throws while a view is locked
    }

    standin::Windows& windows = host.Get<standin::Windows>();
};

} // namespace ovl
