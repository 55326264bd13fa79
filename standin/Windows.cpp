/*
 * Keeps the list of open image windows and answers the module's calls about them. The constructor
 * fills the host's function tables with lambdas; these turn handles into objects through
 * `WindowOf` and `ViewOf`, which refuse closed ones, and then read or change the object's fields.
 * A window's `views` hold the main view first and the previews after it, and much of the code
 * counts on that order. Pixels live in shared images, to which a view holds a reference, so
 * replacing an image or closing a view releases the old one. The pointers between windows, such as
 * masks and the active window, are cleared when their target closes.
 */
#include "standin/Windows.h"

#include <span>
#include <tuple>
#include <utility>

namespace standin {
namespace {

// Refuses by throwing, so a caller that checks before its first change leaves everything as it
// was.
void Require(bool condition)
{
    if (!condition)
        throw Refusal();
}

// A closed object can still be found while the module holds references to it, hence the check of
// `isOpen` on top of the lookup.
template <typename T>
T& OpenObject(Host& host, Handle handle)
{
    T& object = host.Find<T>(handle);
    Require(object.isOpen);
    return object;
}

// The objects are held by pointer, so null can stand for "not found" and goes straight into
// `LendOrNull`.
template <typename T, typename Predicate>
T* FindIf(std::span<T* const> objects, Predicate predicate)
{
    const auto found = std::ranges::find_if(objects, predicate);
    return found == objects.end() ? nullptr : *found;
}

Handle LendOrNull(Object* object)
{
    return object == nullptr ? nullptr : object->Lend();
}

// The number is added to the stem and not to the last attempt: with "Image" and "Image1" taken,
// the result is "Image2". An empty wish takes the fallback as its stem.
std::string FreeId(std::string_view wanted, std::string_view fallback, auto isTaken)
{
    const std::string stem(wanted.empty() ? fallback : wanted);
    std::string id = stem;
    for (int number = 1; isTaken(id); ++number)
        id = stem + std::to_string(number);
    return id;
}

// Skips the main view at index 0. The window must already have it, since `subspan(1)` of an empty
// span is undefined.
std::span<View* const> PreviewsOf(const ImageWindow& window)
{
    return std::span(window.views).subspan(1);
}

// A callback that returns zero ends the walk; the objects after it are not lent.
void Enumerate(const auto& objects, EnumerationCallback callback, void* data)
{
    for (Object* object : objects)
        if (!callback(object->Lend(), data))
            break;
}

// Marks the view closed, so that handles the module still holds are refused, and gives up the
// view's reference to its image. Call it once for a view, or the image is released twice.
void Retire(View& view)
{
    view.isOpen = false;
    view.image->Release();
}

// The new image is in place before the old one is released, so `view.image` does not point to a
// released image in between. The view takes over the reference that came with the new image.
void ReplaceImage(View& view, SharedImage& image)
{
    std::exchange(view.image, &image)->Release();
}

// Previews have images of their own, so the space is written to each view's image to keep the
// window uniform. The flag decides whether a later change of the global space reaches this window.
void SetWorkingSpace(ImageWindow& window, const RGBWorkingSpace& space, bool isGlobal)
{
    window.usesGlobalWorkingSpace = isGlobal;
    for (View* view : window.views)
        view->image->workingSpace = space;
}

// A mask must be another window with a main image of the same width and height; channels and
// sample format do not matter.
bool CanMask(const ImageWindow& window, const ImageWindow& mask)
{
    return &mask != &window && mask.Image().width == window.Image().width &&
           mask.Image().height == window.Image().height;
}

void AnswerResolution(const ImageWindow::Resolution& resolution, double* x, double* y, Bool* flag)
{
    *x = resolution.x;
    *y = resolution.y;
    *flag = resolution.flag;
}

} // namespace

View* ImageWindow::FindPreview(std::string_view id) const
{
    return FindIf(PreviewsOf(*this), [&](const View* preview) { return preview->id == id; });
}

// The lambdas bound here keep `this`, so the object must stay where it is for as long as the
// module can call them.
Windows::Windows(Host& host) : m_host(host)
{
    BindWindows();
    BindPreviews();
    BindMasks();
    BindMetadata();
    BindViews();
    BindTransferFunctions();
    BindProperties();
}

ImageWindow& Windows::Create(std::string_view id, const ImageFormat& format, bool black)
{
    SharedImage& image = m_host.Get<SharedImages>().Create(format, black);
    image.workingSpace = m_globalWorkingSpace;
    auto& window = m_host.Create<ImageWindow>();
    // The name is chosen while the new window is not yet in `m_windows`. `Find` reads the main
    // view of each window in that list, so a window may join it only once `views` is filled.
    window.currentView =
        &m_host.Create<View>(window, FreeId(id, "Image", [&](auto& name) { return Find(name); }), image);
    window.views = {window.currentView};
    m_windows.push_back(&window);
    return window;
}

View& Windows::CreatePreview(ImageWindow& window, std::string_view id, const View::Area& area)
{
    // The pixels are copied from the main image as it is now; later changes to either image do not
    // show in the other.
    const SharedImage& source = window.Image();
    SharedImage& image = CopyArea(source, area, source.bitsPerSample, source.isFloat);
    auto& preview =
        m_host.Create<View>(window, FreeId(id, "Preview", [&](auto& name) { return window.FindPreview(name); }), image);
    preview.area = area;
    window.views.push_back(&preview);
    return preview;
}

void Windows::Close(ImageWindow& window)
{
    // Checked for all the views before the first is retired, so that a refusal leaves the window
    // whole.
    Require(std::ranges::none_of(window.views, &View::IsLocked));
    for (View* view : window.views)
        Retire(*view);
    window.isOpen = false;
    std::erase(m_windows, &window);
    // Other windows may use this one as their mask, and would be left with a pointer to a closed
    // window.
    RemoveMask(window);
    if (active == &window)
        active = nullptr;
}

ImageWindow* Windows::Find(std::string_view id) const
{
    return FindIf(std::span(m_windows), [&](const ImageWindow* window) { return window->MainView().id == id; });
}

View* Windows::FindView(std::string_view fullId) const
{
    // For "a->b" the arrow is at 1, which gives the window "a" and, from position 3, the preview
    // "b". Without an arrow `substr` takes the whole text as the window's name, and the answer is
    // its main view.
    const size_t arrow = fullId.find("->");
    const ImageWindow* window = Find(fullId.substr(0, arrow));
    if (window == nullptr)
        return nullptr;
    return arrow == fullId.npos ? &window->MainView() : window->FindPreview(fullId.substr(arrow + 2));
}

ImageWindow& Windows::WindowOf(WindowHandle handle) const
{
    return OpenObject<ImageWindow>(m_host, handle);
}

View& Windows::ViewOf(ViewHandle handle) const
{
    return OpenObject<View>(m_host, handle);
}

// Open windows are enough, because `Close` and `DeletePreview` refuse while a view is locked.
void Windows::Audit()
{
    for (const ImageWindow* window : m_windows)
        for (const View* view : window->views)
            if (view->IsLocked())
                m_host.NoteFault("a lock left on the view " + view->FullId());
}

SharedImage& Windows::CopyArea(const SharedImage& source, const View::Area& area, int32 bitsPerSample, bool isFloat)
{
    const auto [x0, y0, x1, y1] = area;
    // The right and lower edges are exclusive and an empty area is refused: {10, 20, 40, 60} gives
    // an image of 30 by 40 samples, and its sample (0, 0) is (10, 20) of the source.
    Require(0 <= x0 && x0 < x1 && x1 <= source.width && 0 <= y0 && y0 < y1 && y1 <= source.height);
    SharedImage& copy = m_host.Get<SharedImages>().Create(
        {x1 - x0, y1 - y0, source.numberOfChannels, bitsPerSample, isFloat, source.colorSpace});
    copy.workingSpace = source.workingSpace;
    // Goes through `Sample` and `SetSample` one by one, because the copy may have another sample
    // format than the source.
    for (int channel = 0; channel < copy.numberOfChannels; ++channel)
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                copy.SetSample(x - x0, y - y0, channel, source.Sample(x, y, channel));
    return copy;
}

void Windows::DeletePreview(View& preview)
{
    Require(!preview.IsLocked());
    Retire(preview);
    ImageWindow& window = preview.window;
    std::erase(window.views, &preview);
    // The window may still point to the deleted preview. The current view falls back to the main
    // view, as there must be one, while the selection may be empty.
    if (window.currentView == &preview)
        window.currentView = &window.MainView();
    if (window.selectedPreview == &preview)
        window.selectedPreview = nullptr;
}

// Clears only the pointer; the flags for inverted, enabled and visible stay as they were.
void Windows::RemoveMask(const ImageWindow& mask)
{
    for (ImageWindow* window : m_windows)
        if (window->mask == &mask)
            window->mask = nullptr;
}

void Windows::BindWindows()
{
    auto& api = m_host.api.ImageWindow;
    api.CreateImageWindow = [this](int32 width, int32 height, int32 channels, int32 bits, Bool isFloat, Bool color,
                                   Bool, const char* id) {
        // Creating and closing change `m_windows`, which other threads may read but not change.
        m_host.RequireRootThread();
        return Create(id, {width, height, channels, bits, isFloat != 0, color != 0}).Lend();
    };
    api.CloseImageWindow = [this](WindowHandle window) {
        m_host.RequireRootThread();
        Close(WindowOf(window));
        return true;
    };
    api.GetImageWindowById = [this](const char* id) { return LendOrNull(Find(id)); };
    api.GetImageWindowByFilePath = [this](const char16_t* path) {
        // A window without a file has an empty path, so an empty question would otherwise match
        // the first such window.
        return LendOrNull(
            FindIf(std::span(All()), [&](auto* window) { return *path != 0 && window->filePath == path; }));
    };
    api.GetActiveImageWindow = [this] { return LendOrNull(active); };
    api.EnumerateImageWindows = [this](EnumerationCallback callback, void* data, Bool) {
        Enumerate(m_windows, callback, data);
    };
    m_host.api.View.GetViewById = [this](const char* id) { return LendOrNull(FindView(id)); };
    m_host.api.View.EnumerateViews = [this](EnumerationCallback callback, void* data, Bool mainViews, Bool previews) {
        // Gathered into one list first, so that a callback that returns zero ends the whole walk
        // and not just that of one window.
        std::vector<View*> views;
        for (const ImageWindow* window : m_windows)
            for (View* view : window->views)
                if (view->IsPreview() ? previews : mainViews)
                    views.push_back(view);
        Enumerate(views, callback, data);
    };

    api.GetImageWindowNewFlag = [this](WindowHandle window) { return WindowOf(window).filePath.empty(); };
    api.PurgeImageWindowProperties = [this](WindowHandle window) {
        for (View* view : WindowOf(window).views)
            view->properties.clear();
    };
    api.GetImageWindowSampleFormat = [this](WindowHandle window, uint32* bits, Bool* isFloat) {
        const SharedImage& image = WindowOf(window).Image();
        *bits = uint32(image.bitsPerSample);
        *isFloat = image.isFloat;
    };
    api.SetImageWindowSampleFormat = [this](WindowHandle window, uint32 bits, Bool isFloat) {
        for (View* view : WindowOf(window).views) {
            const SharedImage& old = *view->image;
            // The copy is finished before `ReplaceImage` releases the old image that it reads
            // from. If the copy is refused, this view keeps its old image.
            ReplaceImage(*view, CopyArea(old, {0, 0, old.width, old.height}, int32(bits), isFloat));
        }
    };

    api.GetImageWindowVisible = Getter(&ImageWindow::isVisible);
    api.SetImageWindowVisible = [this](WindowHandle handle, Bool visible) {
        ImageWindow& window = WindowOf(handle);
        window.isVisible = visible;
        // Showing a window also makes it the active one; hiding it leaves `active` alone.
        if (visible)
            active = &window;
    };
    api.BringImageWindowToFront = [this](WindowHandle window) { active = &WindowOf(window); };
    api.GetImageWindowIconic = Getter(&ImageWindow::isIconic);
    api.SetImageWindowIconic = Setter(&ImageWindow::isIconic);
}

void Windows::BindPreviews()
{
    // The API passes the window and the view separately, so a view of another window is refused.
    // The lambdas below capture this helper by value, since they outlive this method.
    const auto viewIn = [this](WindowHandle window, ViewHandle handle) -> View& {
        View& view = ViewOf(handle);
        Require(&view.window == &WindowOf(window));
        return view;
    };
    const auto previewIn = [this](WindowHandle window, const char* id) -> View& {
        View* preview = WindowOf(window).FindPreview(id);
        Require(preview != nullptr);
        return *preview;
    };

    auto& api = m_host.api.ImageWindow;
    api.GetImageWindowMainView = [this](WindowHandle window) { return WindowOf(window).MainView().Lend(); };
    api.GetImageWindowCurrentView = [this](WindowHandle window) { return WindowOf(window).currentView->Lend(); };
    api.SetImageWindowCurrentView = [=, this](WindowHandle window, ViewHandle view) {
        WindowOf(window).currentView = &viewIn(window, view);
    };
    // A view of another window gives false, but a closed handle still refuses the call.
    api.ValidateImageWindowView = [this](WindowHandle window, ViewHandle view) {
        return &ViewOf(view).window == &WindowOf(window);
    };
    api.GetPreviewCount = [this](WindowHandle window) { return PreviewsOf(WindowOf(window)).size(); };
    api.EnumeratePreviews = [this](WindowHandle window, EnumerationCallback callback, void* data) {
        Enumerate(PreviewsOf(WindowOf(window)), callback, data);
    };
    api.GetPreviewById = [=](WindowHandle window, const char* id) { return previewIn(window, id).Lend(); };
    api.GetSelectedPreview = [this](WindowHandle window) { return LendOrNull(WindowOf(window).selectedPreview); };
    api.SelectPreview = [=](WindowHandle window, ViewHandle handle) {
        View& preview = viewIn(window, handle);
        // `viewIn` accepts the main view too, which cannot be the selected preview.
        Require(preview.IsPreview());
        preview.window.selectedPreview = &preview;
    };
    api.CreatePreview = [this](WindowHandle window, int32 x0, int32 y0, int32 x1, int32 y1, const char* id) {
        return CreatePreview(WindowOf(window), id, {x0, y0, x1, y1}).Lend();
    };
    api.ModifyPreview = [=, this](WindowHandle window, const char* id, int32 x0, int32 y0, int32 x1, int32 y1,
                                  const char* newId) {
        View& preview = previewIn(window, id);
        const SharedImage& source = preview.window.Image();
        // Taken anew from the main image, so changes made to the preview's own samples are lost.
        // An area outside the image throws here, before the preview has changed.
        ReplaceImage(preview, CopyArea(source, {x0, y0, x1, y1}, source.bitsPerSample, source.isFloat));
        preview.area = {x0, y0, x1, y1};
        // An empty or taken name keeps the old one without refusing the call; the new area stands
        // either way.
        if (*newId != 0 && preview.window.FindPreview(newId) == nullptr)
            preview.id = newId;
    };
    api.GetPreviewRect = [=](WindowHandle window, const char* id, int32* x0, int32* y0, int32* x1, int32* y1) {
        const View::Area& area = previewIn(window, id).area;
        // `tuple_cat` turns the array into a tuple, which `tie` can be assigned from.
        std::tie(*x0, *y0, *x1, *y1) = std::tuple_cat(area);
    };
    api.DeletePreview = [=, this](WindowHandle window, const char* id) { DeletePreview(previewIn(window, id)); };
    api.DeletePreviews = [this](WindowHandle window) {
        // `views` refers to the live vector, which each deletion shortens until the main view is
        // left. Of three previews with the second locked, the third is deleted and then the call
        // is refused, with the first two still there.
        for (const auto& views = WindowOf(window).views; views.size() > 1;)
            DeletePreview(*views.back());
    };
}

void Windows::BindMasks()
{
    auto& api = m_host.api.ImageWindow;
    api.GetImageWindowMask = [this](WindowHandle handle, Bool* inverted) -> WindowHandle {
        const ImageWindow& window = WindowOf(handle);
        if (inverted == nullptr)
            return LendOrNull(window.mask);
        *inverted = window.maskInverted;
        return window.mask;
    };
    api.SetImageWindowMask = [this](WindowHandle handle, WindowHandle maskHandle, Bool inverted) {
        ImageWindow& window = WindowOf(handle);
        // A null handle removes the mask, while a closed one is refused.
        ImageWindow* mask = maskHandle == nullptr ? nullptr : &WindowOf(maskHandle);
        Require(mask == nullptr || CanMask(window, *mask));
        window.mask = mask;
        window.maskInverted = inverted;
    };
    api.GetImageWindowMaskEnabled = Getter(&ImageWindow::maskEnabled);
    api.SetImageWindowMaskEnabled = Setter(&ImageWindow::maskEnabled);
    api.GetImageWindowMaskVisible = Getter(&ImageWindow::maskVisible);
    api.SetImageWindowMaskVisible = Setter(&ImageWindow::maskVisible);
    api.ValidateImageWindowMask = [this](WindowHandle window, WindowHandle mask) {
        return CanMask(WindowOf(window), WindowOf(mask));
    };
    api.GetMaskReferenceCount = [this](WindowHandle mask) {
        // Counts the open windows whose `mask` member is this window.
        return std::ranges::count(m_windows, &WindowOf(mask), &ImageWindow::mask);
    };
    api.RemoveImageWindowMaskReferences = [this](WindowHandle mask) { RemoveMask(WindowOf(mask)); };
}

void Windows::BindMetadata()
{
    auto& api = m_host.api.ImageWindow;
    api.GetImageWindowKeywordCount = [this](WindowHandle window) { return WindowOf(window).keywords.size(); };
    api.GetImageWindowKeyword = [this](WindowHandle window, int32 index, char* name, char* value, char* comment) {
        const auto& keywords = WindowOf(window).keywords;
        // A negative index becomes a huge `size_t`, so one comparison refuses both ends.
        Require(size_t(index) < keywords.size());
        size_t size = keywordBufferSize;
        AnswerText(keywords[index][0], name, &size);
        AnswerText(keywords[index][1], value, &size);
        AnswerText(keywords[index][2], comment, &size);
    };
    api.AddImageWindowKeyword = [this](WindowHandle window, const char* name, const char* value, const char* comment) {
        WindowOf(window).keywords.push_back({name, value, comment});
    };
    api.ResetImageWindowKeywords = [this](WindowHandle window) { WindowOf(window).keywords.clear(); };

    api.GetImageWindowRGBWS = [this](WindowHandle window, RGBWorkingSpace* space) {
        *space = WindowOf(window).Image().workingSpace;
    };
    api.SetImageWindowRGBWS = [this](WindowHandle window, const RGBWorkingSpace* space) {
        SetWorkingSpace(WindowOf(window), *space, false);
    };
    api.GetImageWindowGlobalRGBWS = Getter(&ImageWindow::usesGlobalWorkingSpace);
    api.SetImageWindowGlobalRGBWS = [this](WindowHandle window) {
        SetWorkingSpace(WindowOf(window), m_globalWorkingSpace, true);
    };
    api.GetGlobalRGBWS = [this](RGBWorkingSpace* space) { *space = m_globalWorkingSpace; };
    api.SetGlobalRGBWS = [this](const RGBWorkingSpace* space) {
        m_globalWorkingSpace = *space;
        // Windows that were given a space of their own keep it.
        for (ImageWindow* window : m_windows)
            if (window->usesGlobalWorkingSpace)
                SetWorkingSpace(*window, *space, true);
    };

    api.GetImageWindowResolution = [this](WindowHandle window, double* x, double* y, Bool* flag) {
        AnswerResolution(WindowOf(window).resolution, x, y, flag);
    };
    api.SetImageWindowResolution = [this](WindowHandle window, double x, double y, Bool flag) {
        WindowOf(window).resolution = {x, y, flag};
    };
    // An empty `Resolution` carries the defaults of the struct, 72 by 72 with the flag off.
    api.GetDefaultResolution = [](double* x, double* y, Bool* flag) { AnswerResolution({}, x, y, flag); };

    api.GetImageWindowFilePath = [this](WindowHandle window, char16_t* path, size_t* length) {
        return AnswerText(WindowOf(window).filePath, path, length);
    };
    api.GetSwapDirectory = [this](int32 index, char16_t* path, size_t* length) {
        // An index outside the list, negative ones included, answers false here rather than
        // refusing, and leaves the outputs untouched.
        return size_t(index) < swapDirectories.size() && AnswerText(swapDirectories[index], path, length);
    };
    api.SetSwapDirectories = [this](const char16_t* const* paths, int32 count) {
        // One empty path refuses the whole list before the old one is replaced.
        Require(std::none_of(paths, paths + count, [](const char16_t* path) { return *path == 0; }));
        swapDirectories.assign(paths, paths + count);
        return true;
    };
}

} // namespace standin
