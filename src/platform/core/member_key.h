// MemberKey: a pointer to a member with its type erased, so that it can be stored and compared.
#pragma once

#include <array>
#include <cstring>

namespace tupsanor {

class MemberKey {
 public:
  MemberKey() = default;
  template <class M, class T>
  MemberKey(M T::*member) {
    static_assert(sizeof member <= sizeof bytes_);
    std::memcpy(bytes_.data(), &member, sizeof member);
  }

  template <class Pointer>
  Pointer As() const {
    Pointer member;
    std::memcpy(&member, bytes_.data(), sizeof member);
    return member;
  }
  bool operator==(const MemberKey&) const = default;

 private:
  std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

}  // namespace tupsanor
