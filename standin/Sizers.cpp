/*
 * Implements sizers, which arrange controls, nested sizers and blank space in a row or column.
 * `Insert` and `Remove` keep each member's `container` in step with the item lists, and
 * `AdoptControls` passes the parent control down the tree. `PreferredSize` works the other way,
 * adding up sizes from the leaves.
 */
#include "standin/Controls.h"

namespace standin {

int32 Sizer::IndexOf(const Object& object) const
{
    const auto found =
        std::ranges::find_if(items, [&](const Item& item) { return item.control == &object || item.sizer == &object; });
    // Blank items have neither pointer set, so they never match.
    return found == items.end() ? -1 : int32(found - items.begin());
}

void Sizer::Insert(int32 index, Item item)
{
    // A member sits in one sizer at a time, so it leaves its old one first. This happens before
    // the index is applied: inserting A at 2 into A, B, C gives B, C, A.
    const auto take = [this](auto* member) {
        if (member == nullptr)
            return;
        if (member->container != nullptr)
            member->container->Remove(*member);
        member->container = this;
    };
    take(item.control);
    take(item.sizer);
    // A negative index becomes a huge size_t and so appends, as does one past the end.
    items.insert(items.begin() + std::min(size_t(index), items.size()), item);
    AdoptControls();
}

void Sizer::Remove(const Object& object)
{
    const int32 index = IndexOf(object);
    if (index < 0)
        return;
    // The reference dies with the erasure, so `container` is cleared first. A found item has a
    // control or a sizer, so one of the pointers is valid.
    const Item& item = items[index];
    (item.control != nullptr ? item.control->container : item.sizer->container) = nullptr;
    items.erase(items.begin() + index);
}

void Sizer::AdoptControls()
{
    Control* parent = ParentControl();
    // Without a parent control nothing is adopted yet; the controls wait for a later call.
    if (parent == nullptr)
        return;
    for (const Item& item : std::vector(items)) // a handler may change the items
        if (item.control != nullptr)
            item.control->SetParent(parent);
        else if (item.sizer != nullptr)
            item.sizer->AdoptControls();
}

Pair Sizer::PreferredSize() const
{
    // Index 0 is the width and 1 the height, so `vertical` itself selects the axis along which
    // sizes add up.
    const int along = vertical, across = !vertical;
    Pair total{};
    // The gap starts at 0 and is set after a counted item, so hidden controls bring no spacing. In
    // a column, 50 x 20 and 80 x 30 with spacing 4 and margin 8 give 96 x 70.
    for (int32 gap = 0; const Item& item : items) {
        if (item.control != nullptr && item.control->IsHidden())
            continue;
        Pair size{};
        size[along] = item.space;
        if (item.control != nullptr)
            size = item.control->PreferredSize();
        else if (item.sizer != nullptr)
            size = item.sizer->PreferredSize();
        total[along] += gap + size[along];
        total[across] = std::max(total[across], size[across]);
        gap = spacing;
    }
    return {total[0] + 2 * margin, total[1] + 2 * margin};
}

void Controls::BindSizers(Host& host)
{
    auto& api = host.api.Sizer;
    const auto find = [&host](Handle h) -> Sizer& { return host.Find<Sizer>(h); };

    api.CreateSizer = CreateValue<Sizer, bool>;
    api.GetSizerOrientation = [=](Handle h) { return find(h).vertical; };
    api.GetSizerCount = [=](Handle h) { return int32(find(h).items.size()); };
    api.GetSizerParentControl = [=](Handle h) {
        const Control* parent = find(h).ParentControl();
        return parent != nullptr ? parent->address : nullptr;
    };
    api.GetSizerDisplayPixelRatio = [=, this](Handle h, double* ratio) {
        // Only looks up the handle; the ratio is shared by all sizers.
        find(h);
        *ratio = pixelRatio;
        return true;
    };
    STANDIN_PROPERTY(api, SizerMargin, Sizer::margin);
    STANDIN_PROPERTY(api, SizerSpacing, Sizer::spacing);

    api.InsertSizer = [=](Handle h, int32 index, Handle item, int32 stretch) {
        find(h).Insert(index, {.sizer = &find(item), .stretch = stretch});
    };
    api.InsertSizerControl = [=, &host](Handle h, int32 index, Handle item, int32 stretch, int32) {
        find(h).Insert(index, {.control = &host.Find<Control>(item), .stretch = stretch});
    };
    api.InsertSizerStretch = [=](Handle h, int32 index, int32 stretch) { find(h).Insert(index, {.stretch = stretch}); };
    api.InsertSizerSpacing = [=](Handle h, int32 index, int32 size) { find(h).Insert(index, {.space = size}); };

    // Looking the item up as an Object lets one function serve both sizers and controls.
    const auto indexOf = [=, &host](Handle h, Handle item) { return find(h).IndexOf(host.Find<Object>(item)); };
    api.GetSizerIndex = indexOf;
    api.GetSizerControlIndex = indexOf;
    const auto remove = [=, &host](Handle h, Handle item) { find(h).Remove(host.Find<Object>(item)); };
    api.RemoveSizer = remove;
    api.RemoveSizerControl = remove;
}

} // namespace standin
