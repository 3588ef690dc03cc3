// Every picture of the game by its path, as SVG markup. Pictures may draw one another.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "job.h"
#include "markup.h"
#include "raster.h"

namespace bake {

struct Picture {
  Place place;
  std::string markup;             // Its origin is the pivot.
  std::optional<Box> frame = {};  // Without one, the picture is cropped to what it draws.
  double density = 2;
  std::array<double, 4> border = {};
};

// An element with `twins="A B"` is drawn once for each twin, with `$twin` and `$other` in the
// markup standing for the one and the other: `each` takes the twin's name and the markup. Without
// twins, it takes an empty name and the markup as it is.
void ForEachTwin(const Element& element, const std::string& markup,
                 const std::function<void(const std::string&, const std::string&)>& each);

// The parts that a sheet borrows from the files named in its `data-uses`.
std::string BorrowedDefs(const Element& sheet, const Plan& plan);

class Gallery {
 public:
  // Adds the plan's remaining SVG files and sheets.
  void ReadDrawings(Plan& plan);
  void Add(const std::string& path, Picture picture);

  // Adds a job for each picture. The gallery must outlive the jobs.
  void PlanPictures(Plan& plan) const;

  // The markup with each <image> replaced by the picture that it names.
  std::string Expand(std::string_view markup, const Place& place) const;
  // Covers the picture and all that it draws.
  uint64_t Fingerprint(const Picture& picture, int depth = 0) const;

 private:
  const Picture& Find(const std::string& path, const Place& asker) const;
  void Bake(const Picture& picture, const fs::path& file) const;

  std::map<std::string, Picture> pictures_;
};

}  // namespace bake
