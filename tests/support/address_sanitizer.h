#pragma once
// KURVENJAGD_ASAN is 1 in a build with the address sanitizer, which brings an allocator of
// its own: tests of how memory is allocated do not apply there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KURVENJAGD_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KURVENJAGD_ASAN 1
#endif
