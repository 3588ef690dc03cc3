// The player's data folder and text files. Failures throw std::system_error.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tupsanor {

const std::filesystem::path& DataFolder();
// Creates it when it is missing; throws when it is not a folder and cannot be made one. An empty
// path stands for the current folder.
void SetDataFolder(const std::filesystem::path& folder);
// The per-user folder of the operating system (XDG on Linux). Throws when there is none to be had.
std::filesystem::path DefaultDataFolder();
// The baked content that belongs to this program, built or installed.
std::filesystem::path DefaultContentFolder();

// A file larger than `maxBytes`, or one that is not a regular file, is refused.
std::string ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes = 64 << 20);
// Returns once the text is on the disk. Throws, rather than waits, when a pipe is in the way.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);
// As WriteTextFile, but a failure leaves the file as it was.
void ReplaceTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace tupsanor
