// Bakes the text sources of content/ into the files that the game loads. See docs/content.md.
#include <set>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "film.h"
#include "runner.h"
#include "sound.h"
#include "units.h"

namespace bake {
namespace {

struct Options {
  std::string source = "content";
  std::string out;
  std::string sheet;
  std::vector<std::string> only;
  double zoom = 1;
  unsigned threads = std::thread::hardware_concurrency();
};

// Takes whatever YAML is left, so it has to run after the planners that want such files for
// themselves. The text is read once and kept in the job, so the copy matches its fingerprint.
void PlanCopies(Plan& plan) {
  for (const std::string& source : plan.Take("", ".yaml")) {
    const std::string text = plan.Read(source);
    plan.Add(
        {{source}, source, Hash(text), [text](const fs::path& file) { WriteFile(file, text); }});
  }
}

void WriteSheet(const Options& options, std::vector<Recipe> recipes, const Gallery& gallery) {
  if (!options.only.empty()) {
    std::erase_if(recipes, [&](const Recipe& recipe) {
      return std::ranges::none_of(options.only, [&](const std::string& word) {
        // A recipe stays if at least one word occurs in its file or name, upper and lower case
        // being distinct.
        return (recipe.place.file + ' ' + recipe.name).find(word) != word.npos;
      });
    });
  }
  WriteFile(options.sheet, DrawContactSheet(recipes, gallery, options.zoom));
}

int Bake(const Options& options) {
  Plan plan(options.source);
  // The jobs hold references to this gallery, so they have to run before this function returns.
  Gallery gallery;
  const std::vector<Recipe> recipes = ReadRecipes(plan);
  PlanUnits(recipes, plan, gallery);
  // The order matters from here: the gallery must be full before pictures and films are planned,
  // as both look up the pictures they draw, and the copies come last to get only the leftovers.
  gallery.ReadDrawings(plan);
  gallery.PlanPictures(plan);
  PlanFilms(plan, gallery);
  PlanSounds(plan);
  PlanTunes(plan);
  PlanCopies(plan);

  // Drawn only if planning met no fault. Baking below goes ahead regardless with the jobs that
  // could be planned, and the exit code still tells of the faults.
  if (!options.sheet.empty() && plan.faults.empty()) WriteSheet(options, recipes, gallery);
  if (!options.out.empty()) {
    const int count = RunJobs(plan, options.out, options.threads);
    if (count > 0) fmt::print("Baked {} of {} files\n", count, plan.jobs.size());
  }

  std::set<std::string> lines;  // A fault in a shared source is met once by each of its users.
  for (const Fault& fault : plan.faults) {
    lines.insert(fmt::format("{}:{}: {}\n", (plan.root() / fault.place.file).string(),
                             fault.place.line, fault.what()));
  }
  for (const std::string& line : lines) fmt::print(stderr, "{}", line);
  return lines.empty() ? 0 : 1;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
  try {
    bake::Options options;
    CLI::App app("Bakes the game's content from its sources.");
    app.add_option("source", options.source, "The folder of sources")->capture_default_str();
    app.add_option("out", options.out, "The folder to bake into");
    auto* sheet = app.add_option("--sheet", options.sheet, "Draw the units into this PNG file");
    app.add_option("--only", options.only, "Only units with one of these in their name or file")
        ->delimiter(',')
        ->needs(sheet);
    app.add_option("--zoom", options.zoom, "Pixels per art unit on the sheet")
        ->check(CLI::Range(0.1, 8.0))
        ->needs(sheet);
    app.add_option("-j,--jobs", options.threads, "How many files to bake at once");
    // Returns from main by itself after a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Both outputs are optional to the parser, since either will do, so having neither is caught
    // here.
    if (options.out.empty() && options.sheet.empty()) {
      throw std::runtime_error("give a folder to bake into, or --sheet");
    }
    return bake::Bake(options);
  } catch (const std::exception& error) {
    // Reached by errors outside of any Try, such as a source folder that can't be listed.
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
  }
}
