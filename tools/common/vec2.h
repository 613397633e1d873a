#pragma once
// Plane geometry in picture pixels (x right, y down). The art tool draws in float and
// the track generator lays out its circuits in double; each keeps its own precision, so
// the pictures and tracks they make stay the same.
#include <cmath>
#include <concepts>
#include <type_traits>

namespace tools {

template <std::floating_point T>
struct Vec2 {
  T x = 0;
  T y = 0;
};

template <typename T>
Vec2<T> operator+(Vec2<T> a, Vec2<T> b) {
  return {a.x + b.x, a.y + b.y};
}
template <typename T>
Vec2<T> operator-(Vec2<T> a, Vec2<T> b) {
  return {a.x - b.x, a.y - b.y};
}
template <typename T>
Vec2<T> operator*(Vec2<T> a, std::type_identity_t<T> k) {
  return {a.x * k, a.y * k};
}
template <typename T>
T dot(Vec2<T> a, Vec2<T> b) {
  return a.x * b.x + a.y * b.y;
}
template <typename T>
T cross(Vec2<T> a, Vec2<T> b) {
  return a.x * b.y - a.y * b.x;
}
template <typename T>
T length(Vec2<T> a) {
  return std::sqrt(dot(a, a));
}
template <typename T>
Vec2<T> normalized(Vec2<T> a) {
  return a * (T(1) / length(a));
}
// A quarter turn towards positive angles; for a bend turning that way it points at the
// bend's centre.
template <typename T>
Vec2<T> perp(Vec2<T> a) {
  return {-a.y, a.x};
}

}  // namespace tools
