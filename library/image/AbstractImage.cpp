#include "image/AbstractImage.h"

#include "foundation/Thread.h"

namespace ovl {

void AbstractImage::SelectRectangle(const Rect& rect) const
{
    selected.rectangle = rect;
    Clip(selected.rectangle);
}

void AbstractImage::SelectChannelRange(int first, int last) const
{
    const int highest = std::max(NumberOfChannels() - 1, 0);
    selected.channel = std::clamp(std::min(first, last), 0, highest);
    selected.lastChannel = std::clamp(std::max(first, last), 0, highest);
}

void AbstractImage::SetRangeClipping(double low, double high, bool enabled) const
{
    selected.clipLow = std::min(low, high);
    selected.clipHigh = std::max(low, high);
    selected.clipped = enabled;
}

void AbstractImage::ResetSelections() const
{
    selected = {};
    selected.lastChannel = std::max(NumberOfChannels() - 1, 0);
    selected.rectangle = Bounds();
}

bool AbstractImage::ParseSelection(Rect& rect, int& firstChannel, int& lastChannel) const
{
    const auto resolve = [&](int& channel, int selectedChannel) {
        if (channel < 0)
            channel = selectedChannel;
        return channel < NumberOfChannels();
    };
    if (rect.IsEmpty())
        rect = selected.rectangle;
    if (rect.IsEmpty() || !Clip(rect) || !resolve(firstChannel, selected.channel) ||
        !resolve(lastChannel, selected.lastChannel))
        return false;
    if (lastChannel < firstChannel)
        std::swap(firstChannel, lastChannel);
    return true;
}

int AbstractImage::NumberOfThreadsForRows(int rows, int rowWidth, int maxProcessors, size_t overheadLimit) const
{
    if (!parallel)
        return 1;
    const size_t width = rowWidth > 0 ? rowWidth : std::max(Width(), 1);
    const int threads = Thread::NumberOfThreads(rows > 0 ? rows : Height(), std::max<size_t>(overheadLimit / width, 1));
    return std::min(threads, maxProcessors > 0 ? maxProcessors : MaxProcessors());
}

} // namespace ovl
