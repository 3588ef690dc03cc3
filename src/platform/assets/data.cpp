/*
 * Parses YAML into a tree of Data nodes, reads the nodes as typed values and reports errors with
 * their place. Parse feeds the parser's events to a DataReader, which keeps the unfinished lists
 * and maps on a stack and hands each finished value to the one that encloses it. The reading
 * methods check the kind of the node first and throw a ContentError through Fail when it does not
 * suit. Null counts as an empty list, map or text.
 */
#include "platform/assets/data.h"

#include <cmath>
#include <mutex>
#include <numeric>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace tupsanor {
namespace {

// Nodes hold a bare pointer to the name. It stays valid because a set does not move its elements
// as it grows, and nothing is erased from this one.
const std::string* InternFileName(const std::string& file) {
  static std::mutex mutex;
  static std::set<std::string> files;
  const std::scoped_lock lock(mutex);
  return &*files.insert(file).first;
}

// Counts the insertions, deletions and replacements that turn `a` into `b`, keeping one row of the
// table: row[j] is the distance from the letters of `a` read so far to the first j letters of `b`.
// "cat" and "cut" give 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    std::size_t diagonal = row[0]++;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const std::size_t best = std::min({row[j] + 1, row[j + 1] + 1, diagonal + (letter != b[j])});
      // The value being overwritten belongs to the previous letter's row, and the next column
      // needs it as its diagonal.
      diagonal = std::exchange(row[j + 1], best);
    }
  }
  return row.back();
}

}  // namespace

// Builds the tree straight from the parser's events.
class DataReader final : public YAML::EventHandler {
 public:
  DataReader(const std::string& file, int firstLine)
      : file_(InternFileName(file)), firstLine_(firstLine) {
    // Remains the result when the text holds no value. It is set in the body because At reads
    // file_ and firstLine_, which are declared after root and so initialised after it.
    root = At({}, Data::Kind::Null);
  }

  Data At(const YAML::Mark& mark, Data::Kind kind) const {
    Data data;
    data.kind = kind;
    data.file_ = file_;
    data.line_ = firstLine_ + std::max(mark.line, 0);
    return data;
  }

  Data root;

 private:
  // A list or map whose end has not been reached. In a map, `key` is set between reading a key and
  // reading its value.
  struct Open {
    Data data;
    YAML::anchor_t anchor;
    std::optional<Data> key;
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Put(At(mark, Data::Kind::Null), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // Put records an anchor once its value is complete, so an alias inside that value finds
    // nothing yet.
    if (!anchors_.contains(anchor))
      At(mark, Data::Kind::Null).Fail("an alias inside its own value");
    Put(anchors_.at(anchor), 0);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& value) override {
    Data data = At(mark, Data::Kind::Scalar);
    data.text = value;
    Put(std::move(data), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({At(mark, Data::Kind::List), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({At(mark, Data::Kind::Map), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  void Close() {
    // Taken off the stack before Put, which must find the enclosing list or map on top.
    Open closed = std::move(open_.back());
    open_.pop_back();
    Put(std::move(closed.data), closed.anchor);
  }

  void Put(Data value, YAML::anchor_t anchor) {
    // Stored before a key is attached, so that each alias can take the key of its own place.
    if (anchor) anchors_[anchor] = value;
    if (open_.empty()) {
      root = std::move(value);
      return;
    }
    Open& top = open_.back();
    if (top.data.IsMap()) {
      // In a map, keys and values arrive in turn. For {a: 1}, "a" waits in top.key, then 1 takes
      // it as its key and joins the items. A list or map as a key fails in AsText.
      if (!top.key) {
        if (top.data.Find(value.AsText())) value.Fail("'" + value.text + "' is given twice");
        top.key = std::move(value);
        return;
      }
      value.key = std::move(top.key->text);
      // Errors then point to the line of the key, even where the value starts further down.
      value.line_ = top.key->line_;
      top.key.reset();
    }
    top.data.items.push_back(std::move(value));
  }

  const std::string* file_;
  int firstLine_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Data> anchors_;
};

Data Data::Parse(const std::string& text, const std::string& file, int firstLine) {
  DataReader reader(file, firstLine);
  std::istringstream stream(text);
  try {
    // Reads a single document; anything after a further "---" is left unread.
    YAML::Parser(stream).HandleNextDocument(reader);
  } catch (const YAML::Exception& error) {
    reader.At(error.mark, Kind::Null).Fail(error.msg + "; check the brackets and the indentation");
  }
  return std::move(reader.root);
}

Data Data::Scalar(std::string text) {
  Data data;
  data.kind = Kind::Scalar;
  data.text = std::move(text);
  return data;
}

const Data* Data::Find(std::string_view name) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(items, name, &Data::key);
  return found == items.end() ? nullptr : &*found;
}

Data Data::KeyAsValue() const {
  // The key takes its place along, so a bad key is reported with file and line.
  Data data = Scalar(key);
  data.file_ = file_;
  data.line_ = line_;
  return data;
}

const std::vector<Data>& Data::AsList() const {
  if (!IsList() && !IsNull()) Fail("expected a list, such as [a, b]");
  return items;
}

const std::vector<Data>& Data::AsMap() const {
  if (!IsMap() && !IsNull()) Fail("expected a map, such as {key: value}");
  return items;
}

const std::string& Data::AsText() const {
  if (!IsScalar() && !IsNull()) Fail("expected a single value; quote it if it is a text");
  return text;
}

float Data::AsFloat() const {
  const auto value = ParseFloat(AsText());
  // Infinities and NaN are refused even where ParseFloat accepts them.
  if (!value || !std::isfinite(*value)) Fail("expected a number, such as 1.5, not '" + text + "'");
  return *value;
}

int Data::AsInt() const {
  const auto value = ParseInt(AsText());
  if (!value) Fail("expected a whole number, such as 3, not '" + text + "'");
  return *value;
}

bool Data::AsBool() const {
  // AsText comes first, so the kind is checked before `text` is read directly.
  if (AsText() != "true" && text != "false") Fail("expected true or false, not '" + text + "'");
  return text == "true";
}

// Lays `over` on top of this value. Maps merge key by key, while anything else, lists and null
// included, is replaced whole: {a: 1, b: 2} under {b: 3, c: 4} becomes {a: 1, b: 3, c: 4}.
void Data::Merge(const Data& over) {
  if (!IsMap() || !over.IsMap()) {
    *this = over;
    return;
  }
  file_ = over.file_;
  line_ = over.line_;
  for (const Data& item : over.items) {
    const auto own = std::ranges::find(items, item.key, &Data::key);
    if (own == items.end()) {
      items.push_back(item);
    } else {
      own->Merge(item);
    }
  }
}

// Values made by Scalar have no file.
std::string Data::Where() const { return file_ ? fmt::format("{}:{}", *file_, line_) : "(code)"; }

void Data::Fail(std::string_view message) const {
  throw ContentError(fmt::format("{}: {}", Where(), message));
}

void Data::FailUnknown(std::string_view what, std::string_view name, const Names& known) const {
  std::string message = fmt::format("unknown {} '{}'", what, name);
  const auto closest = std::ranges::min_element(
      known, {}, [name](const std::string& candidate) { return EditDistance(name, candidate); });
  // The closest name is offered however far off it is; with no known names there is none.
  if (closest != known.end()) message += fmt::format("; did you mean '{}'?", *closest);
  Fail(message);
}

}  // namespace tupsanor
