// Data: a YAML document as a tree that remembers where each value was written.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/strings.h"

namespace tupsanor {

// A fault in the content; its text is one line that begins with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Data {
 public:
  enum class Kind { Null, Scalar, List, Map };

  // `file` names the text in errors; `firstLine` is where in that file it begins.
  static Data Parse(const std::string& text, const std::string& file, int firstLine = 1);
  static Data Scalar(std::string text);

  Kind kind = Kind::Null;
  std::string key;          // under which it stands in its map
  std::string text;         // of a scalar
  std::vector<Data> items;  // of a list or a map, in the order written

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  const Data* Find(std::string_view name) const;
  Data KeyAsValue() const;

  // Each of these fails when the value is of another kind. Null counts as empty.
  const std::vector<Data>& AsList() const;
  const std::vector<Data>& AsMap() const;
  const std::string& AsText() const;
  float AsFloat() const;
  int AsInt() const;
  bool AsBool() const;

  // Lays `over` on top: maps merge key by key, and all else is replaced.
  void Merge(const Data& over);

  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;
  // Fails with "unknown <what> 'name'" and the closest of the known names as a suggestion.
  [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                const Names& known) const;

 private:
  friend class DataReader;
  const std::string* file_ = nullptr;
  int line_ = 0;
};

}  // namespace tupsanor
