// Resources: what is loaded from the content folder by path, once, and never changes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/assets/data.h"
#include "platform/core/ref.h"
#include "platform/core/time.h"

namespace tupsanor {

// A subclass T has either
//   static std::unique_ptr<T> Load(const std::string& path);   // null when absent
// or a Describe, and is then read from PATH.yaml. Pointers to resources stay valid for the run.
class Resource {
 public:
  virtual ~Resource() = default;
  const std::string& Path() const { return path_; }
  // The last segment of the path.
  const std::string& Name() const { return name_; }

 private:
  friend class Content;
  std::string path_;
  std::string name_;
};

// What a load does with a faulty file: logs it and gives null, or throws a ContentError that says
// what is wrong, for a caller that cannot go on without the resource.
enum class OnFault { Log, Throw };

class Content {
 public:
  // Choosing another folder forgets everything that was loaded.
  static void SetFolder(const std::filesystem::path& folder);
  static const std::filesystem::path& Folder();
  // The file of a resource; empty when there is none or the path would leave the folder.
  static std::filesystem::path File(std::string_view path, std::string_view extension);
  // The resource paths of all files with that extension below a folder, sorted.
  static Names List(std::string_view folder, std::string_view extension);
  // PATH.yaml; empty when absent. Throws a ContentError when it is malformed.
  static std::optional<Data> ReadData(const std::string& path);
  // Begins to parse PATH.yaml in the background, for a later ReadData.
  static void Prefetch(const std::string& path);

  using Loader = std::unique_ptr<Resource> (*)(const std::string& path);
  static const Resource* Fetch(const std::type_info& type, std::string_view path, Loader load,
                               OnFault onFault);
  // The paths of every resource that was asked for and found, of any type, sorted.
  static Names Loaded();
};

template <class V>
struct Coding;

// Null, quietly, when there is nothing at the path. A faulty file gives null too, as onFault says.
template <class T>
const T* LoadResource(std::string_view path, OnFault onFault = OnFault::Log) {
  const auto load = [](const std::string& at) -> std::unique_ptr<Resource> {
    if constexpr (requires { T::Load(at); }) {
      return T::Load(at);
    } else {
      const std::optional<Data> data = Content::ReadData(at);
      if (!data) return nullptr;
      auto record = std::make_unique<T>();
      Coding<T>::Load(*record, *data, nullptr);
      return record;
    }
  };
  return static_cast<const T*>(Content::Fetch(typeid(T), path, load, onFault));
}

// An asynchronous load. It is done from the next frame on, however fast the machine.
template <class T>
class ResourceRequest {
 public:
  explicit ResourceRequest(std::string path) : path_(std::move(path)) { Content::Prefetch(path_); }
  bool Done() const { return Time::Frame() > frame_; }
  const T* Result(OnFault onFault = OnFault::Log) const { return LoadResource<T>(path_, onFault); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::int64_t frame_ = Time::Frame();
};

[[noreturn]] void FailMissingResource(const Data& path, const std::type_info& type);

}  // namespace tupsanor
