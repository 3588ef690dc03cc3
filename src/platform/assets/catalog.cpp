/*
 * Scans YAML files for the names they define, and parses the text behind a name when Get first
 * asks for it. Index cuts a file into passages and enters each name with its place; Get stores the
 * parsed tree in the passage, so later calls return the same data. Where several files define a
 * name, the first one indexed keeps it.
 */
#include "platform/assets/catalog.h"

#include "platform/core/log.h"
#include "platform/system/files.h"

namespace tupsanor {
namespace {

bool IsBlankOrComment(std::string_view line) {
  line = Trim(line);
  return line.empty() || line.starts_with('#');
}

// The key of a line that begins a definition; empty for any other line.
std::string_view TopLevelKey(std::string_view line) {
  // Indented lines, comments, list items and closing brackets belong to the definition above them.
  // A blank line gets past this test, but trims to an empty key.
  if (line.empty() || Contains(" \t#-]}", line.substr(0, 1))) return {};
  std::string_view key = Trim(line.substr(0, line.find(':')));
  if (key.size() > 2 && (key.front() == '"' || key.front() == '\'')) {
    key = key.substr(1, key.size() - 2);
  }
  return key;
}

}  // namespace

std::unique_ptr<Catalog> Catalog::Load(const std::string& folder) {
  auto catalog = std::make_unique<Catalog>();
  for (const std::string& path : Content::List(folder, ".yaml")) {
    try {
      catalog->Index(path + ".yaml", ReadTextFile(Content::File(path, ".yaml")));
    } catch (const std::system_error& error) {
      // A file that cannot be read is left out, and the rest are still indexed.
      LogError("{}", error.what());
    }
  }
  return catalog;
}

const Catalog& Catalog::Templates() { return *LoadResource<Catalog>("templates"); }
const Catalog& Catalog::Clips() { return *LoadResource<Catalog>("clips"); }

void Catalog::Index(const std::string& file, std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\uFEFF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // An alias may refer to an anchor in another definition, so such a file stays one passage. A "
  // &" in ordinary text has the same effect and costs only parsing time.
  const bool hasAnchors = Contains(text, " &") || Contains(text, "[&");
  auto passage = std::make_shared<Passage>();
  bool named = false;
  for (int number = 1; !text.empty(); ++number) {
    // The line keeps its newline, so passages hold the text unchanged. In "a: 1\nb: 2" the first
    // line has 5 characters; the last has no newline, and the bound size - 1 makes it the
    // remaining 4.
    const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
    text.remove_prefix(line.size());
    if (const std::string_view name = TopLevelKey(line); !name.empty()) {
      named = true;
      // The passage remembers its first line, so that errors found in parsing it give line numbers
      // of the file.
      if (!hasAnchors) passage = std::make_shared<Passage>(Passage{.line = number});
      const auto [at, fresh] =
          entries_.try_emplace(std::string(name), Entry{file, number, passage});
      if (!fresh) {
        LogError("{}:{}: '{}' is already defined at {}:{}; rename one of them", file, number, name,
                 at->second.file, at->second.line);
      }
    } else if (!named && !IsBlankOrComment(line)) {
      return LogError("{}:{}: expected a name at the start of the line", file, number);
    }
    passage->text += line;
  }
}

Names Catalog::AllNames() const {
  Names names;
  for (const auto& entry : entries_) names.push_back(entry.first);
  return names;
}

const Data& Catalog::Get(std::string_view name) const {
  const Entry& entry = entries_.find(name)->second;
  Passage& passage = *entry.passage;
  if (!passage.parsed) passage.parsed = Data::Parse(passage.text, entry.file, passage.line);
  const Data* definition = passage.parsed->Find(name);
  // The scan also takes a line without a colon for a name, which the parser then reads as a plain
  // value; that ends up here.
  if (!definition) passage.parsed->Fail("expected 'name:' and its definition");
  return *definition;
}

const Data& Catalog::Base(const Data& reference, const Names& chain, std::string_view what) const {
  const std::string& name = reference.AsText();
  if (!Has(name)) reference.FailUnknown(what, name, AllNames());
  // With the chain A, B and a reference to A, the message shows "A > B > A".
  if (Contains(chain, name)) {
    reference.Fail(fmt::format("'{}' extends itself ({} > {}); remove one link", name,
                               Join(chain, " > "), name));
  }
  return Get(name);
}

}  // namespace tupsanor
