/*
 * Checks how the wrapper shares a host object by counted references, and how API errors describe a
 * refused call. The handle tests copy, move, clone and drop wrappers and then compare the count or
 * the handle, also when the host refuses to attach or detach. The error tests create errors under
 * different host codes and format them later, while the host answers, refuses or is gone.
 */
#include "host/UIObject.h"
#include "host/APIError.h"
#include "support/HostTest.h"

namespace ovl {
namespace {

class Handles : public HostTest {
protected:
    static void* NewHandle() { return standin::Host::Current().Create<standin::Object>("Pen").Lend(); }

    // A plain UIObject cannot clone its object. This one answers with a fresh handle.
    struct Clonable : UIObject {
        using UIObject::UIObject;
        void* CloneHandle() const override { return NewHandle(); }
    };
};

TEST_F(Handles, CopiesAttachAndMovesHandOn)
{
    UIObject first(NewHandle()), other(NewHandle());
    UIObject copy = first;
    EXPECT_EQ(copy, first);
    EXPECT_NE(other, first);
    EXPECT_EQ(first.RefCount(), 2u);

    // A move hands the reference over without a new one. After both moves the count of 2 comes
    // from first and other, whose former object was let go.
    UIObject moved = std::move(copy);
    other = std::move(moved);
    EXPECT_TRUE(copy.IsNull() && moved.IsNull());
    EXPECT_EQ(first.RefCount(), 2u);

    other = UIObject::Null();
    UIObject& same = first;
    // Assigning, moving or transferring an object to itself must neither drop the last reference
    // nor add one, so the count stays 1.
    first = same;
    first = std::move(same);
    first.TransferHandle(first.Handle());
    EXPECT_EQ(first.RefCount(), 1u);
}

TEST_F(Handles, OnlyTheFirstWrapperIsNoAlias)
{
    auto& object = host.Create<standin::Object>("Control");
    UIObject first(object.Lend()), second(object.Lend());
    EXPECT_FALSE(first.IsAlias());
    EXPECT_TRUE(second.IsAlias());

    // Being an alias is settled on attachment: second remains one even as the only holder.
    first.SetHandle(nullptr);
    EXPECT_TRUE(second.IsAlias());
    // Lent while second still holds it but wrapped after second has let go. The new wrapper is the
    // first again and so no alias.
    void* again = object.Lend();
    second.SetHandle(nullptr);
    EXPECT_FALSE(UIObject(again).IsAlias());
}

TEST_F(Handles, SetUniqueClonesOnceAndLetsGoOfWhatCannotBeCloned)
{
    UIObject alone(NewHandle());
    // The only reference is already unique, so nothing is cloned and the uncloneable wrapper keeps
    // its object.
    alone.SetUnique();
    EXPECT_EQ(alone.RefCount(), 1u);

    Clonable original(NewHandle()), copy = original;
    // Copying into a UIObject slices off the CloneHandle override. Of the three references, plain
    // gives up its own and becomes null, which leaves two.
    UIObject plain = original;
    plain.SetUnique();
    EXPECT_TRUE(plain.IsNull());
    EXPECT_EQ(original.RefCount(), 2u);

    copy.SetUnique();
    EXPECT_NE(copy, original);
    const void* clone = copy.Handle();
    // The clone has a single holder, so a second call keeps the same handle.
    copy.SetUnique();
    EXPECT_EQ(copy.Handle(), clone);
}

TEST_F(Handles, ARefusalLeavesTheWrapperNull)
{
    const UIObject source(NewHandle());
    UIObject target(NewHandle());
    host.api.UI.AttachToUIObject.Refuse();
    // The old object is given up before the new one is attached, so a refusal leaves nothing
    // behind.
    EXPECT_THROW(target = source, APIFunctionError);
    EXPECT_TRUE(target.IsNull());

    target = source;
    host.api.UI.DetachFromUIObject.Refuse();
    EXPECT_THROW(target.TransferHandle(NewHandle()), APIFunctionError);
    EXPECT_TRUE(target.IsNull());

    host.api.UI.DetachFromUIObject.Refuse();
    // The temporary's destructor meets the refusal. It has to swallow it, since an exception
    // leaving a destructor ends the program by default.
    EXPECT_NO_THROW(UIObject{source});

    // The two references that the host would not take back are still out. With none left, nothing is detached.
    EXPECT_EQ(host.Find<standin::Object>(source.Handle()).references.exchange(0), 3);
}

TEST_F(Handles, TextsAreReadInTwoCalls)
{
    UIObject object(NewHandle());
    EXPECT_EQ(object.ObjectType(), "Pen");
    EXPECT_EQ(object.ObjectId(), "");
    object.SetObjectId(u"π");
    EXPECT_EQ(object.ObjectId(), u"π");
    EXPECT_EQ(UIObject::Null().ObjectType(), "Null");

    // A refused call must raise, because an empty result could not be told from an id that was
    // never set.
    host.api.UI.GetUIObjectId.Refuse(2);
    EXPECT_THROW(object.ObjectId(), APIFunctionError);
    host.api.UI.GetUIObjectType.Refuse(1);
    EXPECT_THROW(object.ObjectType(), APIFunctionError);
}

using HostErrors = HostTest;

TEST_F(HostErrors, CarryTheCodeOfTheMomentAndTheHostsTextForIt)
{
    // The error reads the code while it is constructed. Three errors with codes 0, 1 and 5 can
    // thus exist side by side, whatever LastError answers later.
    const auto errorWith = [&](uint32 code) {
        host.api.Global.LastError = [code] { return code; };
        return APIFunctionError("F");
    };
    const APIError none = errorWith(0), known = errorWith(1), unknown = errorWith(5);
    const String message = "F(): Low-level API function error", noText = "\n<* No additional information *>";

    EXPECT_EQ(none.Caption(), "Orvalis API Error");
    EXPECT_EQ(none.FormatInfo(), message);
    EXPECT_EQ(known.FormatInfo(), message + "\nAPI error code = 1:\nThe host refused the call.");
    EXPECT_EQ(unknown.FormatInfo(), message + "\nAPI error code = 5" + noText);

    // The text, unlike the code, is fetched when the error is formatted, so a refusal now changes
    // the output of an error made earlier.
    host.api.Global.ErrorMessage.Refuse(2);
    EXPECT_EQ(known.FormatInfo(), message + "\nAPI error code = 1" + noText);
    Stop();
    EXPECT_EQ(known.FormatInfo(), message + "\nAPI error code = 1" + noText);
    // An error made after the stop has no code to show, although the replaced LastError would
    // answer 1.
    EXPECT_EQ(errorWith(1).FormatInfo(), message);
}

} // namespace
} // namespace ovl
