#pragma once

#include "ui/Control.h"

namespace ovl {

/// A field for a whole number within a range. Values and limits reach the host unchecked.
class SpinBox : public Control {
public:
    explicit SpinBox(Control& parent = Null());

    int Value() const;
    void SetValue(int value);
    /// 0 at the minimum and 1 at the maximum; 0 when they are equal.
    double NormalizedValue() const;
    /// `fraction` is limited to [0, 1], NaN counting as 0.
    void SetNormalizedValue(double fraction);
    /// The host writes both; what it leaves unwritten keeps the caller's value.
    void GetRange(int& minValue, int& maxValue) const;
    void SetRange(int minValue, int maxValue);
    int StepSize() const;
    void SetStepSize(int step);

    bool IsWrappingEnabled() const;
    void EnableWrapping(bool on = true);
    bool IsEditable() const;
    void SetEditable(bool on = true);
    String Prefix() const;
    void SetPrefix(const String& text);
    String Suffix() const;
    void SetSuffix(const String& text);
    String MinimumValueText() const; ///< Shown in place of the minimum.
    void SetMinimumValueText(const String& text);
    bool IsRightAligned() const;
    void SetRightAlignment(bool right = true);

    using ValueHandler = EventHandler<SpinBox&, int>;
    using RangeHandler = EventHandler<SpinBox&, int, int>;

    void OnValueUpdated(ValueHandler handler, Control& receiver);
    void OnRangeUpdated(RangeHandler handler, Control& receiver);
};

} // namespace ovl
