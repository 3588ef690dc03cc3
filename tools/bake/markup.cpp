/*
 * Parses XML into elements that remember their exact source text, and edits markup as plain text.
 * Expat reports where each tag lies, and the tree builder turns those positions into views, so
 * markup can be copied out unchanged. The other functions wrap markup in groups, list the ids it
 * refers to and rename ids. They search for fixed openers and do not parse.
 */
#include "markup.h"

#include <memory>
#include <set>

#include <expat.h>
#include <fmt/format.h>

namespace bake {
namespace {

// The href openers also match the end of xlink:href, so that form needs none of its own.
constexpr std::string_view kReferenceOpeners[] = {"url(#", "href=\"#", "href='#"};
// The leading space keeps attributes that merely end in id, such as data-id, from matching.
constexpr std::string_view kIdOpeners[] = {" id=\"", " id='"};

struct TreeBuilder {
  XML_Parser parser;
  std::string_view text;
  Place start;
  std::vector<Element> open;  // The document, then each element that has not ended yet.

  Place Here() const {
    return {start.file, start.line + static_cast<int>(XML_GetCurrentLineNumber(parser)) - 1};
  }

  std::string_view Tag() const {
    return text.substr(XML_GetCurrentByteIndex(parser), XML_GetCurrentByteCount(parser));
  }

  static void Begin(void* data, const char* name, const char** attributes) {
    auto& self = *static_cast<TreeBuilder*>(data);
    Element& element = self.open.emplace_back();
    element.name = name;
    element.place = self.Here();
    element.outer = self.Tag();
    for (; *attributes; attributes += 2) element.attributes[attributes[0]] = attributes[1];
  }

  static void End(void* data, const char*) {
    auto& self = *static_cast<TreeBuilder*>(data);
    Element element = std::move(self.open.back());
    self.open.pop_back();
    // Until now outer covers just the opening tag. For a self-closing element that is all of it,
    // and inner stays empty; otherwise both are stretched to the closing tag.
    if (!element.outer.ends_with("/>")) {
      const std::string_view closing = self.Tag();
      element.inner = {element.outer.end(), closing.begin()};
      element.outer = {element.outer.begin(), closing.end()};
    }
    // The document entry at the bottom of the stack gives even the root a parent to go into.
    self.open.back().children.push_back(std::move(element));
  }
};

void InsertAfterEach(std::string& text, std::string_view opener, std::string_view addition) {
  // The search resumes at the inserted text, so the addition must not contain the opener, or the
  // loop would never end.
  for (size_t at = text.find(opener); at != text.npos; at = text.find(opener, at)) {
    at += opener.size();
    text.insert(at, addition);
  }
}

}  // namespace

std::string Element::Get(const std::string& attribute) const {
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? "" : found->second;
}

// The result views the given text, which the caller must keep alive for as long as it uses inner
// or outer.
Element ParseXml(std::string_view text, const Place& start) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate("UTF-8"), XML_ParserFree);
  TreeBuilder builder{parser.get(), text, start, std::vector<Element>(1)};
  XML_SetUserData(parser.get(), &builder);
  XML_SetElementHandler(parser.get(), TreeBuilder::Begin, TreeBuilder::End);
  if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
    throw Fault(builder.Here(), XML_ErrorString(XML_GetErrorCode(parser.get())));
  }
  // A text that parses without error has exactly one root, so there is a child to take.
  return std::move(builder.open.front().children.front());
}

std::string EscapeXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '&' || c == '<' || c == '"') {
      // Parsing has decoded the attribute values, so they need escaping again when written out: an
      // ampersand becomes &#38;.
      escaped += fmt::format("&#{};", static_cast<int>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Group(const Attributes& attributes, std::string_view inner) {
  static const std::set<std::string> kFraming = {"id",     "x",       "y",    "width",
                                                 "height", "viewBox", "href", "xlink:href"};
  std::string tag = "<g";
  for (const auto& [name, value] : attributes) {
    // These attributes name, place or link the original element, or speak to the baker, and are
    // not meant for a group.
    if (kFraming.contains(name) || name.starts_with("xmlns") || name.starts_with("data-")) continue;
    tag += fmt::format(R"( {}="{}")", name, EscapeXml(value));
  }
  return fmt::format("{}>{}</g>", tag, inner);
}

std::vector<std::string> ReferencedIds(std::string_view markup) {
  std::vector<std::string> ids;
  for (const std::string_view opener : kReferenceOpeners) {
    for (size_t at = markup.find(opener); at != markup.npos; at = markup.find(opener, at)) {
      at += opener.size();
      // An id ends at the first bracket or quote. Ids come grouped by opener, and one that is used
      // twice is listed twice.
      ids.emplace_back(markup.substr(at, markup.find_first_of(")\"'", at) - at));
    }
  }
  return ids;
}

std::string PrefixIds(std::string markup, std::string_view prefix) {
  // References and ids get the same prefix, so links within the markup still hold, while links to
  // ids outside of it no longer match.
  for (const std::string_view opener : kReferenceOpeners) InsertAfterEach(markup, opener, prefix);
  for (const std::string_view opener : kIdOpeners) InsertAfterEach(markup, opener, prefix);
  return markup;
}

}  // namespace bake
