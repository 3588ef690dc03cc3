/*
 * Turns resource paths into loaded objects, kept by type and path in one cache for the whole
 * program. Fetch answers from that cache or runs the loader, and a loader that reads YAML goes
 * through ReadData, which first takes up a background parse begun by Prefetch. Null results are
 * kept too, so an absent path is looked up once. Changing the folder replaces the whole cache.
 */
#include "platform/assets/resources.h"

#include <future>
#include <map>
#include <set>
#include <typeindex>

#include "platform/assets/catalog.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace tupsanor {
namespace {

namespace fs = std::filesystem;

struct Cache {
  fs::path folder;
  // Map nodes stay put on insertion, so Fetch can hold a reference to an inner map while a loader
  // fetches more.
  std::map<std::type_index, std::map<std::string, std::unique_ptr<Resource>, std::less<>>> loaded;
  std::map<std::string, std::future<Data>> prefetched;
};

// Never destroyed: resources must outlive every static that points at them.
Cache& cache() {
  static auto* const instance = new Cache;
  return *instance;
}

Data ParseFile(const fs::path& file, const std::string& path) {
  return Data::Parse(ReadTextFile(file), path + ".yaml");
}

}  // namespace

void Content::SetFolder(const fs::path& folder) {
  // Replacing the cache destroys the resources in it, so pointers from Fetch end there; naming the
  // same folder again must not do that.
  if (folder == cache().folder) return;
  cache() = {.folder = folder};
}

const fs::path& Content::Folder() { return cache().folder; }

fs::path Content::File(std::string_view path, std::string_view extension) {
  // An absolute path would replace the folder in the join below, and ".." could climb out of it;
  // "a/../b" is refused as well.
  if (path.empty() || path.starts_with('/') || Contains(Split(path, "/"), "..") ||
      path.find('\0') != std::string_view::npos) {
    return {};
  }
  const fs::path file = Folder() / fmt::format("{}{}", path, extension);
  std::error_code ignored;
  return fs::is_regular_file(file, ignored) ? file : fs::path{};
}

Names Content::List(std::string_view folder, std::string_view extension) {
  Names paths;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(Folder() / folder, ignored)) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    // FOLDER/ui/box.png is listed as "ui/box", the form that File takes.
    paths.push_back(entry.path().lexically_relative(Folder()).replace_extension().generic_string());
  }
  std::ranges::sort(paths);
  return paths;
}

std::optional<Data> Content::ReadData(const std::string& path) {
  // Waits if the parse is still running, and rethrows its error here. The entry is taken out, so a
  // second read parses the file again.
  if (auto pending = cache().prefetched.extract(path)) return pending.mapped().get();
  const fs::path file = File(path, ".yaml");
  if (file.empty()) return std::nullopt;
  return ParseFile(file, path);
}

void Content::Prefetch(const std::string& path) {
  const fs::path file = File(path, ".yaml");
  if (file.empty() || cache().prefetched.contains(path)) return;
  // A path already fetched, even as null, is not loaded again for that type, so a parse of it
  // could lie unused.
  for (const auto& kind : cache().loaded) {
    if (kind.second.contains(path)) return;
  }
  cache().prefetched[path] = std::async(std::launch::async, ParseFile, file, path);
}

const Resource* Content::Fetch(const std::type_info& type, std::string_view path, Loader load,
                               OnFault onFault) {
  auto& known = cache().loaded[type];
  if (const auto found = known.find(path); found != known.end()) return found->second.get();

  std::unique_ptr<Resource> resource;
  try {
    resource = load(std::string(path));
  } catch (const ContentError& error) {
    // A thrown fault leaves no entry, so the next call loads again; a logged one goes on to be
    // stored as null.
    if (onFault == OnFault::Throw) throw;
    LogError("{}", error.what());
  } catch (const std::exception& error) {
    const std::string fault = fmt::format("{}: {}", path, error.what());
    if (onFault == OnFault::Throw) throw ContentError(fault);
    LogError("{}", fault);
  }
  if (resource) {
    resource->path_ = path;
    // Without a slash, rfind gives npos and adding 1 wraps to 0, which takes the whole path.
    resource->name_ = path.substr(path.rfind('/') + 1);
  }
  return known.emplace(path, std::move(resource)).first->second.get();
}

Names Content::Loaded() {
  std::set<std::string> paths;
  for (const auto& [type, known] : cache().loaded) {
    for (const auto& [path, resource] : known) {
      if (resource) paths.insert(path);
    }
  }
  return {paths.begin(), paths.end()};
}

void FailMissingResource(const Data& path, const std::type_info& type) {
  if (type == typeid(Template)) {
    path.FailUnknown("template", path.text, Catalog::Templates().AllNames());
  }
  Names known = Content::List("", ".png");
  for (std::string& sound : Content::List("", ".ogg")) known.push_back(std::move(sound));
  path.FailUnknown(ClassName(type), path.text, known);
}

}  // namespace tupsanor
