#pragma once

namespace ovl {

template <typename Loop>
[[gnu::target("avx2"), gnu::flatten]] void CallWithAVX2(const Loop& loop)
{
    loop();
}

/// Calls `loop`, compiled for AVX2 where the processor has it. That does not include fused multiplication, so the
/// results are the same bit for bit.
template <typename Loop>
void Vectorized(const Loop& loop)
{
    if (__builtin_cpu_supports("avx2"))
        CallWithAVX2(loop);
    else
        loop();
}

} // namespace ovl
