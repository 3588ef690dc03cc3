#include "platform/core/scheduler.h"

#include <limits>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace tupsanor {

struct Task;

namespace {
std::int64_t Now(Wait::Clock clock) {
  return clock == Wait::Clock::Real ? Time::RealTicks() : Time::Ticks();
}
}  // namespace

// Tasks in the order they were made. When each is due stands apart, in one flat array: a frame
// looks at every task, and thousands of them would each cost a miss. The places of freed tasks
// stay empty for a while, since closing them up would touch every task behind them.
struct TaskList {
  struct Due {
    std::int64_t ticks = 0;  // the lowest of all for a task that is asked in every frame
    Wait::Clock clock = Wait::Clock::Game;
    bool stopped = false;

    bool Passed() const { return !stopped && ticks <= Now(clock); }
  };
  std::vector<std::unique_ptr<Task>> tasks;  // null where one has been freed
  std::vector<Due> dues;
  std::size_t freed = 0;
};

// A delayed call or a started routine. Stopping only marks it, since it may be the one running;
// the scheduler frees it later.
struct Task : Tracked {
  Behaviour* owner = nullptr;
  TaskList* list = nullptr;
  std::size_t index = 0;  // in the list
  bool stopped = false;
  Wait::Clock clock = Wait::Clock::Game;
  std::int64_t frame = 0;  // in which the wait began; for a fixed-step wait, the fixed step
  std::int64_t until = 0;  // when the wait is over, in ticks of its clock
  // It awaits a member routine of another object, whose end is to be noticed before the wait's.
  bool watchesOthers = false;

  Behaviour::Call call = nullptr;
  MemberKey method;
  std::int64_t period = -1;

  std::vector<Routine> stack;  // each awaits the next
  RoutineHandle awaited;
  bool waiting = false;

  TaskList::Due& Due() const { return list->dues[index]; }
  void Stop();
  void LeaveOwner();
  void BeginWait(Wait wait);
  // Once it is due.
  bool Ready() const;
  // The first routine on the stack whose object has been destroyed.
  std::vector<Routine>::const_iterator FirstOrphan() const;
  void RunCall();
  void Push(Routine routine);
  void Resume();
};

namespace {

TaskList calls;
TaskList routines;
bool anyStopped = false;
// A frame at double speed holds two fixed steps, and a fixed-step wait may end in either.
std::int64_t fixedStepsBegun = 0;

std::int64_t Moment(Wait::Clock clock) {
  return clock == Wait::Clock::FixedStep ? fixedStepsBegun : Time::Frame();
}

// Tasks that are added meanwhile cannot be due in this frame.
template <class F>
void ForEachReady(const TaskList& list, F&& run) {
  for (std::size_t i = 0, n = list.tasks.size(); i < n; ++i) {
    if (list.dues[i].Passed() && list.tasks[i]->Ready()) run(*list.tasks[i]);
  }
}

void SweepList(TaskList& list) {
  for (std::size_t i = 0; i < list.tasks.size(); ++i) {
    if (!list.dues[i].stopped || !list.tasks[i]) continue;
    list.tasks[i]->LeaveOwner();
    list.tasks[i].reset();
    ++list.freed;
  }
  if (list.freed * 2 < list.tasks.size()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.tasks.size(); ++i) {
    if (!list.tasks[i]) continue;
    list.tasks[i]->index = kept;
    list.dues[kept] = list.dues[i];
    list.tasks[kept++] = std::move(list.tasks[i]);
  }
  list.tasks.resize(kept);
  list.dues.resize(kept);
  list.freed = 0;
}

}  // namespace

void Task::Stop() {
  stopped = true;
  Due().stopped = true;
  anyStopped = true;
}

void Task::LeaveOwner() {
  if (owner) std::erase(owner->tasks_, this);
}

void Task::BeginWait(Wait wait) {
  clock = wait.clock;
  frame = Moment(clock);
  until = Now(clock) + Time::ToTicks(wait.seconds);
  Due().ticks = watchesOthers ? std::numeric_limits<std::int64_t>::min() : until;
  Due().clock = clock;
  waiting = true;
}

bool Task::Ready() const {
  if (stopped || owner->object_->Doomed()) return false;
  if (watchesOthers && FirstOrphan() != stack.end()) return true;
  return frame < Moment(clock) && !awaited && until <= Now(clock);
}

std::vector<Routine>::const_iterator Task::FirstOrphan() const {
  return std::ranges::find_if(stack, [](const Routine& routine) {
    return routine.frame_.promise().isMember && !routine.frame_.promise().self;
  });
}

void Task::RunCall() {
  if (period < 0) {
    Stop();
  } else {
    Due().ticks = until += period;
  }
  Guarded(owner, "a delayed call", [this] { call(*owner, method); });
}

void Task::Push(Routine routine) {
  Routine::promise_type& promise = routine.frame_.promise();
  promise.task = this;
  if (promise.isMember && promise.self.get() != owner) watchesOthers = true;
  stack.push_back(std::move(routine));
}

void Task::Resume() {
  // A routine ends with the object whose member it is; the one that awaits it goes on.
  if (const auto orphan = FirstOrphan(); orphan != stack.end()) {
    stack.erase(orphan, stack.end());
    awaited = nullptr;  // what the last of them awaited
  }

  waiting = false;
  while (!stack.empty()) {
    stack.back().frame_.resume();
    if (waiting) return;
    if (stack.back().frame_.done()) stack.pop_back();
  }
  Stop();
}

void Routine::promise_type::unhandled_exception() {
  ReportException(isMember ? self.get() : task->owner, "a routine");
  task->waiting = true;
  task->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  task->BeginWait(wait);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  task->Push(std::move(inner));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle other) {
  task->awaited = other;
  return await_transform(NextFrame());
}

RoutineHandle::operator bool() const { return task_ && !task_->stopped; }

void RoutineHandle::Stop() const {
  if (task_) task_->Stop();
}

Task& Scheduler::NewTask(Behaviour& owner, bool isCall) {
  TaskList& list = isCall ? calls : routines;
  Task& task = *list.tasks.emplace_back(std::make_unique<Task>());
  list.dues.emplace_back();
  task.list = &list;
  task.index = list.tasks.size() - 1;
  task.owner = &owner;
  owner.tasks_.push_back(&task);
  return task;
}

void Scheduler::RunDue() {
  if (Time::Delta() > 0) ForEachReady(calls, [](Task& task) { task.RunCall(); });
  ForEachReady(routines, [](Task& task) {
    if (task.clock != Wait::Clock::FixedStep) task.Resume();
  });
  Sweep();
}

void Scheduler::BeginFixedStep() { ++fixedStepsBegun; }

void Scheduler::ResumeAfterFixedStep() {
  ForEachReady(routines, [](Task& task) {
    if (task.clock == Wait::Clock::FixedStep) task.Resume();
  });
}

void Scheduler::Sweep() {
  if (!std::exchange(anyStopped, false)) return;
  for (TaskList* list : {&calls, &routines}) SweepList(*list);
}

void Scheduler::Reset() {
  for (const TaskList* list : {&calls, &routines}) {
    for (const auto& task : list->tasks) {
      if (task) task->Stop();
    }
  }
  Sweep();
}

Behaviour::~Behaviour() {
  for (Task* task : tasks_) {
    task->Stop();
    task->owner = nullptr;
  }
}

RoutineHandle Behaviour::Run(Routine routine) {
  if (!object_->Active()) return nullptr;
  Task& task = Scheduler::NewTask(*this, false);
  task.Push(std::move(routine));
  task.Resume();
  return RoutineHandle(&task);
}

void Behaviour::StopRoutines() {
  for (Task* task : tasks_) {
    if (!task->call) task->Stop();
  }
}

void Behaviour::Schedule(float delay, float period, MemberKey method, Call call) {
  Task& task = Scheduler::NewTask(*this, true);
  task.call = call;
  task.method = method;
  task.period = period < 0 ? -1 : Time::ToTicks(period);
  task.BeginWait(Seconds(delay));
}

void Behaviour::Cancel(MemberKey method) {
  for (Task* task : tasks_) {
    if (task->call && task->method == method) task->Stop();
  }
}

void Behaviour::CancelCalls() {
  for (Task* task : tasks_) {
    if (task->call) task->Stop();
  }
}

bool Behaviour::IsScheduled(MemberKey method) const {
  return std::ranges::any_of(tasks_, [&](const Task* task) {
    return task->call && !task->stopped && task->method == method;
  });
}

}  // namespace tupsanor
