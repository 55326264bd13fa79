#pragma once

#include "linear/Vector.h"

#include <algorithm>

namespace ovl {

/// An RGB working space: how the nonlinear samples of an image relate to linear light and to the CIE spaces.
///
/// Building one is expensive; copies share one immutable block, so copying is cheap and any number of threads may
/// convert at once. R, G and B are always nonlinear, as stored in images. Every other component is normalised so that
/// the RGB cube lies within [0, 1]: X and Z relative to white, L* divided by 100, a*, b* and c* by the ranges that the
/// space finds over its cube, hues as fractions of a turn. No conversion throws.
class RGBColorSystem {
public:
    /// The parameters and all that is derived from them.
    struct Data : ReferenceCounted {
        float gamma;
        float inverseGamma = 0;
        bool isSRGB;   ///< The sRGB curve takes the place of the power law.
        bool isLinear; ///< There is no transfer function.
        GenericVector<float> x, y, Y;
        /// Row-major 3 x 3 matrices, for linear RGB and XYZ that is not normalised. Conversions read them through
        /// constant blocks, so that no access detaches.
        DVector rgbToXYZ, xyzToRGB;
        double whiteX = 0, whiteZ = 0;
        double abOffset = 0, abRange = 0, cRange = 0;

        Data(float gamma, bool isSRGB, const GenericVector<float>& x, const GenericVector<float>& y,
             const GenericVector<float>& Y);

        /// A block of its own, with a count of 1, that shares the five vectors of `source`.
        Data(const Data& source);
        Data& operator=(const Data&) = delete;

        /// Whether these are the primaries of some working space.
        static bool ValidateParameters(const GenericVector<float>& x, const GenericVector<float>& y,
                                       const GenericVector<float>& Y);

        /// The transfer function and its inverse. Under a power law a negative component counts as 0.
        double Linearize(double component) const;
        double Encode(double linear) const;

        /// These four limit their results to [0, 1].
        void RGBToCIEXYZ(double& X, double& Y, double& Z, double R, double G, double B) const;
        void CIEXYZToRGB(double& R, double& G, double& B, double X, double Y, double Z) const;
        double CIEY(double R, double G, double B) const;
        double CIEYOfLinear(double R, double G, double B) const
        {
            return std::clamp(rgbToXYZ[3] * R + rgbToXYZ[4] * G + rgbToXYZ[5] * B, 0.0, 1.0);
        }

    private:
        void Initialize();
        void FindChromaRanges();
    };

    /// The primaries of sRGB, in the order red, green, blue.
    static constexpr float sRGB_x[3] = {0.648431f, 0.321152f, 0.155886f};
    static constexpr float sRGB_y[3] = {0.330856f, 0.597871f, 0.066044f};
    static constexpr float sRGB_Y[3] = {0.222491f, 0.716888f, 0.060621f};

    /// Those primaries with the sRGB curve and a nominal gamma of 2.2.
    static const RGBColorSystem& sRGB();

    /// `x` and `y` are the chromaticities and `Y` the luminance coefficients, on any scale, of red, green and blue.
    /// Throws `Error` if they make no colour space or `gamma` is not positive.
    RGBColorSystem(float gamma, bool isSRGB, const GenericVector<float>& x, const GenericVector<float>& y,
                   const GenericVector<float>& Y);

    // Declared so that moving copies too: an object always has a block.
    RGBColorSystem(const RGBColorSystem&) = default;
    RGBColorSystem& operator=(const RGBColorSystem&) = default;
    void Assign(const RGBColorSystem& other) { *this = other; }

    const Data& Parameters() const { return *m_data; }
    float Gamma() const { return m_data->gamma; }
    bool IsSRGB() const { return m_data->isSRGB; }
    bool IsLinear() const { return m_data->isLinear; }
    const GenericVector<float>& ChromaticityXCoordinates() const { return m_data->x; }
    const GenericVector<float>& ChromaticityYCoordinates() const { return m_data->y; }
    /// Scaled to a sum of 1.
    const GenericVector<float>& LuminanceCoefficients() const { return m_data->Y; }

    /// Single components of a colour. X, Y and Z are limited to [0, 1], and the other CIE components follow from them.
    double CIEX(double R, double G, double B) const;
    double CIEY(double R, double G, double B) const;
    double CIEZ(double R, double G, double B) const;
    double CIEL(double R, double G, double B) const;
    double CIEa(double R, double G, double B) const;
    double CIEb(double R, double G, double B) const;
    double CIEc(double R, double G, double B) const;
    double CIEh(double R, double G, double B) const;

    /// These are the same in every working space. A grey has hue and saturation 0; the intensity is the mid-range.
    double Hue(double R, double G, double B) const;
    double HSVSaturation(double R, double G, double B) const;
    double HSISaturation(double R, double G, double B) const;
    double Value(double R, double G, double B) const { return std::max({R, G, B}); }
    double Intensity(double R, double G, double B) const { return (Value(R, G, B) + std::min({R, G, B})) * 0.5; }

    void RGBToCIEab(double& a, double& b, double R, double G, double B) const;
    /// The results are not limited.
    void CIELabToCIEXYZ(double& X, double& Y, double& Z, double L, double a, double b) const;
    /// A colour outside the cube is clipped to it.
    void CIELabToRGB(double& R, double& G, double& B, double L, double a, double b) const;

    /// A hue that is not finite is red like 0. In HSV any other hue outside [0, 1), 1 included, gives the grey
    /// (V, V, V).
    static void HSVToRGB(double& R, double& G, double& B, double H, double S, double V);
    static void HSIToRGB(double& R, double& G, double& B, double H, double S, double I);

private:
    SharedHandle<const Data> m_data;
};

} // namespace ovl
