// Roster: the live members of one kind, in the order they joined, safe to change during a walk.
#pragma once

#include <vector>

namespace tupsanor {

template <class T>
class Roster {
 public:
  // `place` is a field of the member, which the roster keeps up to date; -1 while it is out.
  void Add(T* member, int& place) {
    place = static_cast<int>(entries_.size());
    entries_.push_back({member, &place});
  }
  void Remove(int& place) {
    if (place < 0) return;
    entries_[place].member = nullptr;
    place = -1;
    ++gaps_;
  }

  // Members that join meanwhile wait for the next walk. Walks of one roster must not nest.
  template <class F>
  void ForEach(F&& visit) {
    CloseGaps();
    Scan(visit);
  }
  // As ForEach, and allowed inside one.
  template <class F>
  void Scan(F&& visit) const {
    for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
      if (i + kFar < n && entries_[i + kFar].member) Prefetch(entries_[i + kFar].member);
      if constexpr (requires(const T& member) { member.PrefetchObject(); }) {
        if (i + kNear < n && entries_[i + kNear].member)
          entries_[i + kNear].member->PrefetchObject();
      }
      if (T* member = entries_[i].member) visit(*member);
    }
  }

 private:
  // A walk waits on memory for each member, and for its object: it asks for the members a few
  // places ahead, and for their objects once the members should have come.
  static constexpr std::size_t kFar = 12;
  static constexpr std::size_t kNear = 6;
  static void Prefetch(const T* member) {
    const char* first = reinterpret_cast<const char*>(member);
    __builtin_prefetch(first);
    __builtin_prefetch(first + 64);
  }
  struct Entry {
    T* member;
    int* place;
  };

  // Closing them tells every member behind the first its new place, which in a crowd whose shots
  // come and go would touch thousands of members in every walk: a walk steps over the holes until
  // they are half of the list.
  void CloseGaps() {
    if (gaps_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < entries_.size(); ++i) *entries_[i].place = static_cast<int>(i);
    gaps_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t gaps_ = 0;
};

}  // namespace tupsanor
