#include "platform/system/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tupsanor {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const fs::path& file, int error = errno) {
  throw std::system_error(error, std::generic_category(), file.string());
}

// Only a regular file: a pipe or a device could keep the reader waiting for ever, and opening
// without waiting is what keeps that from happening already at the open.
File OpenRegular(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) Fail(file);
  struct stat status {};
  const bool known = fstat(descriptor, &status) == 0;
  if (!known || !S_ISREG(status.st_mode)) {
    const int error = known ? EINVAL : errno;
    close(descriptor);
    Fail(known ? fs::path(file) += ": not a regular file" : file, error);
  }
  File opened(fdopen(descriptor, "rb"), std::fclose);
  if (!opened) {
    const int error = errno;
    close(descriptor);
    Fail(file, error);
  }
  return opened;
}

fs::path TakePath(char* owned) {
  fs::path path = owned ? owned : ".";
  SDL_free(owned);
  return path;
}

}  // namespace

const fs::path& DataFolder() { return dataFolder; }

void SetDataFolder(const fs::path& folder) {
  std::error_code error, ignored;
  if (!folder.empty()) fs::create_directories(folder, error);
  if (!folder.empty() && !fs::is_directory(folder, ignored)) {
    throw std::system_error(
        error ? error : std::make_error_code(std::errc::not_a_directory),
        "the data folder " + folder.string() + " is not a folder and cannot be made one");
  }
  dataFolder = folder;
}

fs::path DefaultDataFolder() {
  // SDL gives up when the folders above its own do not exist yet.
  if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared) {
    return fs::path(shared) / "tupsanor";
  }
  // Without one, as when the home folder cannot be written, the saves would go wherever the game
  // was started from.
  char* const folder = SDL_GetPrefPath("", "tupsanor");
  if (!folder) {
    throw std::runtime_error(std::string("there is no folder for the saves (") + SDL_GetError() +
                             "); --data-dir names one");
  }
  return TakePath(folder);
}

fs::path DefaultContentFolder() {
  const fs::path programs = TakePath(SDL_GetBasePath());
  const fs::path installed = (programs / "../share/tupsanor").lexically_normal();
  return fs::exists(installed) ? installed : (programs / TUPSANOR_CONTENT).lexically_normal();
}

std::string ReadTextFile(const fs::path& file, std::size_t maxBytes) {
  const File in = OpenRegular(file);
  std::string text;
  char buffer[16384];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, in.get())) {
    if (text.size() + count > maxBytes) Fail(file, EFBIG);
    text.append(buffer, count);
  }
  if (std::ferror(in.get())) Fail(file);
  return text;
}

void WriteTextFile(const fs::path& file, std::string_view text) {
  // Opened without waiting, as for reading: a pipe in the file's place fails rather than holds the
  // game until something reads it.
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0) Fail(file);
  const File out(fdopen(descriptor, "wb"), std::fclose);
  if (!out) {
    const int error = errno;
    close(descriptor);
    Fail(file, error);
  }
  if (std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() ||
      std::fflush(out.get()) != 0 || fsync(fileno(out.get())) != 0) {
    Fail(file);
  }
}

void ReplaceTextFile(const fs::path& file, std::string_view text) {
  const fs::path draft = fs::path(file) += ".temp";
  WriteTextFile(draft, text);
  fs::rename(draft, file);
}

}  // namespace tupsanor
