/*
 * Tests a variant that can hold an image of any supported sample type, chosen at run time from a
 * float flag, a complex flag and a bit count. Visitors get the held image with its static type.
 * Copies of a variant refer to the same image, and the last of them deletes it if it is owned.
 */
#include "image/ImageVariant.h"
#include "support/HostTest.h"
#include "support/Images.h"

namespace ovl {
namespace {

using ImageVariantTest = HostTest;

TEST_F(ImageVariantTest, ADescriptorNamesOneTypeOrNone)
{
    // The type void marks a combination for which no image exists. For complex samples the float
    // flag makes no difference, as the fourth case shows.
    const std::tuple<bool, bool, int, const std::type_info&> cases[] = {
        {true, false, 32, typeid(Image)},        {true, false, 64, typeid(DImage)},
        {true, true, 32, typeid(ComplexImage)},  {false, true, 64, typeid(DComplexImage)},
        {false, false, 8, typeid(UInt8Image)},   {false, false, 16, typeid(UInt16Image)},
        {false, false, 32, typeid(UInt32Image)}, {true, false, 16, typeid(void)},
        {false, false, 64, typeid(void)},        {true, true, 8, typeid(void)},
    };
    ImageVariant variant;
    for (const auto& [isFloat, isComplex, bits, type] : cases) {
        const bool exists = type != typeid(void);
        variant.CreateImage(isFloat, isComplex, bits);
        EXPECT_EQ(variant.OwnsImage(), exists);
        EXPECT_EQ(variant.BitsPerSample(), exists ? bits : 0);
        EXPECT_EQ(variant.IsFloatSample(), exists && isFloat && !isComplex);
        const auto check = [&]<typename Held>(Held& image) {
            // Checks the static type the visitor was called with, and after it the type of the
            // object itself.
            EXPECT_EQ(typeid(Held), type);
            EXPECT_EQ(typeid(image), type);
        };
        // The result tells whether the visitor was called; without that check, a visit that never
        // happened would pass.
        EXPECT_EQ(Visit(variant, check), exists);
        EXPECT_EQ(VisitReal(variant, check), exists && !isComplex);
    }
}

TEST_F(ImageVariantTest, OnlyAnEmptyVariantTakesTheTypeOfACopy)
{
    DComplexImage source(2, 1);
    source.Fill(dcomplex(0.12, 0.16)).SelectRectangle({1, 1});
    ImageVariant complex, bytes;
    // An empty variant becomes DComplexImage like its source, and receives only the one selected
    // pixel.
    complex.CopyImage(ImageVariant(&source));
    ASSERT_TRUE(complex.IsComplexSample());
    EXPECT_THAT(Samples(complex.As<DComplexPixelTraits>()), testing::ElementsAre(dcomplex(0.12, 0.16)));

    // This variant already has a type and keeps it, so the sample is converted: the magnitude 0.2
    // becomes 51.
    bytes.CreateUIntImage(8).CopyImage(complex);
    EXPECT_THAT(Samples(bytes.As<UInt8PixelTraits>()), testing::ElementsAre(51));
    ASSERT_TRUE(bytes.CopyImage(ImageVariant()));
    EXPECT_TRUE(bytes->IsEmpty());
}

TEST_F(ImageVariantTest, OwnershipIsSetByTheNextImageAndNotByFree)
{
    ImageVariant variant;
    variant.CreateUIntImage(16).Free();
    EXPECT_FALSE(variant);
    EXPECT_EQ(variant.BitsPerSample(), 0);
    EXPECT_TRUE(variant.OwnsImage());
    // There is no 12-bit image, so nothing is created, and this clears the ownership that Free had
    // left set.
    EXPECT_FALSE(variant.CreateUIntImage(12).OwnsImage());
}

TEST_F(ImageVariantTest, TheLastVariantDeletesAnOwnedImage)
{
    standin::SharedImage& shared = NewHostImage(2, 2);
    ImageVariant variant = ImageVariant::OfHostImage(&shared, true, 32), copy = variant;
    // Freeing one variant only drops its own hold on the image; the copy still has it.
    EXPECT_FALSE(variant.Free());
    ImageVariant& itself = copy;
    // The reference makes this a move onto itself, which must not lose the image.
    copy = std::move(itself);
    EXPECT_EQ(copy->Width(), 2);
    EXPECT_EQ(shared.references, 1);
    copy = ImageVariant();
    EXPECT_EQ(shared.references, 0);
}

} // namespace
} // namespace ovl
