// Stage: owns the root objects and takes their behaviours through the life cycle.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Stage {
 public:
  static const std::vector<Object*>& Roots();

  // Puts a tree on the stage, below `parent` or as a root, and wakes it.
  static Object* Enter(std::unique_ptr<Object> tree, Object* parent,
                       const Vec2* worldPosition = nullptr);
  // Makes a root of each child; all are in place before the first one wakes.
  static void EnterChildren(std::unique_ptr<Object> holder);

  // Disables one behaviour and ends its routines and calls now, and destroys it at the end of the
  // frame. Its object stays.
  static void Remove(Behaviour& behaviour);

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void TellQuit();
  // `afterDisable` runs while the doomed are switched off but can still be read.
  static void DestroyDoomed(void (*afterDisable)());
  // Dooms every root, or those that are not kept; false when there was none.
  static bool DoomRoots(bool keptToo);

 private:
  friend class Behaviour;
  friend class Object;

  static std::vector<Object*>& MutableRoots();
  static void Join(Behaviour& behaviour);
  static void Leave(Behaviour& behaviour);
  static void Condemn(Object& object, float delay);
  static void RunPass(int roster, std::string_view name, void (Behaviour::*callback)());
};

}  // namespace tupsanor
