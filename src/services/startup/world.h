// Worlds: named groups of plain logic, data and message behaviours that are built in a set order
// and found by their class.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/resources.h"

namespace tupsanor {

class IWorldBehaviour {
 public:
  virtual ~IWorldBehaviour() = default;
  virtual void OnCreate() = 0;
  virtual void OnDestroy() = 0;
};
// A subclass names its world's group in `kGroup`, and is announced with TypeManager::Register.
class ILogicBehaviour : public IWorldBehaviour {};
class IDataBehaviour : public IWorldBehaviour {};
class IMsgBehaviour : public IWorldBehaviour {};

// The names of a world's behaviour classes, in the order in which they are to be built.
class IBehaviourExecution {
 public:
  virtual ~IBehaviourExecution() = default;
  virtual Names GetLogicBehaviourExecution() const = 0;
  virtual Names GetDataBehaviourExecution() const = 0;
  virtual Names GetMsgBehaviourExecution() const = 0;
};

// A subclass names its group in `kGroup`.
class World {
 public:
  enum Kind { kData, kMsg, kLogic };  // the order of building; destruction goes backwards

  virtual ~World() = default;
  virtual void OnCreate() {}
  virtual void OnDestroy() {}
  virtual void OnDestroyPostProcess(const std::string& /*args*/) {}

  // Null, with an error, when no world holds a T.
  template <class T>
  static T* GetLogicCtrl() {
    return static_cast<T*>(Lookup(kLogic, ClassName(typeid(T))));
  }
  template <class T>
  static T* GetDataMgr() {
    return static_cast<T*>(Lookup(kData, ClassName(typeid(T))));
  }
  template <class T>
  static T* GetMsgMgr() {
    return static_cast<T*>(Lookup(kMsg, ClassName(typeid(T))));
  }

  // Each enters the behaviour and then calls its OnCreate. A second one of a class throws.
  void AddLogicCtrl(std::unique_ptr<ILogicBehaviour> logic) { Add(kLogic, std::move(logic)); }
  void AddDataMgr(std::unique_ptr<IDataBehaviour> data) { Add(kData, std::move(data)); }
  void AddMsgMgr(std::unique_ptr<IMsgBehaviour> msg) { Add(kMsg, std::move(msg)); }

  void DestoryWorld(std::string_view group, const std::string& args = {});

 private:
  friend class TypeManager;
  friend class WorldManager;

  static IWorldBehaviour* Lookup(Kind kind, const std::string& name);
  void Add(Kind kind, std::unique_ptr<IWorldBehaviour> behaviour);

  std::string_view group_;
};

// Knows the behaviour classes of every group, and builds those of a world.
class TypeManager {
 public:
  static constexpr int kUnlisted = 999;

  // Once, in the class's source file: `const bool registered = TypeManager::Register<T>();`
  template <class T>
  static bool Register() {
    const World::Kind kind = std::derived_from<T, ILogicBehaviour>  ? World::kLogic
                             : std::derived_from<T, IDataBehaviour> ? World::kData
                                                                    : World::kMsg;
    Types().push_back({&typeid(T), T::kGroup, kind,
                       []() -> std::unique_ptr<IWorldBehaviour> { return std::make_unique<T>(); }});
    return true;
  }

  static void InitWorldAssemblies(World& world, const IBehaviourExecution* execution);

 private:
  struct Entry {
    const std::type_info* type;
    std::string_view group;
    World::Kind kind;
    std::unique_ptr<IWorldBehaviour> (*make)();
  };

  static std::vector<Entry>& Types();
  static int OrderIndex(const Entry& entry, const IBehaviourExecution* execution);
};

class WorldManager {
 public:
  template <class T>
  static void CreatWorld() {
    Create(std::make_shared<T>(), T::kGroup);
  }
  // Does nothing when there is no such world.
  template <class T>
  static void DestoryWorld() {
    Destroy(typeid(T));
  }
  // The world made last, even after its destruction.
  static World* DefaultGameWorld();
  // Null for a world whose behaviours may be built in any order.
  static std::unique_ptr<IBehaviourExecution> GetBehaviourExecution(const World& world);

 private:
  static void Create(std::shared_ptr<World> world, std::string_view group);
  static void Destroy(const std::type_info& type);
};

}  // namespace tupsanor
