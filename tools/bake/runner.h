// Runs the jobs of a plan, and remembers in the output folder's manifest what it has made.
#pragma once

#include "job.h"

namespace bake {

// Runs each job whose output is missing or out of date, and deletes what earlier bakes made and no
// job makes now. Failures are added to the plan's faults. Returns the number of jobs run.
int RunJobs(Plan& plan, const fs::path& out, unsigned threads);

}  // namespace bake
