#pragma once

#include "ui/Control.h"

namespace ovl {

class View;

/// A drop-down list of views, which the host fills itself. No view is a null `View`, in both directions.
class ViewList : public Control {
public:
    explicit ViewList(Control& parent = Null());

    /// Has the list rebuilt with these kinds of view.
    void Regenerate(bool mainViews, bool previews, bool realTimePreview);
    bool IncludesMainViews() const;
    bool IncludesPreviews() const;
    bool IncludesRealTimePreview() const;

    View ExcludedView() const;
    void ExcludeView(const View& view);
    View CurrentView() const;
    void SelectView(const View& view);
    bool HasView(const View& view) const;
    void RemoveView(const View& view);

    /// The view lasts for the call; a handler that wants to keep it makes a copy.
    using ViewHandler = EventHandler<ViewList&, View&>;

    void OnViewSelected(ViewHandler handler, Control& receiver);
    void OnCurrentViewUpdated(ViewHandler handler, Control& receiver);
};

} // namespace ovl
