#pragma once

#include "foundation/Rectangle.h"
#include "image/DisplayModes.h"
#include "process/FITSHeaderKeyword.h"
#include "process/ImageFileInfo.h"
#include "process/View.h"

namespace ovl {

class Bitmap;
class ProcessInterface;
class RGBColorSystem;

// Codes whose values are the host's.
namespace ImageMode {
enum value_type : int32 {};
}
namespace BackgroundBrush {
enum value_type : int32 {};
}
namespace TransparencyMode {
enum value_type : int32 {};
}

/// Refers to one of the host's image windows, which stays open however many of these objects come and go. Use it in the
/// root thread. Unless an operation says that it raises, a refusal by the host is ignored: a lookup then gives a null
/// object and a query zeros. The viewport size, the resolutions, the background colours and the selection flags go
/// straight into the caller's variables, which keep what the host left there.
/// Arguments named `flag` are passed on for the host to interpret.
class ImageWindow : public UIObject {
public:
    ImageWindow() : UIObject(nullptr) {}
    explicit ImageWindow(AdoptHandle handle) : UIObject(handle) {}

    /// Creates a window, hidden until `Show`. Raises `APIFunctionError`.
    ImageWindow(int width, int height, int numberOfChannels, int bitsPerSample, bool floatSample, bool color,
                bool initialProcessing, const IsoString& id);

    static ImageWindow& Null() { return NullObject<ImageWindow>(); }

    /// One window for each image in the file, in the host's order. Raises `APIFunctionError`.
    static Array<ImageWindow> Open(const String& filePath, const IsoString& id, bool flagA, bool flagB);

    static ImageWindow WindowById(const IsoString& id);
    static ImageWindow WindowByFilePath(const String& filePath);
    static ImageWindow ActiveWindow();
    static Array<ImageWindow> AllWindows(bool flag);

    /// Whether the host closed the window.
    bool Close();
    bool IsNew() const;
    bool IsACopy() const;
    uint32 ModifyCount() const;
    void PurgeProperties();

    // Views and previews.

    View MainView() const;
    View CurrentView() const;
    void SelectView(const View& view);
    bool IsValidView(const View& view) const;
    int NumberOfPreviews() const;
    Array<View> Previews() const;
    View PreviewById(const IsoString& id) const;
    View SelectedPreview() const;
    void SelectPreview(const View& preview);
    View CreatePreview(int x0, int y0, int x1, int y1, const IsoString& id);
    void ModifyPreview(const IsoString& id, int x0, int y0, int x1, int y1, const IsoString& newId);
    Rect PreviewRect(const IsoString& id) const; ///< (-1, -1, -1, -1) when there is no such preview.
    void DeletePreview(const IsoString& id);
    void DeletePreviews();

    // Sample format and mask.

    void GetSampleFormat(int& bitsPerSample, bool& floatSample) const;
    void SetSampleFormat(int bitsPerSample, bool floatSample);
    ImageWindow Mask() const;
    bool IsMaskInverted() const;
    void SetMask(const ImageWindow& mask, bool inverted = false);
    bool IsMaskEnabled() const;
    void EnableMask(bool enable = true);
    bool IsMaskVisible() const;
    void ShowMask(bool show = true);
    bool IsMaskCompatible(const ImageWindow& mask) const;
    bool HasMaskReferences() const; ///< Whether this window is the mask of another.
    void RemoveMaskReferences();
    void UpdateMaskReferences();

    // Visibility.

    bool IsVisible() const;
    void Show();
    void Hide();
    bool IsIconic() const;
    void Iconize();
    void Deiconize();
    void BringToFront();
    void SendToBack();
    double DisplayPixelRatio() const; ///< Raises `APIFunctionError`.

    // Modes, channels and transparency.

    static int CursorTolerance();
    static ImageMode::value_type CurrentMode();
    static void SelectMode(ImageMode::value_type mode);
    DisplayChannel::value_type CurrentChannel() const;
    void SelectChannel(DisplayChannel::value_type channel);
    ovl::MaskMode::value_type MaskMode() const;
    void SetMaskMode(ovl::MaskMode::value_type mode);
    static BackgroundBrush::value_type GetBackgroundBrush(uint32& colorA, uint32& colorB);
    static void SetBackgroundBrush(BackgroundBrush::value_type brush, uint32 colorA, uint32 colorB);
    ovl::TransparencyMode::value_type TransparencyMode() const;
    uint32 TransparencyColor() const;
    void SetTransparencyMode(ovl::TransparencyMode::value_type mode, uint32 color);

    // Interactive selection: begun, modified and updated any number of times, then ended or cancelled.

    void BeginSelection(int x, int y, uint32 flags = 0);
    void ModifySelection(int x, int y, uint32 flags = 0);
    void UpdateSelection();
    void CancelSelection();
    void EndSelection();
    Rect SelectionRect(uint32* flags = nullptr) const;
    bool IsSelection() const;

    // Dynamic sessions and their cursors.

    static bool IsDynamicSessionActive();
    static ProcessInterface* ActiveDynamicInterface();
    static bool TerminateDynamicSession(bool flag);
    void SetDynamicCursor(const char* const* xpm, int hotX, int hotY);
    void SetDynamicCursor(const Bitmap& cursor, int hotX, int hotY);
    Bitmap DynamicCursorBitmap() const;
    Point DynamicCursorHotSpot() const;

    // Viewport and zoom.

    void SetViewport(double centerX, double centerY, int zoom);
    void FitWindow();
    void ZoomToFit(bool flag);
    int ZoomFactor() const;
    void SetZoomFactor(int zoom);
    void GetViewportSize(int& width, int& height) const;
    Point ViewportPosition() const;
    void SetViewportPosition(int x, int y);
    Rect VisibleViewportRect() const;

    // Coordinate conversions. References and arrays are converted in place.

    void ViewportToImage(int& x, int& y) const;
    void ViewportToImage(double& x, double& y) const;
    void ViewportToImage(Point* points, size_t count) const;
    void ViewportToImage(DPoint* points, size_t count) const;
    void ViewportScalarToImage(int* values, size_t count) const;
    void ViewportScalarToImage(double* values, size_t count) const;
    double ViewportScalarToImage(double value) const;
    void ImageToViewport(int& x, int& y) const;
    void ImageToViewport(double& x, double& y) const;
    void ImageToViewport(Point* points, size_t count) const;
    void ImageToViewport(DPoint* points, size_t count) const;
    void ImageScalarToViewport(int* values, size_t count) const;
    void ImageScalarToViewport(double* values, size_t count) const;
    int ImageScalarToViewport(int value) const;
    double ImageScalarToViewport(double value) const;
    void ViewportToGlobal(int& x, int& y) const;
    void GlobalToViewport(int& x, int& y) const;

    // Regeneration and updates.

    void Regenerate();
    void RegenerateViewportRect(int x0, int y0, int x1, int y1);
    void RegenerateImageRect(double x0, double y0, double x1, double y1);
    void UpdateViewport();
    void UpdateViewportRect(int x0, int y0, int x1, int y1);
    void UpdateImageRect(double x0, double y0, double x1, double y1);
    bool HasPendingUpdates() const;
    Rect ViewportUpdateRect() const;
    void CommitPendingUpdates();
    Bitmap ViewportBitmap(int x0, int y0, int x1, int y1, uint32 flags = 0) const; ///< `flags` is not passed on.

    // Keywords, in header order. Those that are read come without their outer blanks.

    void GetKeywords(Array<FITSHeaderKeyword>& keywords) const;
    void SetKeywords(const Array<FITSHeaderKeyword>& keywords);
    void ResetKeywords();

    // Working spaces. When the host's values are no valid space, `Error` is raised and `rgbws` stays as it was.

    void GetRGBWS(RGBColorSystem& rgbws) const;
    void SetRGBWS(const RGBColorSystem& rgbws);
    bool UsingGlobalRGBWS() const;
    void UseGlobalRGBWS();
    static void GetGlobalRGBWS(RGBColorSystem& rgbws);
    static void SetGlobalRGBWS(const RGBColorSystem& rgbws);

    // Resolution, and what the host embeds in the files that it saves.

    void GetResolution(double& x, double& y, bool& flag) const;
    void SetResolution(double x, double y, bool flag);
    static void GetDefaultResolution(double& x, double& y, bool& flag);
    static bool IsDefaultICCProfileEmbeddingEnabledForRGBImages();
    static bool IsDefaultICCProfileEmbeddingEnabledForGrayscaleImages();
    static bool IsDefaultThumbnailEmbeddingEnabled();
    static bool IsDefaultPropertiesEmbeddingEnabled();

    // Files. Reading a path raises `APIFunctionError`; a window without a file has empty ones.

    String FilePath() const;
    String FileURL() const;
    ImageFileInfo FileInfo() const;
    static Array<String> SwapDirectories();
    static bool SetSwapDirectories(const Array<String>& directories); ///< Whether the host accepted them.
};

} // namespace ovl
