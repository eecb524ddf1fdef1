// An ordered list of the members that a system visits each frame.
#pragma once

#include <cstddef>
#include <vector>

namespace velmarin {

// Joining and leaving take constant time and are safe during a walk; a member that joins during a walk is
// first visited by the next.
template <class T>
class Roster {
 public:
  // A member's place. It is given up on destruction, so a roster never holds a dead member.
  class Seat {
   public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    bool IsTaken() const { return roster_ != nullptr; }
    void Leave() {
      if (!roster_) return;
      roster_->entries_[index_] = {};
      ++roster_->gaps_;
      roster_ = nullptr;
    }

   private:
    friend Roster;
    Roster* roster_ = nullptr;
    std::size_t index_ = 0;
  };

  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() { Clear(); }

  // Does nothing when the seat is already taken.
  void Join(T& member, Seat& seat) {
    if (seat.IsTaken()) return;
    CloseGaps();
    seat.roster_ = this;
    seat.index_ = entries_.size();
    entries_.push_back({&member, &seat});
  }

  template <class Visit>
  void ForEach(Visit visit) {
    CloseGaps();
    ++walking_;
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* member = entries_[i].member) visit(*member);
    }
    --walking_;
  }

  void Clear() {
    for (const Entry& entry : entries_) {
      if (entry.seat) entry.seat->Leave();
    }
  }

  // The member that joined last, if there is any.
  T* Latest() const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
      if (entry->member) return entry->member;
    }
    return nullptr;
  }

  std::size_t Size() const { return entries_.size() - gaps_; }

 private:
  struct Entry {
    T* member = nullptr;
    Seat* seat = nullptr;
  };

  void CloseGaps() {
    if (walking_ > 0 || gaps_ * 4 <= entries_.size()) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].seat->index_ = i;
    gaps_ = 0;
  }

  std::vector<Entry> entries_;
  std::size_t gaps_ = 0;
  int walking_ = 0;
};

}  // namespace velmarin
