/*
 * Forwards window operations to the host's function table, with this object's handle as the first
 * argument wherever a particular window is meant. Handles that come back are wrapped through
 * `AdoptHandle` into new window or view objects, and lists are built by an enumerator whose
 * callback and data pointer go to the host. No window state is cached here, so each query asks the
 * host again. Creating a window, opening a file and reading the display pixel ratio go through
 * checked calls; elsewhere a refusal shows at most in the returned value.
 */
#include "process/ImageWindow.h"

#include "host/API.h"
#include "host/Enumerator.h"
#include "host/OutParameters.h"

namespace ovl {
namespace {

using InternalWindowEnumerator = Enumerator<ImageWindow>;
using InternalPreviewEnumerator = Enumerator<View>;

} // namespace

// The host creates the window while the base class is being initialised, so a refusal raises
// before any object exists and there is nothing to clean up.
ImageWindow::ImageWindow(int width, int height, int numberOfChannels, int bitsPerSample, bool floatSample, bool color,
                         bool initialProcessing, const IsoString& id)
    : UIObject(OVL_CHECKED(ImageWindow, CreateImageWindow, width, height, numberOfChannels, bitsPerSample, floatSample,
                           color, initialProcessing, id.c_str()))
{
}

Array<ImageWindow> ImageWindow::Open(const String& filePath, const IsoString& id, bool flagA, bool flagB)
{
    // The lambda returns the host's result, which lets the checked collector tell a failed load
    // from a file without images. The quoted name has to be kept in step with the function called.
    return InternalWindowEnumerator::CollectChecked("LoadImageWindows", [&](void* data) {
        return API->ImageWindow.LoadImageWindows(filePath.c_str(), id.c_str(), flagA, flagB,
                                                 InternalWindowEnumerator::Callback, data);
    });
}

ImageWindow ImageWindow::WindowById(const IsoString& id)
{
    // An unknown id is no error here: it gives a null object, which the caller has to test for.
    return ImageWindow(AdoptHandle(API->ImageWindow.GetImageWindowById(id.c_str())));
}

ImageWindow ImageWindow::WindowByFilePath(const String& filePath)
{
    return ImageWindow(AdoptHandle(API->ImageWindow.GetImageWindowByFilePath(filePath.c_str())));
}

ImageWindow ImageWindow::ActiveWindow()
{
    return ImageWindow(AdoptHandle(API->ImageWindow.GetActiveImageWindow()));
}

Array<ImageWindow> ImageWindow::AllWindows(bool flag)
{
    // Unlike the lambda in `Open`, this one returns nothing, so a refusal cannot be told from
    // there being no windows.
    return InternalWindowEnumerator::Collect(
        [&](void* data) { API->ImageWindow.EnumerateImageWindows(InternalWindowEnumerator::Callback, data, flag); });
}

bool ImageWindow::Close()
{
    // The handle stays in this object whatever the answer is, so after a successful close the
    // caller should not go on using the object as an open window.
    return API->ImageWindow.CloseImageWindow(Handle());
}

bool ImageWindow::IsNew() const
{
    return API->ImageWindow.GetImageWindowNewFlag(Handle());
}

bool ImageWindow::IsACopy() const
{
    return API->ImageWindow.GetImageWindowCopyFlag(Handle());
}

uint32 ImageWindow::ModifyCount() const
{
    return API->ImageWindow.GetImageWindowModifyCount(Handle());
}

void ImageWindow::PurgeProperties()
{
    API->ImageWindow.PurgeImageWindowProperties(Handle());
}

View ImageWindow::MainView() const
{
    return View(AdoptHandle(API->ImageWindow.GetImageWindowMainView(Handle())));
}

View ImageWindow::CurrentView() const
{
    return View(AdoptHandle(API->ImageWindow.GetImageWindowCurrentView(Handle())));
}

// The host's answer is dropped. Ask `IsValidView` beforehand, or compare with `CurrentView`
// afterwards, when it matters whether the view was taken.
void ImageWindow::SelectView(const View& view)
{
    API->ImageWindow.SetImageWindowCurrentView(Handle(), view.Handle());
}

bool ImageWindow::IsValidView(const View& view) const
{
    return API->ImageWindow.ValidateImageWindowView(Handle(), view.Handle());
}

int ImageWindow::NumberOfPreviews() const
{
    return API->ImageWindow.GetPreviewCount(Handle());
}

Array<View> ImageWindow::Previews() const
{
    // The callback is a plain function, so the collector's state travels through `data`; it has to
    // be handed on unchanged.
    return InternalPreviewEnumerator::Collect(
        [&](void* data) { API->ImageWindow.EnumeratePreviews(Handle(), InternalPreviewEnumerator::Callback, data); });
}

View ImageWindow::PreviewById(const IsoString& id) const
{
    return View(AdoptHandle(API->ImageWindow.GetPreviewById(Handle(), id.c_str())));
}

View ImageWindow::SelectedPreview() const
{
    return View(AdoptHandle(API->ImageWindow.GetSelectedPreview(Handle())));
}

void ImageWindow::SelectPreview(const View& preview)
{
    API->ImageWindow.SelectPreview(Handle(), preview.Handle());
}

// The corners go to the host as given, neither sorted nor clipped to the image. A refusal gives a
// null view.
View ImageWindow::CreatePreview(int x0, int y0, int x1, int y1, const IsoString& id)
{
    return View(AdoptHandle(API->ImageWindow.CreatePreview(Handle(), x0, y0, x1, y1, id.c_str())));
}

// The preview is addressed by its id within this window, not by a view handle; `id` is the name it
// has before the call.
void ImageWindow::ModifyPreview(const IsoString& id, int x0, int y0, int x1, int y1, const IsoString& newId)
{
    API->ImageWindow.ModifyPreview(Handle(), id.c_str(), x0, y0, x1, y1, newId.c_str());
}

Rect ImageWindow::PreviewRect(const IsoString& id) const
{
    // The host's result is not looked at. The corners are preset to -1 so that a rectangle the
    // host never wrote differs from a real one that starts at (0, 0).
    Rect r(-1, -1, -1, -1);
    API->ImageWindow.GetPreviewRect(Handle(), id.c_str(), &r.x0, &r.y0, &r.x1, &r.y1);
    return r;
}

void ImageWindow::DeletePreview(const IsoString& id)
{
    API->ImageWindow.DeletePreview(Handle(), id.c_str());
}

void ImageWindow::DeletePreviews()
{
    API->ImageWindow.DeletePreviews(Handle());
}

// Both arguments are overwritten even on a refusal: the locals start at zero, so the caller then
// gets 0 bits and false. The locals are needed because the host writes its own integer types, not
// `int` and `bool`.
void ImageWindow::GetSampleFormat(int& bitsPerSample, bool& floatSample) const
{
    uint32 bits = 0;
    abi::Bool isFloat = 0;
    API->ImageWindow.GetImageWindowSampleFormat(Handle(), &bits, &isFloat);
    bitsPerSample = int(bits);
    floatSample = isFloat;
}

void ImageWindow::SetSampleFormat(int bitsPerSample, bool floatSample)
{
    // The host takes an unsigned count, so `bitsPerSample` must not be negative: -1 would arrive
    // as 4294967295.
    API->ImageWindow.SetImageWindowSampleFormat(Handle(), uint32(bitsPerSample), floatSample);
}

ImageWindow ImageWindow::Mask() const
{
    // One host function returns the mask's handle and writes the inversion flag. Null stands for
    // the flag, which is not wanted here; `IsMaskInverted` reads it through the same function.
    return ImageWindow(AdoptHandle(API->ImageWindow.GetImageWindowMask(Handle(), nullptr)));
}

bool ImageWindow::IsMaskInverted() const
{
    return ReadValue<abi::Bool>(API->ImageWindow.GetImageWindowMask, Handle());
}

// Mask and inversion are set together, and no other method here sets the inversion alone. To flip
// it, pass the current mask again, as in `SetMask(Mask(), !IsMaskInverted())`.
void ImageWindow::SetMask(const ImageWindow& mask, bool inverted)
{
    API->ImageWindow.SetImageWindowMask(Handle(), mask.Handle(), inverted);
}

bool ImageWindow::IsMaskEnabled() const
{
    return API->ImageWindow.GetImageWindowMaskEnabled(Handle());
}

// Whether the mask is enabled and whether it is shown are separate settings of the host, so this
// does not go through `ShowMask` or the reverse.
void ImageWindow::EnableMask(bool enable)
{
    API->ImageWindow.SetImageWindowMaskEnabled(Handle(), enable);
}

bool ImageWindow::IsMaskVisible() const
{
    return API->ImageWindow.GetImageWindowMaskVisible(Handle());
}

void ImageWindow::ShowMask(bool show)
{
    API->ImageWindow.SetImageWindowMaskVisible(Handle(), show);
}

bool ImageWindow::IsMaskCompatible(const ImageWindow& mask) const
{
    return API->ImageWindow.ValidateImageWindowMask(Handle(), mask.Handle());
}

bool ImageWindow::HasMaskReferences() const
{
    // This looks the opposite way from `Mask`, at the windows that use this one. A count of 0
    // reads as false, whether it means no users or a refusal.
    return API->ImageWindow.GetMaskReferenceCount(Handle()) > 0;
}

void ImageWindow::RemoveMaskReferences()
{
    API->ImageWindow.RemoveImageWindowMaskReferences(Handle());
}

void ImageWindow::UpdateMaskReferences()
{
    API->ImageWindow.UpdateImageWindowMaskReferences(Handle());
}

bool ImageWindow::IsVisible() const
{
    return API->ImageWindow.GetImageWindowVisible(Handle());
}

// `Show` and `Hide` are the two values of one host setting; `Iconize` and `Deiconize` share
// another in the same way.
void ImageWindow::Show()
{
    API->ImageWindow.SetImageWindowVisible(Handle(), true);
}

void ImageWindow::Hide()
{
    API->ImageWindow.SetImageWindowVisible(Handle(), false);
}

bool ImageWindow::IsIconic() const
{
    return API->ImageWindow.GetImageWindowIconic(Handle());
}

void ImageWindow::Iconize()
{
    API->ImageWindow.SetImageWindowIconic(Handle(), true);
}

void ImageWindow::Deiconize()
{
    API->ImageWindow.SetImageWindowIconic(Handle(), false);
}

void ImageWindow::BringToFront()
{
    API->ImageWindow.BringImageWindowToFront(Handle());
}

void ImageWindow::SendToBack()
{
    API->ImageWindow.SendImageWindowToBack(Handle());
}

double ImageWindow::DisplayPixelRatio() const
{
    // The 0 never reaches the caller after a refusal, because the checked call raises first. That
    // matters for a ratio, which callers may divide by.
    double ratio = 0;
    OVL_CHECKED(ImageWindow, GetImageWindowDisplayPixelRatio, Handle(), &ratio);
    return ratio;
}

} // namespace ovl
