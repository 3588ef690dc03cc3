/*
 * Reads the shared parts from the kit folder and draws them in a palette's colours. Each part is
 * kept unpainted, both bare and wrapped in its file's style. Draw gathers the definitions that a
 * part refers to, directly or through others, paints everything at once and renames the ids. Paint
 * swaps placeholders for colours and looks up names that stand for other names.
 */
#include "kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "markup.h"

namespace bake {
namespace {

// A tone multiplies each channel, then mixes in white. Shadows lean towards violet.
struct Tone {
  std::array<double, 3> factor;
  double white;
};

const std::map<std::string, Tone, std::less<>> kTones = {{"dark", {{0.56, 0.50, 0.60}, 0}},
                                                         {"shade", {{0.83, 0.77, 0.83}, 0}},
                                                         {"light", {{1, 1, 1}, 0.38}},
                                                         {"pale", {{1, 1, 1}, 0.66}}};

std::string ApplyTone(std::string colour, const Tone& tone, const Place& asker) {
  if (colour.size() == 4)
    colour = fmt::format("{0}{1}{1}{2}{2}{3}{3}", colour[0], colour[1], colour[2], colour[3]);
  if (colour.size() != 7 || colour.find_first_not_of("0123456789abcdefABCDEF", 1) != colour.npos) {
    throw Fault(asker, "only a #rrggbb colour has tones, not " + colour);
  }
  std::string toned = "#";
  for (int c = 0; c < 3; ++c) {
    // The shade tone turns #804020 into #6a311b: 128 * 0.83 = 106, 64 * 0.77 = 49 and 32 * 0.83 =
    // 27, rounded. The light tone lifts 128 by 0.38 of the way to 255, to 176.
    const double value = std::stoi(colour.substr(1 + 2 * c, 2), nullptr, 16) * tone.factor[c];
    toned += fmt::format("{:02x}", std::lround(std::lerp(value, 255.0, tone.white)));
  }
  return toned;
}

std::string_view LeadingWord(std::string_view text) {
  return {text.begin(),
          std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; })};
}

}  // namespace

std::string Paint(std::string_view text, const Palette& palette, const Place& asker) {
  std::string painted;
  for (size_t at = text.find('$'); at != text.npos; at = text.find('$')) {
    painted += text.substr(0, at);
    const std::string name(LeadingWord(text.substr(at + 1)));
    // The text shrinks from the front, so a colour that has been put in is never searched for
    // placeholders again.
    text.remove_prefix(at + 1 + name.size());
    if (!palette.contains(name)) throw Fault(asker, "the palette has no colour $" + name);

    std::string colour = palette.at(name);
    if (colour.starts_with('$')) {
      Palette others = palette;
      others.erase(name);  // So that a circle of names ends in a fault.
      colour = Paint(colour, others, asker);
    }
    // A dot right after a name is always read as the start of a tone, so a placeholder can't be
    // followed by a plain full stop.
    if (text.starts_with('.')) {
      const std::string_view word = LeadingWord(text.substr(1));
      const auto tone = kTones.find(word);
      if (tone == kTones.end()) throw Fault(asker, fmt::format("there is no tone .{}", word));
      colour = ApplyTone(colour, tone->second, asker);
      text.remove_prefix(1 + word.size());
    }
    painted += colour;
  }
  return painted.append(text);
}

Kit::Kit(Plan& plan) {
  for (const std::string& file : plan.Take("kit/", ".svg")) {
    plan.Try({file}, [&] { Read(file, plan.Read(file)); });
  }
}

void Kit::Read(const std::string& file, const std::string& text) {
  const Element root = ParseXml(text, {file});
  const auto add = [&](const Element& element) {
    const std::string id = element.Get("id");
    if (id.empty()) throw Fault(element.place, fmt::format("the <{}> has no id", element.name));
    // An id that is already taken leaves the first part untouched, and its place goes into the
    // fault. Parts own copies of their markup, as the file's text is gone after reading.
    const auto [first, fresh] = parts_.try_emplace(id, element.place, std::string(element.outer),
                                                   Group(root.attributes, element.outer));
    if (fresh) return;
    const Place& other = first->second.place;
    throw Fault(element.place, fmt::format("{} is also at {}:{}", id, other.file, other.line));
  };
  for (const Element& child : root.children) {
    if (child.name == "defs") {
      // Each child of a defs element is a part in its own right, just like the elements beside it.
      std::ranges::for_each(child.children, add);
    } else {
      add(child);
    }
  }
}

std::string Kit::Draw(const std::string& id, const Palette& palette, const Place& asker) const {
  const Part& part = Find(id, asker);
  std::string definitions;
  std::set<std::string> seen = {id};
  // Works through the references with a list of parts still to search. Each id enters the seen set
  // once, so shared definitions are added once and parts that refer to each other come to an end.
  for (std::vector<const Part*> pending = {&part}; !pending.empty();) {
    const Part& user = *pending.back();
    pending.pop_back();
    for (const std::string& used : ReferencedIds(Paint(user.definition, palette, asker))) {
      // An id defined inside the part itself comes along with it and need not be a part of the
      // kit.
      const bool its_own = user.definition.find(fmt::format(R"( id="{}")", used)) != used.npos;
      if (its_own || !seen.insert(used).second) continue;
      // A missing part is blamed on the part that refers to it, not on the asker.
      pending.push_back(&Find(used, user.place));
      definitions += pending.back()->definition;
    }
  }
  const std::string markup =
      Paint(fmt::format("<defs>{}</defs>{}", definitions, part.drawing), palette, asker);
  // Two uses of a part may differ in colour, so each colouring gets ids of its own.
  return PrefixIds(markup, fmt::format("k{:x}-", Hash(markup)));
}

const Kit::Part& Kit::Find(const std::string& id, const Place& asker) const {
  const auto found = parts_.find(id);
  if (found == parts_.end()) throw Fault(asker, "the kit has no part " + id);
  return found->second;
}

}  // namespace bake
