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
    hasGaps_ = true;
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
      if (T* member = entries_[i].member) visit(*member);
    }
  }

 private:
  struct Entry {
    T* member;
    int* place;
  };

  void CloseGaps() {
    if (!hasGaps_) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < entries_.size(); ++i) *entries_[i].place = static_cast<int>(i);
    hasGaps_ = false;
  }

  std::vector<Entry> entries_;
  bool hasGaps_ = false;
};

}  // namespace tupsanor
