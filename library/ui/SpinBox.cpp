/*
 * Passes the work of a spin box to the host's function table, with the control's handle as the
 * first argument. The value, the limits and the texts stay with the host, so a getter asks anew at
 * each call and no copy here can go stale. The normalized pair is built on top of that: it reads
 * the limits first and then maps between them and the span from 0 to 1. Events come back through
 * static routines that forward to the registered handlers.
 */
#include "ui/SpinBox.h"

#include "foundation/Math.h"
#include "host/API.h"
#include "ui/EventTable.h"
#include "ui/TextAlign.h"

namespace ovl {
namespace {

// Each routine is specialized on the member that registers its handler, which tells the two events
// of one control apart.
struct SpinBoxEventDispatcher {
    static constexpr abi::EventRoutine<int32> ValueUpdated = ForwardEvent<&SpinBox::OnValueUpdated>;
    static constexpr abi::PairRoutine RangeUpdated = ForwardEvent<&SpinBox::OnRangeUpdated>;
};

} // namespace

// The base starts with a null handle, and the body then has the host make the control.
SpinBox::SpinBox(Control& parent) : Control(nullptr) { OVL_CREATE_CONTROL(SpinBox, CreateSpinBox, parent); }

// The differences may exceed the range of int, and are exact as doubles. What the host leaves of the range is 0.

double SpinBox::NormalizedValue() const
{
    int low = 0, high = 0;
    GetRange(low, high);
    // Equal limits would make this 0 / 0, a NaN. With limits -10 and 30, a value of 0 gives 10 /
    // 40 = 0.25.
    return low == high ? 0 : (double(Value()) - low) / (double(high) - low);
}

void SpinBox::SetNormalizedValue(double fraction)
{
    int low = 0, high = 0;
    GetRange(low, high);
    // Clamping keeps the sum between the limits, so that the cast to int stays in range. Rounding
    // comes before the cast, which would only cut off the fraction: with limits -10 and 30, 0.26
    // gives -10 + Round(10.4) = 0.
    SetValue(int(low + Round(Clamp(fraction, 0.0, 1.0) * (double(high) - low))));
}

int SpinBox::Value() const { return API->SpinBox.GetSpinBoxValue(Handle()); }
void SpinBox::SetValue(int value) { API->SpinBox.SetSpinBoxValue(Handle(), value); }
void SpinBox::GetRange(int& low, int& high) const { API->SpinBox.GetSpinBoxRange(Handle(), &low, &high); }
void SpinBox::SetRange(int minValue, int maxValue) { API->SpinBox.SetSpinBoxRange(Handle(), minValue, maxValue); }
int SpinBox::StepSize() const { return API->SpinBox.GetSpinBoxStepSize(Handle()); }
void SpinBox::SetStepSize(int step) { API->SpinBox.SetSpinBoxStepSize(Handle(), step); }

bool SpinBox::IsWrappingEnabled() const { return API->SpinBox.GetSpinBoxWrappingEnabled(Handle()); }
void SpinBox::EnableWrapping(bool on) { API->SpinBox.SetSpinBoxWrappingEnabled(Handle(), on); }
bool SpinBox::IsEditable() const { return API->SpinBox.GetSpinBoxEditable(Handle()); }
void SpinBox::SetEditable(bool on) { API->SpinBox.SetSpinBoxEditable(Handle(), on); }
String SpinBox::Prefix() const { return OVL_HOST_TEXT(String, SpinBox, GetSpinBoxPrefix, Handle()); }
// The host gets a pointer without a length, so a text ends for it at the first NUL. The same holds
// for the suffix and the minimum text.
void SpinBox::SetPrefix(const String& text) { API->SpinBox.SetSpinBoxPrefix(Handle(), text.c_str()); }
String SpinBox::Suffix() const { return OVL_HOST_TEXT(String, SpinBox, GetSpinBoxSuffix, Handle()); }
void SpinBox::SetSuffix(const String& text) { API->SpinBox.SetSpinBoxSuffix(Handle(), text.c_str()); }
bool SpinBox::IsRightAligned() const { return API->SpinBox.GetSpinBoxAlignment(Handle()) == TextAlign::Right; }

void SpinBox::SetRightAlignment(bool right)
{
    API->SpinBox.SetSpinBoxAlignment(Handle(), right ? TextAlign::Right : TextAlign::Left);
}

String SpinBox::MinimumValueText() const
{
    return OVL_HOST_TEXT(String, SpinBox, GetSpinBoxMinimumValueText, Handle());
}

void SpinBox::SetMinimumValueText(const String& text)
{
    API->SpinBox.SetSpinBoxMinimumValueText(Handle(), text.c_str());
}

OVL_DEFINE_EVENT(SpinBox, ValueUpdated, ValueHandler, SetSpinBoxValueUpdatedEventRoutine)
OVL_DEFINE_EVENT(SpinBox, RangeUpdated, RangeHandler, SetSpinBoxRangeUpdatedEventRoutine)

} // namespace ovl
