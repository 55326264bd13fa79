/*
 * Works out which views a list shows whenever it is asked, instead of storing them: Has tests the
 * kinds, the exclusion and the removals, and both Current and Choose go by it. The functions bound
 * for the module store their settings without firing events; Choose acts for the user and does
 * fire them. Views go back to the module through LendView, which gives null for a closed one.
 */
#include "standin/ViewLists.h"

namespace standin {
namespace {

ViewHandle LendView(View* view)
{
    return view != nullptr && view->isOpen ? view->Lend() : nullptr;
}

} // namespace

bool ViewList::Has(const View* view) const
{
    return view != nullptr && view->isOpen && (view->IsPreview() ? previews : mainViews) && view != excluded &&
           std::ranges::count(removed, view) == 0;
}

void ViewList::Choose(View* view)
{
    if (view != nullptr && !Has(view))
        return Host::Current().NoteFault("the user cannot choose a view that is not listed");
    if (!Reach())
        return;
    // Stored before the events fire, so a routine that asks for the current view already gets the
    // new one. Choosing the same view again fires both events again.
    selected = view;
    for (const auto* event : {&onCurrentViewUpdated, &onViewSelected})
        if (event->routine != nullptr)
            Fire(*event, LendView(view));
}

ViewLists::ViewLists(Host& host)
{
    auto& api = host.api.ViewList;
    const auto list = [&host](Handle h) -> ViewList& { return host.Find<ViewList>(h); };
    const auto view = [&host](Handle h) { return h != nullptr ? &host.Find<View>(h) : nullptr; };

    api.CreateViewList = [](Handle module, ControlAddress address, Handle parent, uint32) {
        return &Controls::Create<ViewList>(module, address, parent);
    };
    api.RegenerateViewList = [=](Handle h, Bool mainViews, Bool previews, Bool realTimePreview) {
        list(h).mainViews = mainViews;
        list(h).previews = previews;
        list(h).realTimePreview = realTimePreview;
        list(h).removed.clear();
    };
    api.GetViewListContents = [=](Handle h, Bool* mainViews, Bool* previews, Bool* realTimePreview) {
        Store(mainViews, list(h).mainViews);
        Store(previews, list(h).previews);
        Store(realTimePreview, list(h).realTimePreview);
    };
    api.GetViewListExcludedView = [=](Handle h) { return LendView(list(h).excluded); };
    api.SetViewListExcludedView = [=](Handle h, Handle v) { list(h).excluded = view(v); };
    api.GetViewListCurrentView = [=](Handle h) { return LendView(list(h).Current()); };
    // Not tested against the list here; Current does that on each read, so a view that is not
    // listed reads as null.
    api.SetViewListCurrentView = [=](Handle h, Handle v) { list(h).selected = view(v); };
    api.FindViewListView = [=](Handle h, Handle v) { return list(h).Has(view(v)); };
    api.RemoveViewListView = [=](Handle h, Handle v) { list(h).removed.push_back(view(v)); };
    BindEvent(api.SetViewListViewSelectedEventRoutine, &ViewList::onViewSelected);
    BindEvent(api.SetViewListCurrentViewUpdatedEventRoutine, &ViewList::onCurrentViewUpdated);
}

} // namespace standin
