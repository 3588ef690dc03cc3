#include "services/startup/world.h"

#include "platform/platform.h"
#include "services/run_state.h"
#include "services/startup/hall_world.h"

namespace tupsanor {
namespace {

struct Member {
  World::Kind kind;
  std::string name;
  std::string_view group;
  std::shared_ptr<IWorldBehaviour> behaviour;

  bool operator==(const Member&) const = default;
};

struct Worlds {
  std::vector<Member> members;  // of all worlds
  std::vector<std::shared_ptr<World>> live;
  std::shared_ptr<World> latest;

  IWorldBehaviour* Find(World::Kind kind, const std::string& name) const {
    for (const Member& member : members) {
      if (member.kind == kind && member.name == name) return member.behaviour.get();
    }
    return nullptr;
  }
};

Worlds& AllWorlds() { return RunState<Worlds>(); }

}  // namespace

IWorldBehaviour* World::Lookup(Kind kind, const std::string& name) {
  IWorldBehaviour* found = AllWorlds().Find(kind, name);
  if (!found) LogError("没有获取到 {} 类型对象，请检查", name);
  return found;
}

void World::Add(Kind kind, std::unique_ptr<IWorldBehaviour> behaviour) {
  IWorldBehaviour& added = *behaviour;
  const std::string name = ClassName(typeid(added));
  if (AllWorlds().Find(kind, name)) throw std::logic_error(name + " is registered already");
  AllWorlds().members.push_back({kind, name, group_, std::move(behaviour)});
  added.OnCreate();
}

void World::DestoryWorld(std::string_view group, const std::string& args) {
  for (const Kind kind : {kLogic, kMsg, kData}) {
    for (const Member& member : Snapshot(AllWorlds().members)) {
      if (member.kind != kind || member.group != group) continue;
      member.behaviour->OnDestroy();
      RemoveFirst(AllWorlds().members, member);
    }
  }
  OnDestroy();
  OnDestroyPostProcess(args);
}

std::vector<TypeManager::Entry>& TypeManager::Types() {
  static std::vector<Entry> types;
  return types;
}

int TypeManager::OrderIndex(const Entry& entry, const IBehaviourExecution* execution) {
  if (!execution) return kUnlisted;
  const Names order = entry.kind == World::kLogic  ? execution->GetLogicBehaviourExecution()
                      : entry.kind == World::kData ? execution->GetDataBehaviourExecution()
                                                   : execution->GetMsgBehaviourExecution();
  const int index = IndexOf(order, ClassName(*entry.type));
  return index < 0 ? kUnlisted : index;
}

void TypeManager::InitWorldAssemblies(World& world, const IBehaviourExecution* execution) {
  if (Types().empty()) return LogError("程序集为空，请检查");
  std::vector<Entry> own = Types();
  std::erase_if(own, [&](const Entry& entry) { return entry.group != world.group_; });
  // The name settles ties, since the order of registration is the linker's.
  std::ranges::sort(own, {}, [&](const Entry& entry) {
    return std::tuple(entry.kind, OrderIndex(entry, execution), ClassName(*entry.type));
  });
  for (const Entry& entry : own) world.Add(entry.kind, entry.make());
}

World* WorldManager::DefaultGameWorld() { return AllWorlds().latest.get(); }

std::unique_ptr<IBehaviourExecution> WorldManager::GetBehaviourExecution(const World& world) {
  if (typeid(world) != typeid(HallWorld)) return nullptr;
  return std::make_unique<HallWorldScriptExecutionOrder>();
}

void WorldManager::Create(std::shared_ptr<World> world, std::string_view group) {
  world->group_ = group;
  AllWorlds().latest = world;
  TypeManager::InitWorldAssemblies(*world, GetBehaviourExecution(*world).get());
  AllWorlds().live.push_back(world);
  world->OnCreate();
}

void WorldManager::Destroy(const std::type_info& type) {
  for (const std::shared_ptr<World>& entry : Snapshot(AllWorlds().live)) {
    World& world = *entry;
    if (typeid(world) != type) continue;
    world.DestoryWorld(world.group_);
    RemoveFirst(AllWorlds().live, entry);
    return;
  }
}

}  // namespace tupsanor
