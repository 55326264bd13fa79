/*
 * Checks which views a list offers and how the views it passes to event handlers are borrowed and
 * given back. The fixture's image window has one preview, and its list starts with main views
 * only, so tests regenerate it to add the preview.
 */
#include "ui/ViewList.h"

#include "UITest.h"
#include "process/View.h"
#include "standin/ViewLists.h"

namespace ovl {
namespace {

using testing::ElementsAre;

class ViewListTest : public UITest {
protected:
    ViewListTest() { list.Regenerate(true, false, false); }

    standin::Windows& windows = host.Get<standin::Windows>();
    standin::ImageWindow& image = windows.Create("image", {.width = 4, .height = 4});
    standin::View& preview = windows.CreatePreview(image, "part", {0, 0, 2, 2});
    ViewList list{window};
};

TEST_F(ViewListTest, ListsTheKindsAskedFor)
{
    const View main = View::ViewById("image"), part = View::ViewById("image->part");
    EXPECT_TRUE(list.IncludesMainViews() && list.HasView(main));
    EXPECT_FALSE(list.IncludesPreviews() || list.IncludesRealTimePreview() || list.HasView(part));
    EXPECT_TRUE(list.CurrentView().IsNull() && list.ExcludedView().IsNull());

    list.Regenerate(true, true, false);
    list.SelectView(part);
    list.ExcludeView(main);
    EXPECT_TRUE(list.IncludesPreviews() && !list.IncludesRealTimePreview());
    EXPECT_EQ(list.CurrentView().Handle(), part.Handle());
    EXPECT_EQ(list.ExcludedView().Handle(), main.Handle());
    // The main view is missing already because excluding it took it off the list; this call
    // removes the other one.
    list.RemoveView(part);
    EXPECT_FALSE(list.HasView(main) || list.HasView(part));
}

// Each choice logs the update before the selection, and choosing nothing passes a null view. The
// final count of 0 shows that every lent reference was returned, even by the list without
// handlers, whose routine is called directly.
TEST_F(ViewListTest, AViewIsLentForOneEventWhetherOrNotItHasAHandler)
{
    window.Listen<'u'>(list, &ViewList::OnCurrentViewUpdated);
    window.Listen<'s'>(list, &ViewList::OnViewSelected);
    auto& peer = Peer<standin::ViewList>(list);
    peer.Choose(&image.MainView());
    peer.Choose(nullptr);

    ViewList withoutHandlers;
    peer.onViewSelected.routine(&withoutHandlers, &window, image.MainView().Lend());
    EXPECT_THAT(window.Take(), ElementsAre("u View", "s View", "u Null", "s Null"));
    EXPECT_EQ(image.MainView().references, 0);
}

} // namespace
} // namespace ovl
