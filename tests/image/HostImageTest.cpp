#include "host/APIError.h"
#include "support/HostTest.h"
#include "support/Images.h"

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using HostImageTest = HostTest;

// Returns the message of the failed adoption, or an empty string when the image could be built on
// the handle.
template <typename P>
String AdoptionError(void* handle)
{
    try {
        GenericImage<P> image(handle);
    } catch (const APIError& error) {
        // The qualified call takes the message from the base class, whatever APIError itself would
        // return.
        return error.Error::Message();
    }
    return {};
}

TEST_F(HostImageTest, AnImageWorksOnTheHostsPixelsAndLeavesThemThere)
{
    standin::SharedImage& shared = NewHostImage<UInt16PixelTraits>(4, 2, 3);
    shared.workingSpace.gamma = 1.8f;
    {
        UInt16Image image(&shared);
        EXPECT_EQ(ShapeOf(image), ShapeOf(shared));
        image.Fill(65535).SetRGBWorkingSpace(SpaceWithGamma(1));
        // The working space of a host image stays with the host, so setting another one has no
        // effect here.
        EXPECT_EQ(image.RGBWorkingSpace().Gamma(), 1.8f);

        UInt16Image copy = image;
        EXPECT_FALSE(copy.IsShared());
        EXPECT_EQ(copy.Fill(0).RGBWorkingSpace().Gamma(), 1.8f);
    }
    // The image has been destroyed by now, yet its fill is still there, and the copy's fill with 0
    // never reached the host. Sample gives 65535 as 1.
    EXPECT_EQ(shared.Sample(3, 1, 2), 1);
}

TEST_F(HostImageTest, OnlyTheHostsOwnFormatIsAdopted)
{
    void* handle = &NewHostImage<UInt32PixelTraits>(1, 1);
    EXPECT_EQ(AdoptionError<UInt32PixelTraits>(handle), "");
    EXPECT_EQ(AdoptionError<UInt32PixelTraits>(nullptr), "SharedPixelData: Null shared image handle");
    EXPECT_EQ(AdoptionError<FloatPixelTraits>(handle), "SharedPixelData: Incompatible shared image format");
    EXPECT_EQ(AdoptionError<UInt8PixelTraits>(handle), "SharedPixelData: Incompatible shared image format");
    EXPECT_EQ(AdoptionError<ComplexPixelTraits>(handle),
              "SharedPixelData: Shared complex images are not supported by this version of OVL");

    auto& api = host.api.SharedImage;
    // These are calls that adopting an image depends on; when one is refused, the constructor has
    // to throw and not leave a half-attached image.
    for (standin::FunctionBase* function : std::initializer_list<standin::FunctionBase*>{
             &api.GetImageFormat, &api.AttachToImage, &api.GetImagePixelData, &api.GetImageGeometry,
             &api.GetImageColorSpace, &api.GetImageRGBWS}) {
        function->Refuse();
        EXPECT_THROW(UInt32Image{handle}, APIFunctionError) << function->Name();
    }
}

TEST_F(HostImageTest, AssignmentWritesThroughUnlessTheHostImageIsItsOwnSource)
{
    standin::SharedImage& shared = NewHostImage(1, 1);
    shared.workingSpace.gamma = 1.8f;
    Image image(&shared);
    image = NumberedImage(4, 3, 3);
    ASSERT_EQ(ShapeOf(shared), (Shape{4, 3, 3, ColorSpace::RGB}));
    void** table = shared.channels;
    // The host's table of channel pointers stays the same although the crop replaces the pixels
    // behind it. The old pixel (3, 2) moves to (4, 2).
    image.CropBy(1, 0, 0, 0);
    EXPECT_EQ(shared.channels, table);
    EXPECT_EQ(shared.Sample(4, 2, 2), 223);

    // A region of the host image goes into private pixels, also for another image on the same host image.
    Image other(&shared);
    other.Assign(image, {1, 1, 3, 2}, 2, 2);
    // Writing this region through would overwrite the image it is read from, so the image leaves
    // the host's pixels. With both images detached, the host has no references left.
    image.Assign(image, {2, 1, 5, 3});
    EXPECT_EQ(ShapeOf(shared), (Shape{5, 3, 3, ColorSpace::RGB}));
    EXPECT_EQ(shared.channels, table);
    EXPECT_EQ(shared.Sample(4, 2, 2), 223);
    EXPECT_EQ(shared.references, 0);

    EXPECT_EQ(ShapeOf(image), (Shape{3, 2, 3, ColorSpace::RGB}));
    EXPECT_EQ(image.Pixel(2, 1, 2), 223);
    EXPECT_EQ(image.RGBWorkingSpace().Gamma(), 1.8f);
    EXPECT_EQ(ShapeOf(other), (Shape{2, 1, 1, ColorSpace::Gray}));
    // The crop moved everything one column to the right, so x = 2 in the host image holds what was
    // x = 1, hence 211.
    EXPECT_EQ(other.Pixel(1, 0), 211);
}

// Each change meets a refusal of each call that it makes. The fixture's audit finds blocks left over or freed twice.
TEST_F(HostImageTest, ARefusalAtAnyPointLeavesTheImageAndTheHostInStep)
{
    // Starting from 12 pixels in three channels, the first change needs new blocks of another
    // size. The next three keep the area, and with it leave, add or drop channels.
    const std::function<void(Image&)> changes[] = {
        [](Image& image) { image.AllocateData(5, 5, 2); },
        [](Image& image) { image.AllocateData(3, 4, 3); },
        [](Image& image) { image.AllocateData(3, 4, 5); },
        [](Image& image) { image.AllocateData(3, 4, 1); },
        [](Image& image) { image.FreeData(); },
        [](Image& image) { image.CropBy(1, 1, 1, 1); },
        [](Image& image) {
            image.Assign(NumberedImage(4, 3, 3), {2, 2});
        },
        [](Image& image) { image.TakeChannels().Free(); },
        [](Image& image) { image.ImportData(image.NewChannels(2, 2, 1), 2, 2, ColorSpace::Gray); },
    };
    auto& api = host.api;
    standin::FunctionBase* const functions[] = {&api.Global.Allocate, &api.SharedImage.SetImagePixelData,
                                                &api.SharedImage.SetImageGeometry, &api.SharedImage.SetImageColorSpace};
    for (const auto& change : changes)
        for (standin::FunctionBase* function : functions)
            for (int n = 1, refused = true; refused; ++n) {
                SCOPED_TRACE(testing::Message() << &change - changes << ' ' << function->Name() << ' ' << n);
                standin::SharedImage& shared = NewHostImage(4, 3, 3);
                Image image(&shared);
                Number(image);
                // Calls counts from the start of the test, so the refused call is turned into an
                // absolute number.
                const long refusedCall = function->Calls() + n;
                function->Refuse(n);
                try {
                    change(image);
                    refused = false;
                    // Success must mean that the refused call was never made; otherwise a refusal
                    // has been swallowed.
                    EXPECT_LT(function->Calls(), refusedCall);
                } catch (const std::bad_alloc&) {
                    // Running out of memory must leave the old samples in place, however many
                    // blocks had been allocated before.
                    EXPECT_EQ(Samples(image, 2), Samples(NumberedImage(4, 3, 3), 2));
                } catch (const APIFunctionError&) {
                    // A refusal of the very first call also has to leave the pixels alone. Later
                    // ones may come after pixels were replaced, and then only the agreement
                    // checked below is required.
                    EXPECT_TRUE(n > 1 || image.Pixel(3, 2, 2) == 223);
                }
                // Ends the refusal before the checks and the destructor use the API again.
                function->Refuse(0);
                ASSERT_EQ(ShapeOf(image), ShapeOf(shared));
                for (int c = 0; c < image.NumberOfChannels(); ++c)
                    EXPECT_EQ(image.PixelData(c), shared.channels[c]);
            }
}

TEST_F(HostImageTest, AnAbortedCropChangesNothing)
{
    struct AbortAtTheEnd : StatusCallback {
        int Initialized(const StatusMonitor&) const override { return 0; }
        int Updated(const StatusMonitor&) const override { return 0; }
        // A nonzero result aborts. It comes only on completion, when the cropped pixels are all
        // computed, so they have to be thrown away and not handed to the host.
        int Completed(const StatusMonitor&) const override { return 1; }
        void InfoUpdated(const StatusMonitor&) const override {}
    } callback;
    standin::SharedImage& shared = NewHostImage(4, 3, 3);
    Image image(&shared);
    Number(image).Status().SetCallback(&callback);
    EXPECT_THROW(image.CropBy(1, 1, 1, 1), ProcessAborted);
    EXPECT_EQ(ShapeOf(image), (Shape{4, 3, 3, ColorSpace::RGB}));
    EXPECT_EQ(shared.Sample(3, 2, 2), 223);
}

TEST_F(HostImageTest, ARefusedFreeIsReportedAndEmptiesTheImage)
{
    standin::SharedImage& shared = NewHostImage(4, 3, 3);
    Image image(&shared);
    void* first = shared.channels[0];
    host.api.Global.Deallocate.Refuse();
    // The crop fails while giving back the old pixels. Neither the image nor the host may then go
    // on pointing at channels that are partly freed.
    EXPECT_THROW(image.CropBy(1, 1, 1, 1), APIFunctionError);
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(shared.channels, nullptr);
    // The block whose release was refused is still allocated, so the test frees it itself.
    EXPECT_TRUE(host.Get<standin::Heap>().Free(first));
}

TEST_F(HostImageTest, ACreatedImageGoesWithItsLastUser)
{
    auto owner = std::make_unique<SharedPixelData>(3, 2, 1, 8, false, ColorSpace::Gray);
    EXPECT_TRUE(owner->IsOwner());
    EXPECT_FALSE(owner->IsAliased());
    {
        UInt8Image image(owner->Handle());
        EXPECT_FALSE(image.Allocator().IsOwner());
        EXPECT_TRUE(owner->IsAliased());
        owner.reset();
        // The owner is gone, but the image keeps the host image alive and can even give it a new
        // size.
        EXPECT_EQ(image.AllocateData(5, 5).Fill(3).Pixel(4, 4), 3);
    }
    EXPECT_EQ(host.Get<standin::Heap>().NumberOfBlocks(), 0);
}

TEST_F(HostImageTest, ADestructorIgnoresARefusedDetach)
{
    standin::SharedImage& shared = NewHostImage(1, 1);
    host.api.SharedImage.DetachFromImage.Refuse();
    // The temporary is attached and destroyed in one statement. An exception leaving the
    // destructor would end the program.
    Image{&shared};
    // Reads the reference that the refused detach left behind and clears it in the same step.
    EXPECT_EQ(shared.references.exchange(0), 1);
}

TEST_F(HostImageTest, TheHostNoticesMisuseOfItsMemory)
{
    const PixelHeap heap{true};
    void* block = heap.Allocate(8);
    // The audit runs while the block is still allocated, which gives the first fault; freeing the
    // block twice gives the second.
    host.Audit();
    heap.Deallocate(block);
    EXPECT_THROW(heap.Deallocate(block), APIFunctionError);
    EXPECT_THAT(host.TakeFaults(), ElementsAre(HasSubstr("1 block(s)"), HasSubstr("already free")));
}

} // namespace
} // namespace ovl
