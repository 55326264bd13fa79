#pragma once

#include "standin/SharedImages.h"

#include <array>
#include <map>

namespace standin {

class ImageWindow;

/// A window or view. It lives until it is closed, whatever the module's references; after that its calls are refused.
class Closable : public Object {
public:
    using Object::Object;

    bool IsAlive() const override { return isOpen || references > 0; }

    bool isOpen = true;
};

/// The main view of a window, or a preview. A preview has its own copy of a part of the main image.
class View : public Closable {
public:
    using Area = std::array<int32, 4>; ///< x0, y0, x1, y1

    /// For each of the functions: midtones balance, shadows, highlights, low and high range.
    using TransferFunctions = std::array<std::array<double, screenTransferFunctionCount>, 5>;
    static constexpr TransferFunctions identities = {{{0.5, 0.5, 0.5, 0.5}, {}, {1, 1, 1, 1}, {}, {1, 1, 1, 1}}};

    struct Property {
        api_property_value value; ///< Points into `block` unless it is a scalar.
        std::vector<std::byte> block;
        uint32 attributes;
    };

    View(ImageWindow& window, std::string id, SharedImage& image)
        : Closable("View"), window(window), id(std::move(id)), image(&image)
    {
    }

    bool IsPreview() const;
    bool IsLocked() const { return readLocked || writeLocked; }

    /// "window" or "window->preview".
    std::string FullId() const;

    ImageWindow& window;
    std::string id;
    SharedImage* image; ///< Never null. Replaced when the sample format or a preview's area changes.
    Area area = {};     ///< Of a preview.
    std::atomic<bool> readLocked = false, writeLocked = false;
    bool isDynamicTarget = false;
    TransferFunctions transferFunctions = identities;
    bool transferFunctionsEnabled = false;
    std::map<std::string, Property> properties;
};

class ImageWindow : public Closable {
public:
    struct Resolution {
        double x = 72, y = 72;
        Bool flag = false;
    };

    ImageWindow() : Closable("ImageWindow") {}

    View& MainView() const { return *views.front(); }
    SharedImage& Image() const { return *MainView().image; }

    /// Null when there is none.
    View* FindPreview(std::string_view id) const;

    std::vector<View*> views; ///< The main view and then the previews.
    View* currentView = nullptr;
    View* selectedPreview = nullptr;
    ImageWindow* mask = nullptr;
    bool maskInverted = false, maskEnabled = true, maskVisible = true;
    bool isVisible = false, isIconic = false;
    bool usesGlobalWorkingSpace = true;
    Resolution resolution;
    std::vector<std::array<std::string, 3>> keywords; ///< Name, value and comment.
    std::u16string filePath;
};

/// The image windows and their views. Other threads than the root thread may only read them, and unlock.
/// There is no screen, so viewports, selections and cursors are left to the recorder.
class Windows : public Service {
public:
    explicit Windows(Host& host);

    /// Opens a hidden window with a black image, or with `black` false an unset one. An identifier that is taken gets
    /// a number. Throws `Refusal` for an impossible format.
    ImageWindow& Create(std::string_view id, const ImageFormat& format, bool black = true);

    /// Throws `Refusal` unless the area is a part of the image.
    View& CreatePreview(ImageWindow& window, std::string_view id, const View::Area& area);

    /// Throws `Refusal` while one of its views is locked.
    void Close(ImageWindow& window);

    /// The open windows, oldest first.
    const std::vector<ImageWindow*>& All() const { return m_windows; }

    /// Null when there is none.
    ImageWindow* Find(std::string_view id) const;
    View* FindView(std::string_view fullId) const;

    /// What is behind a handle from the module. A closed one refuses the call.
    ImageWindow& WindowOf(WindowHandle handle) const;
    View& ViewOf(ViewHandle handle) const;

    /// Notes the views that are still locked.
    void Audit() override;

    ImageWindow* active = nullptr; ///< The window that was last shown or brought to the front.
    std::vector<std::u16string> swapDirectories;

private:
    void BindWindows();
    void BindPreviews();
    void BindMasks();
    void BindMetadata();
    void BindViews();
    void BindTransferFunctions();
    void BindProperties();

    SharedImage& CopyArea(const SharedImage& source, const View::Area& area, int32 bitsPerSample, bool isFloat);
    void DeletePreview(View& preview);
    void RemoveMask(const ImageWindow& mask);

    /// Bodies that read and write one member of a window.
    auto Getter(auto ImageWindow::*member)
    {
        return [=, this](WindowHandle window) { return WindowOf(window).*member; };
    }
    auto Setter(bool ImageWindow::*member)
    {
        return [=, this](WindowHandle window, Bool value) { WindowOf(window).*member = value; };
    }

    Host& m_host;
    std::vector<ImageWindow*> m_windows;
    RGBWorkingSpace m_globalWorkingSpace = sRGB;
};

} // namespace standin
