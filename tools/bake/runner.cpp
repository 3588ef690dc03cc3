/*
 * Compares the plan's fingerprints with those noted by earlier bakes and runs only the jobs that
 * are due, on several threads. The manifest is saved before the work, with each due output marked
 * unfinished, and again afterwards with the fingerprints of the jobs that succeeded. A failed or
 * interrupted job therefore stays unfinished and is due again at the next bake.
 */
#include "runner.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace bake {
namespace {

// Change this line whenever the baker makes something different from the same sources.
constexpr std::string_view kEdition = "bake 1";
// Also what manifest[output] yields for an output that it has not seen.
constexpr uint64_t kUnfinished = 0;

using Manifest = std::map<std::string, uint64_t>;  // Output path to fingerprint.

// This matters for deletion too, as RunJobs removes files by the names in the manifest. Only a
// whole component of .. counts, so a..b is allowed.
bool StaysInside(const fs::path& path) {
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

Manifest ReadManifest(const fs::path& out) {
  std::ifstream in(out / ".manifest");
  std::string edition;
  std::getline(in, edition);
  Manifest manifest;
  uint64_t fingerprint = 0;
  std::string output;
  while (in >> std::hex >> fingerprint >> std::ws && std::getline(in, output)) {
    // Entries of another edition are kept as unfinished, so their jobs run again and outputs that
    // no job makes can still be deleted.
    if (StaysInside(output)) manifest[output] = edition == kEdition ? fingerprint : kUnfinished;
  }
  return manifest;
}

void WriteManifest(const fs::path& out, const Manifest& manifest) {
  std::string text = fmt::format("{}\n", kEdition);
  for (const auto& [output, fingerprint] : manifest) {
    text += fmt::format("{:016x} {}\n", fingerprint, output);
  }
  // Renaming a finished file means that a crash while writing leaves the old manifest whole.
  WriteFile(out / ".manifest.new", text);
  fs::rename(out / ".manifest.new", out / ".manifest");
}

std::map<std::string, const Job*> JobsByOutput(Plan& plan) {
  std::map<std::string, const Job*> jobs;
  for (const Job& job : plan.jobs) {
    if (!StaysInside(job.output)) {
      plan.faults.emplace_back(job.place, job.output + " lies outside the output folder");
    } else if (const auto [first, fresh] = jobs.emplace(job.output, &job); !fresh) {
      const Place& other = first->second->place;
      plan.faults.emplace_back(
          job.place, fmt::format("{} is also made by {}:{}", job.output, other.file, other.line));
    }
  }
  return jobs;
}

}  // namespace

int RunJobs(Plan& plan, const fs::path& out, unsigned threads) {
  fs::create_directories(out);
  Manifest manifest = ReadManifest(out);
  const auto jobs = JobsByOutput(plan);

  // A faulty source has planned no jobs, which does not make its outputs stale.
  size_t removed = 0;
  if (plan.faults.empty()) {
    removed = std::erase_if(manifest, [&](const auto& entry) {
      if (jobs.contains(entry.first)) return false;
      fs::remove(out / entry.first);
      return true;
    });
  }

  std::vector<const Job*> due;
  for (const auto& [output, job] : jobs) {
    if (manifest[output] == job->fingerprint && fs::exists(out / output)) continue;
    manifest[output] = kUnfinished;
    fs::create_directories((out / output).parent_path());
    due.push_back(job);
  }
  if (due.empty() && removed == 0) return 0;
  WriteManifest(out, manifest);  // An interrupted bake must not vouch for half-written files.

  std::atomic<size_t> next = 0;
  std::mutex mutex;
  const auto work = [&] {
    for (size_t i = next++; i < due.size(); i = next++) {
      const Job& job = *due[i];
      std::exception_ptr failure;
      try {
        job.run(out / job.output);
      } catch (...) {
        failure = std::current_exception();
      }
      // The job itself ran outside the lock. Its failure is rethrown under it, because the workers
      // share the plan and the manifest.
      const std::scoped_lock lock(mutex);
      plan.Try(job.place, [&] {
        if (failure) std::rethrow_exception(failure);
        manifest[job.output] = job.fingerprint;
      });
    }
  };
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < std::max(threads, 1u); ++i) workers.emplace_back(work);
  // Destroying a jthread joins it, so the manifest is complete and no longer shared from here on.
  workers.clear();

  WriteManifest(out, manifest);
  return static_cast<int>(due.size());
}

}  // namespace bake
