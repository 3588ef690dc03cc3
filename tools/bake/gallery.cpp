/*
 * Holds pictures as markup in a map by path and bakes each into a PNG. ReadDrawings fills the map
 * from files through Add, which other code may call too; PlanPictures then makes one job for each
 * entry. All pictures must be added before anything is fingerprinted or expanded, because both
 * follow image references through the map. The jobs keep references to the entries, which a
 * std::map leaves in place when others are added.
 */
#include "gallery.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "markup.h"

namespace bake {
namespace {

// The depth at which Fingerprint takes nested pictures for a circle: a picture at depth 12 still
// passes, one at 13 faults.
constexpr int kDeepestNesting = 12;

// A picture looks the same wherever it is drawn, whatever the style of the group around it.
const Attributes kPlainStyle = {{"fill", "#000"},
                                {"stroke", "none"},
                                {"stroke-width", "1"},
                                {"stroke-linecap", "butt"},
                                {"stroke-linejoin", "miter"}};

template <size_t N>
std::optional<std::array<double, N>> Numbers(const Element& element, const std::string& attribute) {
  std::string text = element.Get(attribute);
  if (text.empty()) return std::nullopt;
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::array<double, N> numbers{};
  for (double& number : numbers) in >> number;
  // Too few numbers or a word fail the stream, and anything left over is read into rest. For four
  // numbers, both "1 2 3" and "1 2 3 4 5" fault.
  if (std::string rest; !in || in >> rest) {
    throw Fault(element.place, fmt::format("{} takes {} number(s)", attribute, N));
  }
  return numbers;
}

double Number(const Element& element, const std::string& attribute, double otherwise) {
  return Numbers<1>(element, attribute).value_or(std::array{otherwise})[0];
}

Picture FramedPicture(const Element& svg, std::string markup, double density) {
  const auto box = Numbers<4>(svg, "viewBox");
  if (!box) throw Fault(svg.place, "the <svg> has no viewBox");
  return {.place = svg.place,
          .markup = std::move(markup),
          .frame = Box{(*box)[0], (*box)[1], (*box)[2], (*box)[3]},
          .density = Number(svg, "data-density", density),
          .border = Numbers<4>(svg, "data-border").value_or(std::array<double, 4>{})};
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains the sought text is
  // not replaced again.
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

void ReadSheet(const Element& sheet, const std::string& folder, const Plan& plan,
               Gallery& gallery) {
  std::string shared = BorrowedDefs(sheet, plan);
  for (const Element& child : sheet.children) {
    // Gathered in a pass of its own, so that a drawing can use definitions that stand below it in
    // the sheet.
    if (child.name == "defs" || child.name == "style") shared += child.outer;
  }
  for (const Element& entry : sheet.children) {
    if (entry.name != "svg") continue;
    if (entry.Get("id").empty()) throw Fault(entry.place, "the <svg> has no id");
    const std::string markup =
        Group(sheet.attributes, shared + Group(entry.attributes, entry.inner));
    ForEachTwin(entry, markup, [&](const std::string& twin, const std::string& drawn) {
      // The entry's own density wins over the sheet's, and 2 serves when neither is given.
      gallery.Add(folder + "/" + entry.Get("id") + twin,
                  FramedPicture(entry, drawn, Number(sheet, "data-density", 2)));
    });
  }
}

// The <image> elements of `markup`, in order.
std::vector<Element> Images(std::string_view markup, const Place& place) {
  std::vector<Element> images;
  for (size_t at = markup.find('<'); at != markup.npos; at = markup.find('<', at + 1)) {
    const std::string_view rest = markup.substr(at);
    if (rest.starts_with("<!--")) {
      at = markup.find("-->", at);
    } else if (rest.starts_with("<image")) {
      // Only the tag itself is parsed, as a document of its own, so an image has to be
      // self-closing. The element's views point into the markup, which lets Expand cut it out by
      // position.
      images.push_back(ParseXml(rest.substr(0, rest.find('>') + 1), place));
    }
  }
  return images;
}

// A missing attribute reads as an empty string, so joining the two gives whichever one the image
// has.
std::string Target(const Element& image) { return image.Get("href") + image.Get("xlink:href"); }

// The transform that centres `markup` in `room`, as large as will fit.
std::string FitTransform(std::string_view markup, const std::array<double, 4>& room) {
  // Transforms apply from right to left. A drawing of 50 by 20 at the origin, in a room of 100 by
  // 100, is moved by -25 -10, scaled by min(2, 5) = 2 and moved to 50 50, so it fills the width
  // and is centred in height.
  const Box box = RenderCropped(markup, 1).box;
  const auto [x, y, width, height] = room;
  return fmt::format("translate({} {}) scale({}) translate({} {})", x + width / 2, y + height / 2,
                     std::min(width / box.width, height / box.height), -box.x - box.width / 2,
                     -box.y - box.height / 2);
}

}  // namespace

void ForEachTwin(const Element& element, const std::string& markup,
                 const std::function<void(const std::string&, const std::string&)>& each) {
  std::string twin, other;
  std::istringstream(element.Get("twins")) >> twin >> other;
  if (twin.empty()) return each("", markup);
  // The swap after the first pass gives the second twin its turn, with the first as its other.
  for (int i = 0; i < 2; ++i, std::swap(twin, other)) {
    each(twin, Replaced(Replaced(markup, "$twin", twin), "$other", other));
  }
}

std::string BorrowedDefs(const Element& sheet, const Plan& plan) {
  std::string defs;
  std::istringstream files(sheet.Get("data-uses"));
  for (std::string file; files >> file;) {
    const std::string text = plan.Read(file);
    defs += fmt::format("<defs>{}</defs>", ParseXml(text, {file}).inner);
  }
  return defs;
}

void Gallery::ReadDrawings(Plan& plan) {
  // Definition files are taken as well but add no picture; the sheets that borrow them read them
  // by name.
  for (const std::string& file : plan.Take("", ".svg")) {
    plan.Try({file}, [&] {
      const std::string text = plan.Read(file);
      const Element root = ParseXml(text, {file});
      if (file.ends_with(".sheet.svg")) {
        // Cuts at the first dot of the file name, so a/b.sheet.svg gives a/b. Without a slash,
        // npos + 1 wraps to 0 and the search starts at the beginning.
        ReadSheet(root, file.substr(0, file.find('.', file.rfind('/') + 1)), plan, *this);
      } else if (!file.ends_with(".defs.svg")) {
        Add(fs::path(file).replace_extension().generic_string(),
            FramedPicture(root, Group(root.attributes, root.inner), 2));
      }
    });
  }
}

void Gallery::Add(const std::string& path, Picture picture) {
  if (const auto first = pictures_.find(path); first != pictures_.end()) {
    const Place& other = first->second.place;
    throw Fault(picture.place,
                fmt::format("{} is also drawn at {}:{}", path, other.file, other.line));
  }
  pictures_.emplace(path, std::move(picture));
}

void Gallery::PlanPictures(Plan& plan) const {
  for (const auto& entry : pictures_) {
    const Picture& picture = entry.second;
    // A picture with a broken reference is recorded as a fault and gets no job, while the others
    // are still planned.
    plan.Try(picture.place, [&] {
      plan.Add({picture.place, entry.first + ".png", Fingerprint(picture),
                [this, &picture](const fs::path& file) { Bake(picture, file); }});
    });
  }
}

// Recurses without a limit of its own. Planners call Fingerprint first, which faults on a circle
// of pictures, so no job for one gets here.
std::string Gallery::Expand(std::string_view markup, const Place& place) const {
  std::string expanded;
  const char* done = markup.begin();
  for (const Element& image : Images(markup, place)) {
    const Picture& picture = Find(Target(image), place);
    // The image's offset keeps ids apart when a picture is drawn twice in the same markup.
    // Prefixes stack up with nesting, as in i40-i12-name.
    std::string drawing = PrefixIds(Expand(picture.markup, picture.place),
                                    fmt::format("i{}-", image.outer.begin() - markup.begin()));
    if (const auto& frame = picture.frame) {
      // The same origin and size inside and out leave the coordinates as they are; the nested
      // element is there to clip the drawing to its frame.
      drawing = fmt::format(
          R"(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">{4}</svg>)",
          frame->x, frame->y, frame->width, frame->height, drawing);
    }
    const auto room = Numbers<4>(image, "data-fit");
    Attributes placement = kPlainStyle;
    placement["transform"] =
        room ? FitTransform(drawing, *room)
             : fmt::format("translate({} {})", Number(image, "x", 0), Number(image, "y", 0));
    expanded.append(done, image.outer.begin());
    // The image's own attributes, such as a transform, go on the outer group and so act on the
    // drawing after it has been placed.
    expanded += Group(image.attributes, Group(placement, drawing));
    done = image.outer.end();
  }
  return expanded.append(done, markup.end());
}

const Picture& Gallery::Find(const std::string& path, const Place& asker) const {
  const auto found = pictures_.find(path);
  if (found == pictures_.end()) throw Fault(asker, "there is no picture " + path);
  return found->second;
}

uint64_t Gallery::Fingerprint(const Picture& picture, int depth) const {
  if (depth > kDeepestNesting) throw Fault(picture.place, "the picture draws itself");
  const Box frame = picture.frame.value_or(Box{});
  std::string settings = fmt::format("{} {} {} {} {} {}", frame.x, frame.y, frame.width,
                                     frame.height, picture.density, fmt::join(picture.border, " "));
  for (const Element& image : Images(picture.markup, picture.place)) {
    // Taking in the fingerprints of nested pictures makes a change deep down reach each picture
    // that draws it.
    settings += fmt::format(" {}", Fingerprint(Find(Target(image), picture.place), depth + 1));
  }
  return Hash(picture.markup, Hash(settings));
}

void Gallery::Bake(const Picture& picture, const fs::path& file) const {
  const std::string markup = Expand(picture.markup, picture.place);
  Bitmap bitmap = picture.frame ? Render(markup, *picture.frame, picture.density)
                                : RenderCropped(markup, picture.density);
  Bleed(bitmap);
  // The PNG carries density, pivot and border as text. The pivot is measured from the top left
  // corner: a box starting at -16 gives 16. Subtracting from 0 instead of negating keeps a zero
  // from being printed as -0.
  WriteFile(file,
            EncodePng(bitmap, fmt::format("{:g} {:g} {:g} {:g}", picture.density, 0 - bitmap.box.x,
                                          0 - bitmap.box.y, fmt::join(picture.border, " "))));
}

}  // namespace bake
