/*
 * Leaves the list of views to the host and translates between its view handles and `View` objects.
 * A view on its way to the host goes as a bare handle, while one that comes back is adopted by a
 * new `View`. Events take the same path, with a `View` that exists only while the handler runs.
 */
#include "ui/ViewList.h"

#include "host/OutParameters.h"
#include "process/View.h"
#include "ui/EventTable.h"

namespace ovl {
namespace {

struct ViewListEventDispatcher {
    /// The handle comes with a reference, which goes back whether or not there is a handler.
    template <auto on>
    static void WithView(void* sender, void* receiver, abi::ViewHandle handle)
    {
        // A named object, since handlers take a `View&`. It is made before the dispatch and gives
        // the reference back when the scope ends.
        View view{AdoptHandle(handle)};
        EventTable::Dispatch<on>(sender, receiver, view);
    }

    // Both events carry a single view, so they share one body and differ only in the registering
    // member.
    static constexpr auto ViewSelected = WithView<&ViewList::OnViewSelected>;
    static constexpr auto CurrentViewUpdated = WithView<&ViewList::OnCurrentViewUpdated>;
};

} // namespace

ViewList::ViewList(Control& parent) : Control(nullptr) { OVL_CREATE_CONTROL(ViewList, CreateViewList, parent); }

void ViewList::Regenerate(bool mainViews, bool previews, bool realTimePreview)
{
    API->ViewList.RegenerateViewList(Handle(), mainViews, previews, realTimePreview);
}

// The index picks one answer of the host's single query, in the order of the parameters of
// `Regenerate`: 0 for main views, 1 for previews, 2 for the real-time preview.
bool ViewList::IncludesMainViews() const { return ReadFlag<0>(API->ViewList.GetViewListContents, Handle()); }
bool ViewList::IncludesPreviews() const { return ReadFlag<1>(API->ViewList.GetViewListContents, Handle()); }
bool ViewList::IncludesRealTimePreview() const { return ReadFlag<2>(API->ViewList.GetViewListContents, Handle()); }

// Adopting takes over the reference that comes with the handle. Adding another would keep the view
// alive too long.
View ViewList::ExcludedView() const { return View(AdoptHandle(API->ViewList.GetViewListExcludedView(Handle()))); }
void ViewList::ExcludeView(const View& view) { API->ViewList.SetViewListExcludedView(Handle(), view.Handle()); }
View ViewList::CurrentView() const { return View(AdoptHandle(API->ViewList.GetViewListCurrentView(Handle()))); }
void ViewList::SelectView(const View& view) { API->ViewList.SetViewListCurrentView(Handle(), view.Handle()); }
bool ViewList::HasView(const View& view) const { return API->ViewList.FindViewListView(Handle(), view.Handle()); }
void ViewList::RemoveView(const View& view) { API->ViewList.RemoveViewListView(Handle(), view.Handle()); }

OVL_DEFINE_EVENT(ViewList, ViewSelected, ViewHandler, SetViewListViewSelectedEventRoutine)
OVL_DEFINE_EVENT(ViewList, CurrentViewUpdated, ViewHandler, SetViewListCurrentViewUpdatedEventRoutine)

} // namespace ovl
