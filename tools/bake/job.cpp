/*
 * Lists the source files, hands them out to planners and collects the resulting jobs and faults. A
 * file leaves the list when it is taken, so the order in which planners run decides who gets a
 * file that suits several. Read works on any file, taken or not.
 */
#include "job.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <yaml-cpp/exceptions.h>

namespace bake {

Plan::Plan(fs::path root) : root_(std::move(root)) {
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      untaken_.push_back(entry.path().lexically_relative(root_).generic_string());
    }
  }
  std::ranges::sort(untaken_);
}

std::vector<std::string> Plan::Take(std::string_view folder, std::string_view suffix) {
  // The matches move to the end and both halves stay sorted, so the tail can be copied and cut
  // off.
  const auto matches = std::ranges::stable_partition(untaken_, [&](const std::string& file) {
    return !file.starts_with(folder) || !file.ends_with(suffix);
  });
  std::vector<std::string> taken(matches.begin(), matches.end());
  untaken_.erase(matches.begin(), matches.end());
  return taken;
}

std::string Plan::Read(const std::string& file) const { return ReadFile(root_ / file); }

void Plan::Try(const Place& place, const std::function<void()>& step) {
  try {
    step();
  } catch (const Fault& fault) {
    faults.push_back(fault);
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0, a Place from 1.
    const int line = error.mark.is_null() ? place.line : error.mark.line + 1;
    faults.emplace_back(Place{place.file, line}, error.msg);
  } catch (const std::exception& error) {
    faults.emplace_back(place, error.what());
  }
}

uint64_t Hash(std::string_view text, uint64_t seed) {
  // Unsigned bytes keep characters above 127 from being sign-extended, so the hash is the same on
  // each platform.
  for (const unsigned char byte : text) seed = (seed ^ byte) * 0x100000001b3;
  return seed;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // Flushed before the check, so that a full disk is noticed here.
  out << bytes << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
