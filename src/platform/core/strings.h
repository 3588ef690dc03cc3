// Everyday helpers for texts and lists.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tupsanor {

using Names = std::vector<std::string>;

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
// Keeps empty pieces; an empty text gives one.
Names Split(std::string_view text, std::string_view separator);
std::string Join(const Names& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
// The whole text as a number, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

// The position of the first equal element, or -1.
template <class T, class V>
int IndexOf(const std::vector<T>& list, const V& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T, class V>
bool Contains(const std::vector<T>& list, const V& value) {
  return IndexOf(list, value) >= 0;
}

// Removes the first equal element and tells whether there was one.
template <class T, class V>
bool RemoveFirst(std::vector<T>& list, const V& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

// For walking a list that the loop's body may change: `for (auto unit : Snapshot(units))`.
template <class List>
List Snapshot(const List& list) {
  return list;
}

}  // namespace tupsanor
