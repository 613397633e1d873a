#pragma once
// Ways for tests to make the platform fail where a real machine rarely does. Only tests
// include this header.
#include <cstddef>

namespace platform::test_hooks {

// The next replace_file of a data.txt (a track's best time) fails after writing this
// many bytes (-1: never); the pictures and traces written around it are left alone.
void fail_next_write_after(long bytes);

// Pictures alive may take at most this many bytes on each platform from now on;
// Platform::kPictureBudget is the usual budget.
void set_picture_budget(std::size_t bytes);

}  // namespace platform::test_hooks
