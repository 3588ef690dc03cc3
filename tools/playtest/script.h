// Play scripts: lines of words, each naming a command. docs/playtest.md describes them.
//
// Any file of this program may add commands and values:
//
//   const CommandSet kCommands{{"spawn", "KIND ROW", 2, 2, Spawn}};
//   const ValueSet kValues{{"wave", [] { return ShowValue(CurrentWave()); }}};
#pragma once

#include <filesystem>
#include <initializer_list>
#include <stdexcept>

#include "platform/core/math.h"
#include "platform/core/strings.h"

namespace tupsanor {

class Playthrough;

// Ends the script. Any other exception from a command does too.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Command {
  std::string_view name;
  std::string_view usage;
  int leastWords, mostWords;  // after the name
  void (*run)(Playthrough& play, const Names& words);
  bool startsGame = true;
};

struct CommandSet {
  CommandSet(std::initializer_list<Command> commands);
};
// One line for each command.
std::string DescribeCommands();

// A value that belongs to no object.
struct NamedValue {
  std::string_view name;
  std::string (*read)();
};

struct ValueSet {
  ValueSet(std::initializer_list<NamedValue> values);
  static const NamedValue* Find(std::string_view name);
};

// Blanks part words, double quotes keep them together, and # at the start of one begins a comment.
Names SplitWords(std::string_view line);
void RunCommand(Playthrough& play, const Names& words);
// "-" is the standard input. A failure names the file and the line.
void RunScript(Playthrough& play, const std::filesystem::path& file);

// These fail when the word is anything else.
int IntWord(const std::string& word);
float FloatWord(const std::string& word);
// "1280x720"
Vec2 SizeWord(const std::string& word);

}  // namespace tupsanor
