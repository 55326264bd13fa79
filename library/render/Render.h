#pragma once

#include "image/DisplayModes.h"
#include "image/ImageVariant.h"
#include "ui/Bitmap.h"

namespace ovl {

inline constexpr int minRenderZoom = -32, maxRenderZoom = 100;

/// Draws the selected rectangle of a real image into `bitmap`, with its top left corner at (x, y). Values are limited
/// to [0, 1] and NaN shows as 0. The result does not depend on the number of threads or steps.
///
/// - `zoom`: n > 0 makes n x n pixels of each sample, and all of them must fit the bitmap. -n makes one pixel of each
///   whole block of n x n samples, as far as the bitmap reaches. 0 means 1.
/// - `displayChannel`: all but `Composite`, `Red` and the alpha channels need a colour image.
/// - `showAlpha`: the first alpha channel, if there is one, becomes the alpha of the pixels.
/// - `mask`: null, empty, or a real image whose anchor meets the first selected sample of `image`.
/// - `maskMode`: with a colour mask an overlay acts only on the components of its tint, each by its own channel.
/// - `LUT`: null, or four display tables of 65536 entries, each of which may be null: red or grey, green, blue, and one
///   for CIE L*, X, Y and Z.
/// - `fastDownsample`: blocks larger than 2 x 2 are represented by one sample from each of their rows and columns.
/// - `callback`: if given, the work is done in steps and it is asked after each, with no worker running, whether to go
///   on. If it refuses, even after the last step, the result is false and what has been drawn stays.
///
/// Returns false, with the bitmap untouched, when there is nothing to draw or an argument does not suit the images or
/// the bitmap. Throws `APIFunctionError` when the host refuses a thread or a scan line.
bool Render(Bitmap& bitmap, int x, int y, int zoom, int displayChannel, const ImageVariant& image,
            bool showAlpha = false, const ImageVariant* mask = nullptr, int maskMode = MaskMode::Replace,
            bool maskInverted = false, const uint8** LUT = nullptr, bool fastDownsample = false,
            bool (*callback)() = nullptr);

} // namespace ovl
