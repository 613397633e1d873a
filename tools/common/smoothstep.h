#pragma once
// The smooth ease from 0 at edge0 to 1 at edge1 (3t² - 2t³), flat outside them.
#include <algorithm>
#include <concepts>
#include <type_traits>

namespace tools {

// Computed in the type of x, which the edges take on.
template <std::floating_point T>
T smoothstep(std::type_identity_t<T> edge0, std::type_identity_t<T> edge1, T x) {
  const T t = std::clamp((x - edge0) / (edge1 - edge0), T(0), T(1));
  return t * t * (3 - 2 * t);
}

}  // namespace tools
