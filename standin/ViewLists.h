#pragma once

#include "standin/Controls.h"
#include "standin/Windows.h"

namespace standin {

/// Lists the open views of the kinds that the module asked for, and follows them as they come and go.
struct ViewList : Control {
    explicit ViewList(ControlAddress address) : Control(address, "ViewList") {}

    bool Has(const View* view) const;
    /// Null when the selected view is no longer listed.
    View* Current() const { return Has(selected) ? selected : nullptr; }

    /// The user selects a listed view or, with null, the entry for none.
    void Choose(View* view);

    bool mainViews = false, previews = false, realTimePreview = false;
    View *selected = nullptr, *excluded = nullptr;
    std::vector<const View*> removed; ///< Until the list is regenerated.
    Event<EventRoutine<ViewHandle>> onViewSelected, onCurrentViewUpdated;
};

class ViewLists : public Service {
public:
    explicit ViewLists(Host& host);
};

} // namespace standin
