// Routines: coroutines that wait across frames.
//
//   Routine Torch::Flicker(float seconds) {   // parameters by value; never a capturing lambda
//     co_await Seconds(seconds);
//     co_await FadeOut();                     // another routine, as part of this one
//   }
//   RoutineHandle flicker = Run(Flicker(2));
//
// GCC 12 frees a braced temporary inside a co_await operand twice: give it a name first.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/core/ref.h"

namespace tupsanor {

struct Task;

// What a routine can wait for. No wait ends in the frame in which it began.
struct Wait {
  enum class Clock : std::uint8_t { Game, Real, FixedStep };
  Clock clock;
  float seconds;
};
inline Wait Seconds(float seconds) { return {Wait::Clock::Game, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Clock::Real, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait NextFixedStep() { return {Wait::Clock::FixedStep, 0}; }

// Names a started routine. It tests true while that runs, and can be awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}
  explicit RoutineHandle(Ref<Task> task) : task_(task) {}

  explicit operator bool() const;
  // Does nothing when it has ended. Stopped from inside, it runs on to its next wait.
  void Stop() const;

 private:
  Ref<Task> task_;
};

// A routine that has not begun: give it to Behaviour::Run, or await it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  struct promise_type {
    promise_type() = default;
    // Learns `this` of a member routine. Other spellings silently lose to the constructor above.
    template <class T, class... A>
    requires std::derived_from<std::remove_cvref_t<T>, Tracked> promise_type(T& self, A&&...)
        : self(&self), isMember(true) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);
    std::suspend_always await_transform(RoutineHandle other);

    Ref<const Tracked> self;
    bool isMember = false;
    Task* task = nullptr;
  };

 private:
  friend struct Task;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

}  // namespace tupsanor
