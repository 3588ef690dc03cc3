/*
 * Converts field values between Data and plain types, and finds objects by path for fields that
 * refer to them. Loaders report bad input through Data's own checks and Fail, which throw with the
 * place in the file. FindNear returns null for a path that leads nowhere, while ResolvePath throws
 * and suggests a similar name.
 */
#include "platform/assets/codec.h"

#include <charconv>

namespace tupsanor {
namespace {

void GatherNames(const Object& object, Names& names) {
  for (const Object* child : object.RawChildren()) {
    names.push_back(child->name);
    GatherNames(*child, names);
  }
}

// Walks the steps from index `first` on. The first step that leads nowhere makes the result null,
// as does a null start.
Object* Follow(Object* from, const Names& steps, std::size_t first) {
  for (std::size_t i = first; from && i < steps.size(); ++i) {
    if (steps[i] == "..") {
      from = from->RawParent();
    } else if (steps[i] != ".") {
      from = from->Child(steps[i]);
    }
  }
  return from;
}

Color ReadHexColor(const Data& data) {
  const std::string& text = data.AsText();
  const char* end = text.data() + text.size();
  unsigned bits = 0;
  // from_chars stops at the first character that is no hex digit, so a pointer short of the end
  // shows a bad one. Eight digits at most fit in 32 bits.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    data.Fail("expected a colour, such as \"#ffcc00\" in quotes or [1, 0.8, 0, 1]");
  }
  if (text.size() == 7) return Color::Rgb(bits);
  // "#ffcc0080" gives the colour ffcc00 and the alpha 128 / 255, about 0.5.
  return Color::Rgb(bits >> 8).WithAlpha(static_cast<float>(bits & 255) / 255);
}

}  // namespace

Object* FindNear(Object* owner, std::string_view path) {
  const Names steps = Split(path, "/");
  if (steps[0] == "." || steps[0] == "..") return Follow(owner, steps, 0);
  // For "Title/Icon" each scope looks for a descendant Title and then its child Icon; if either is
  // missing, the search widens to the parent. The nearest match therefore wins over one further
  // up.
  for (Object* scope = owner; scope; scope = scope->RawParent()) {
    if (Object* found = Follow(scope->Descendant(steps[0]), steps, 1)) return found;
    // The search above covers only what lies below a scope, so the root's own name needs this
    // test.
    if (!scope->RawParent() && scope->name == steps[0]) return Follow(scope, steps, 1);
  }
  return nullptr;
}

Object& ResolvePath(Object* owner, const Data& path) {
  if (Object* found = FindNear(owner, path.AsText())) return *found;
  Names known;
  while (owner && owner->RawParent()) owner = owner->RawParent();
  // `owner` is now the root, so the suggestion can come from anywhere below it. Without an owner
  // the list stays empty and nothing is suggested.
  if (owner) GatherNames(*owner, known);
  path.FailUnknown("object", path.text, known);
}

// The position in the list becomes the enum's value, so the names must stand in the order of the
// enumerators.
int ReadEnum(const Data& data, std::string_view names) {
  const Names known = Split(names, " ");
  const int index = IndexOf(known, data.AsText());
  if (index < 0) data.FailUnknown("value", data.text, known);
  return index;
}

// Called many times a frame, so it walks the names rather than splitting them into a new list.
std::string NameOfEnum(int value, std::string_view names) {
  // For 1 in "Left Right", the first pass drops "Left " and the second returns "Right". A negative
  // value, or one past the last name, comes back as a number.
  for (int index = 0; value >= 0; ++index) {
    const std::size_t end = names.find(' ');
    if (index == value) return std::string(names.substr(0, end));
    if (end == std::string_view::npos) break;
    names.remove_prefix(end + 1);
  }
  return std::to_string(value);
}

void Coding<bool>::Load(bool& value, const Data& data, Object*) { value = data.AsBool(); }
std::string Coding<bool>::Show(const bool& value) { return value ? "true" : "false"; }

void Coding<int>::Load(int& value, const Data& data, Object*) { value = data.AsInt(); }
std::string Coding<int>::Show(const int& value) { return std::to_string(value); }

void Coding<float>::Load(float& value, const Data& data, Object*) { value = data.AsFloat(); }
std::string Coding<float>::Show(const float& value) { return fmt::format("{}", value); }

void Coding<std::string>::Load(std::string& value, const Data& data, Object*) {
  value = data.AsText();
}
std::string Coding<std::string>::Show(const std::string& value) { return value; }

void Coding<Vec2>::Load(Vec2& value, const Data& data, Object*) {
  if (data.IsScalar()) {
    value.x = value.y = data.AsFloat();
    return;
  }
  // Null passes AsList as an empty list, so it is refused here.
  if (data.AsList().size() != 2) data.Fail("expected [x, y]");
  value = {data.items[0].AsFloat(), data.items[1].AsFloat()};
}
std::string Coding<Vec2>::Show(const Vec2& value) {
  return fmt::format("[{}, {}]", value.x, value.y);
}

void Coding<Color>::Load(Color& value, const Data& data, Object*) {
  if (!data.IsList()) {
    value = ReadHexColor(data);
    return;
  }
  const std::vector<Data>& parts = data.items;
  if (parts.size() != 3 && parts.size() != 4) data.Fail("expected [r, g, b] or [r, g, b, a]");
  value = {parts[0].AsFloat(), parts[1].AsFloat(), parts[2].AsFloat(),
           parts.size() == 4 ? parts[3].AsFloat() : 1};
}
std::string Coding<Color>::Show(const Color& value) {
  return fmt::format("[{}, {}, {}, {}]", value.r, value.g, value.b, value.a);
}

}  // namespace tupsanor
