#pragma once
// SHA-256 of a byte string, as 64 lower-case hex digits (what sha256sum prints), for the
// committed checksums of whole-game outputs.
#include <string>
#include <string_view>

namespace test_support {

std::string sha256_hex(std::string_view bytes);

}  // namespace test_support
