/*
 * Takes trees of objects onto the stage, runs the callbacks of their behaviours and deletes what
 * is doomed. A tree is linked and told OnCreated before it is made active; Behaviour::Refresh
 * wakes and enables, and Join lists the behaviour for its passes and its Start. The passes skip
 * whatever has not started. Condemn and Remove free nothing themselves: DestroyDoomed does that
 * later, so a running callback can doom its own object.
 */
#include "platform/core/stage.h"

#include "platform/assets/type.h"
#include "platform/core/log.h"
#include "platform/core/roster.h"
#include "platform/core/time.h"

namespace tupsanor {
namespace {

struct Sentence {
  Ref<Object> object;
  std::int64_t due;
};

std::vector<Object*> roots;
Roster<Behaviour> rosters[3];  // fixed, update and late: the first three bits of the callbacks
std::vector<Ref<Behaviour>> unstarted;
std::vector<Ref<Object>> condemned;
std::vector<Sentence> sentences;
std::vector<Ref<Behaviour>> removed;

void TellCreated(Behaviour& behaviour) {
  Guarded(&behaviour, "OnCreated", [&] { behaviour.OnCreated(); });
}

}  // namespace

void Behaviour::Describe(Type<Behaviour>& type) {
  type.Field("enabled", &Behaviour::enabled_).Method("SetActive", &Behaviour::SetActive);
}

void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

// Wake comes before OnEnable, and comes to a disabled behaviour too, once its object is active.
// woken_ is set first, so a Wake that calls SetEnabled does not wake again; if it passes false,
// OnEnable is not run.
void Behaviour::Refresh() {
  if (object_->Active() && !woken_) {
    woken_ = true;
    Guarded(this, "Wake", [this] { Wake(); });
  }
  if (live_ == (enabled_ && object_->Active())) return;
  // Flips before the callback: an OnEnable that calls SetEnabled(false) finds live_ true, so it
  // leaves the rosters and gets OnDisable at once.
  live_ = !live_;
  if (live_) {
    Stage::Join(*this);
    Guarded(this, "OnEnable", [this] { OnEnable(); });
  } else {
    Stage::Leave(*this);
    Guarded(this, "OnDisable", [this] { OnDisable(); });
  }
}

const std::vector<Object*>& Stage::Roots() { return roots; }
std::vector<Object*>& Stage::MutableRoots() { return roots; }

Object* Stage::Enter(std::unique_ptr<Object> tree, Object* parent, const Vec2* worldPosition) {
  Object* object = tree.release();
  object->Link(parent);
  object->ForEachBehaviourBelow(TellCreated);
  if (worldPosition) object->SetPosition(*worldPosition);
  object->RefreshActive();
  if (parent) parent->TellChildrenChanged();
  return object;
}

void Stage::EnterChildren(std::unique_ptr<Object> holder) {
  const std::vector<Object*> arrivals = holder->children_;
  for (Object* root : arrivals) {
    root->Unlink();
    root->Link(nullptr);
    root->ForEachBehaviourBelow(TellCreated);
  }
  // All are marked active before the first Refresh, so a Wake can already find the other roots
  // active.
  for (Object* root : arrivals) root->MarkActive(true);
  for (Object* root : arrivals) {
    root->ForEachBehaviourBelow([](Behaviour& behaviour) { behaviour.Refresh(); });
  }
}

void Stage::Join(Behaviour& behaviour) {
  for (int i = 0; i < 3; ++i) {
    // Callbacks 5, binary 101, joins the fixed and late rosters.
    if (behaviour.type_->callbacks & 1U << i) rosters[i].Add(&behaviour, behaviour.places_[i]);
  }
  // This lists it twice if it is disabled and enabled again before its Start; RunStarts then skips
  // the second entry by started_.
  if (!behaviour.started_) unstarted.emplace_back(&behaviour);
}

void Stage::Leave(Behaviour& behaviour) {
  for (int i = 0; i < 3; ++i) rosters[i].Remove(behaviour.places_[i]);
}

void Stage::RunStarts() {
  // By index: a start may enable more.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Behaviour* behaviour = unstarted[i];
    // One that is off now drops out of the list; Join adds it again when it is next enabled.
    if (!behaviour || behaviour->started_ || !behaviour->live_ || behaviour->object_->doomed_) {
      continue;
    }
    behaviour->started_ = true;
    Guarded(behaviour, "Start", [behaviour] { behaviour->Start(); });
  }
  unstarted.clear();
}

void Stage::RunPass(int roster, std::string_view name, void (Behaviour::*callback)()) {
  rosters[roster].ForEach([&](Behaviour& behaviour) {
    if (!behaviour.started_ || behaviour.object_->doomed_) return;
    Guarded(&behaviour, name, [&] { (behaviour.*callback)(); });
  });
}

void Stage::RunFixedUpdates() { RunPass(0, "FixedUpdate", &Behaviour::FixedUpdate); }
void Stage::RunUpdates() { RunPass(1, "Update", &Behaviour::Update); }
void Stage::RunLateUpdates() { RunPass(2, "LateUpdate", &Behaviour::LateUpdate); }

void Stage::TellQuit() {
  for (Object* root : Snapshot(roots)) {
    root->ForEachBehaviourBelow([](Behaviour& behaviour) {
      if (behaviour.woken_) Guarded(&behaviour, "OnQuit", [&] { behaviour.OnQuit(); });
    });
  }
}

void Stage::Condemn(Object& object, float delay) {
  // Due in game ticks, so at time scale 0 the delay stands still.
  if (delay > 0) return sentences.push_back({&object, Time::Ticks() + Time::ToTicks(delay)});
  if (std::exchange(object.condemned_, true)) return;
  object.RefreshDoom();
  condemned.emplace_back(&object);
  if (object.parent_) object.parent_->TellChildrenChanged();
}

void Stage::Remove(Behaviour& behaviour) {
  behaviour.SetEnabled(false);
  // As for a doomed object: nothing of it that falls due before the end of the frame runs.
  behaviour.StopRoutines();
  behaviour.CancelCalls();
  removed.emplace_back(&behaviour);
}

bool Stage::DoomRoots(bool keptToo) {
  for (Object* root : roots) {
    if (keptToo || !root->kept_) root->Destroy();
  }
  return !condemned.empty();
}

void Stage::DestroyDoomed(void (*afterDisable)()) {
  // The list is taken out first: what an OnDestroy removes goes to a new list, for the next call.
  for (const Ref<Behaviour>& gone : std::exchange(removed, {})) {
    if (!gone) continue;
    if (gone->woken_) Guarded(gone, "OnDestroy", [&] { gone->OnDestroy(); });
    gone->SetEnabled(false);  // if it was enabled again, the rosters still point at it
    auto& siblings = gone->object_->behaviours_;
    siblings.erase(std::ranges::find(siblings, gone.get(), &std::unique_ptr<Behaviour>::get));
  }
  std::erase_if(sentences, [](const Sentence& sentence) {
    if (sentence.object && sentence.due <= Time::Ticks()) sentence.object->Destroy();
    return !sentence.object || sentence.object->condemned_;
  });

  // The farewells of one batch may doom another.
  std::size_t done = 0;
  // Each round switches its whole batch off before the first OnDestroy. With two condemned, end is
  // 2; if an OnDestroy condemns a third, done is 2 of 3 and another round takes it. afterDisable
  // runs in each round, and once even when nothing is condemned.
  do {
    const std::size_t end = condemned.size();
    for (std::size_t i = done; i < end; ++i) condemned[i]->RefreshActive(true);
    afterDisable();
    for (; done < end; ++done) {
      condemned[done]->MarkFarewelled();
      condemned[done]->ForEachBehaviourBelow([](Behaviour& behaviour) {
        // Clearing woken_ keeps OnDestroy to one call when an object and its parent are both
        // condemned.
        if (!behaviour.object_->doomed_ || !std::exchange(behaviour.woken_, false)) return;
        Guarded(&behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
      });
    }
  } while (done < condemned.size());

  for (Object* object : condemned) {
    // An earlier delete in this loop may have ended it, which its Ref shows.
    if (!object) continue;
    object->Unlink();
    delete object;
  }
  condemned.clear();
}

}  // namespace tupsanor
