#include "platform/core/scheduler.h"

#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace tupsanor {

// A delayed call or a started routine. Stopping only marks it, since it may be the one running;
// the scheduler frees it later.
struct Task : Tracked {
  Behaviour* owner = nullptr;
  bool stopped = false;
  Wait::Clock clock = Wait::Clock::Game;
  std::int64_t due = 0;
  std::int64_t frame = 0;  // in which the wait began

  Behaviour::Call call = nullptr;
  MemberKey method;
  std::int64_t period = -1;

  std::vector<Routine> stack;  // each awaits the next
  RoutineHandle awaited;
  bool waiting = false;

  void Stop();
  void BeginWait(Wait wait);
  bool Ready() const;
  void RunCall();
  void Push(Routine routine);
  void Resume();
};

namespace {

using Tasks = std::vector<std::unique_ptr<Task>>;
Tasks calls;
Tasks routines;
bool anyStopped = false;

// Tasks that are added meanwhile cannot be due in this frame.
template <class F>
void ForEachReady(const Tasks& tasks, F&& run) {
  for (std::size_t i = 0, n = tasks.size(); i < n; ++i) {
    if (tasks[i]->Ready()) run(*tasks[i]);
  }
}

}  // namespace

void Task::Stop() {
  stopped = true;
  anyStopped = true;
}

void Task::BeginWait(Wait wait) {
  clock = wait.clock;
  frame = Time::Frame();
  due = (clock == Wait::Clock::Real ? Time::RealTicks() : Time::Ticks()) +
        Time::ToTicks(wait.seconds);
  waiting = true;
}

bool Task::Ready() const {
  return due <= (clock == Wait::Clock::Real ? Time::RealTicks() : Time::Ticks()) && !stopped &&
         frame < Time::Frame() && !awaited && !owner->object_->Doomed();
}

void Task::RunCall() {
  if (period < 0) {
    Stop();
  } else {
    due += period;
  }
  Guarded(owner, "a delayed call", [this] { call(*owner, method); });
}

void Task::Push(Routine routine) {
  routine.frame_.promise().task = this;
  stack.push_back(std::move(routine));
}

void Task::Resume() {
  // A routine ends with the object whose member it is; the one that awaits it goes on.
  const auto orphan = std::ranges::find_if(stack, [](const Routine& routine) {
    return routine.frame_.promise().isMember && !routine.frame_.promise().self;
  });
  stack.erase(orphan, stack.end());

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
  Task& task = *(isCall ? calls : routines).emplace_back(std::make_unique<Task>());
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

void Scheduler::ResumeAfterFixedStep() {
  ForEachReady(routines, [](Task& task) {
    if (task.clock == Wait::Clock::FixedStep) task.Resume();
  });
}

void Scheduler::Sweep() {
  if (!std::exchange(anyStopped, false)) return;
  for (Tasks* tasks : {&calls, &routines}) {
    std::erase_if(*tasks, [](const std::unique_ptr<Task>& task) {
      if (task->stopped && task->owner) std::erase(task->owner->tasks_, task.get());
      return task->stopped;
    });
  }
}

void Scheduler::Reset() {
  for (const Tasks* tasks : {&calls, &routines}) {
    for (const auto& task : *tasks) task->Stop();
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
