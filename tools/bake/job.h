// What the baker is made of. Each kind of source has a planner, which turns source files into jobs;
// the runner then does, in parallel, those jobs whose fingerprint has changed since the last bake.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// A place in the sources. The file is relative to the content folder; lines count from 1.
struct Place {
  std::string file;
  int line = 1;
};

// A mistake in the sources.
class Fault : public std::runtime_error {
 public:
  Fault(Place place, const std::string& message)
      : std::runtime_error(message), place(std::move(place)) {}

  Place place;
};

struct Job {
  Place place;               // Blamed for any exception from `run` that is not a Fault.
  std::string output;        // Relative to the output folder.
  uint64_t fingerprint = 0;  // A Hash of all that the output depends on; never of a time or a root.
  // Writes the output to `file`, whose folder exists. Runs on any thread.
  std::function<void(const fs::path& file)> run;
};

// The source files and the jobs made from them so far.
class Plan {
 public:
  explicit Plan(fs::path root);

  const fs::path& root() const { return root_; }

  // The files under `folder` ("" or "kit/") ending in `suffix` that no planner has taken yet,
  // sorted and relative to the root.
  std::vector<std::string> Take(std::string_view folder, std::string_view suffix);
  std::string Read(const std::string& file) const;

  void Add(Job job) { jobs.push_back(std::move(job)); }
  // Runs one step of planning. Its Fault or YAML error is recorded, and planning goes on.
  void Try(const Place& place, const std::function<void()>& step);

  std::vector<Job> jobs;
  std::vector<Fault> faults;

 private:
  fs::path root_;
  std::vector<std::string> untaken_;
};

// FNV-1a. Pass one result as the next seed to cover several texts.
uint64_t Hash(std::string_view text, uint64_t seed = 0xcbf29ce484222325);

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

}  // namespace bake
