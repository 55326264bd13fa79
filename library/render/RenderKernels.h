#pragma once

#include "image/GenericImage.h"

#include <array>
#include <span>

namespace ovl {

/// One rendering as its workers see it: a grid of cells, each standing for one sample or, in a reduction, for one block
/// of samples. The kernels make one pixel for each cell and check nothing.
struct RenderThreadData {
    int columns = 0, rows = 0;

    bool reduced = false;
    int blockWidth = 1, blockHeight = 1;
    bool fullAverage = true; ///< Otherwise blocks are square and are sampled once in each row and column.

    Point origin; ///< The first sample of the first cell.
    int displayChannel = 0;
    bool alpha = false;
    std::array<const uint8*, 4> LUT{}; ///< Null where no table applies.

    Point maskAnchor; ///< The mask's `origin`.
    int maskMode = 0;
    bool maskInverted = false;
};

/// Makes the pixels of one row of cells.
template <typename P>
void RenderRow(const RenderThreadData& data, const GenericImage<P>& image, int row, std::span<uint32> pixels);

/// Lays the mask over those pixels. Their alpha stays.
template <typename Q>
void MaskRow(const RenderThreadData& data, const GenericImage<Q>& mask, int row, std::span<uint32> pixels);

} // namespace ovl
