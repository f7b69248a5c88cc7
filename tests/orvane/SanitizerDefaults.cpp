// The screens' drawn test renders full-size frames, for which llvmpipe compiles its shaders
// with Mesa's LLVM. LLVM frees with free() some blocks that it took with new, and
// AddressSanitizer would report that mismatch, in a library that is not ours, as our fault.
// This is a default only: ASAN_OPTIONS may still turn the check back on.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __asan_default_options();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }  // NOLINT
#endif
#endif
