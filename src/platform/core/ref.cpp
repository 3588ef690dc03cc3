/*
 * Gives every Tracked object a slot in one table of generations. Destruction raises the slot's
 * generation and frees the slot for the next object, so a generation noted earlier no longer
 * matches. The same file turns type names into readable ones for messages.
 */
#include "platform/core/ref.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>

#include "platform/core/strings.h"

namespace tupsanor {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> vacant;
};

// Never destroyed: static Refs and trackers may outlive any other static.
Slots& slots() {
  static auto* const all = new Slots;
  return *all;
}

std::string Demangle(const char* mangled) {
  // The demangler allocates with malloc, hence std::free. It returns null on failure, and then the
  // mangled name is used.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return Replace(Replace(name ? name.get() : mangled, "tupsanor::", ""),
                 "(anonymous namespace)::", "");
}

}  // namespace

std::uint32_t* detail::generations = nullptr;

void detail::ThrowDeadRef(const char* mangledPointerType) {
  throw std::logic_error("use of a null or destroyed " +
                         Replace(Demangle(mangledPointerType), "*", ""));
}

std::string ClassName(const std::type_info& type) { return Demangle(type.name()); }

Tracked::Tracked() {
  Slots& all = slots();
  if (all.vacant.empty()) {
    slot_ = static_cast<std::uint32_t>(all.generations.size());
    all.generations.push_back(0);
    // Growing the table may move it, so the shared pointer must be set again.
    detail::generations = all.generations.data();
  } else {
    slot_ = all.vacant.back();
    all.vacant.pop_back();
  }
}

std::size_t Tracked::LiveCount() {
  const Slots& all = slots();
  return all.generations.size() - all.vacant.size();
}

Tracked::~Tracked() {
  // Raised before the slot becomes vacant, so its next owner starts with a new generation.
  ++detail::generations[slot_];
  slots().vacant.push_back(slot_);
}

}  // namespace tupsanor
