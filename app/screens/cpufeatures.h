#pragma once

namespace orvane::app::cpu {

// Whether the processor running us has these vector instructions: the kernels that use them
// are built for them alone and chosen when the program runs.
inline bool hasSsse3() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3");
#else
    return false;
#endif
}

inline bool hasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace orvane::app::cpu
