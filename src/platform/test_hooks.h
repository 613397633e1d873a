#pragma once
// Ways for tests to make the platform fail where a real machine rarely does. Only tests
// include this header.
#include <cstddef>

namespace platform {
class Platform;
}

namespace platform::test_hooks {

// The next replace_file fails after writing this many bytes (-1: never).
void fail_next_write_after(long bytes);

// Pictures alive may take at most this many bytes on `platform` from now on.
void set_picture_budget(Platform& platform, std::size_t bytes);

}  // namespace platform::test_hooks
