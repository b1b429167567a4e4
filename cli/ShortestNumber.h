// The shortest text of a double that reads back as the same double, in the notation
// std::to_chars(first, last, v) chooses: the shorter of the fixed and the scientific one, fixed
// when they are equally long, and a fixed integer written with all its exact digits.
#pragma once

namespace kordel {

/// The room writeShortest needs at `first`: its longest text ("-2.2250738585072014e-308") is 24
/// characters, and it writes digits in pieces of a fixed size, a few bytes past the text's end.
inline constexpr int kShortestRoom = 40;

/// Writes the text of `v` at `first` (kShortestRoom characters of room) and returns its end.
/// The same characters as std::to_chars(first, last, v) for every double, found faster (the
/// digits by fmt's shortest algorithm).
char* writeShortest(char* first, double v);

}  // namespace kordel
