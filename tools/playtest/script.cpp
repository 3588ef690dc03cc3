/*
 * Reads play scripts and runs them line by line. Command and value sets enter themselves in shared
 * tables as they are constructed, so a file adds to the language just by defining a set. RunScript
 * cuts the text into lines and SplitWords cuts a line into words; RunCommand then finds the
 * command, checks the number of its words and starts the game if needed. `include` and `repeat`
 * call back into these functions, which is how scripts nest.
 */
#include "playtest/script.h"

#include <iostream>
#include <iterator>

#include "platform/assets/template.h"
#include "platform/system/files.h"
#include "playtest/playthrough.h"

namespace tupsanor {
namespace {

template <class Entry>
std::map<std::string_view, Entry>& Table() {
  // Made at first use, because the sets that fill it are themselves static objects in several
  // files and may be constructed before any table at file level. The keys merely view the names,
  // which must outlive the table, as string literals do.
  static std::map<std::string_view, Entry> table;
  return table;
}

// The scripts that are running, the innermost last.
std::vector<std::filesystem::path> running;

void Include(Playthrough& play, const Names& words) {
  // Paths are relative to the running script. Normalizing makes `x/../a` and `a` equal, so the
  // search for a script that includes itself sees through such spellings.
  const auto file = (running.back().parent_path() / words[0]).lexically_normal();
  if (Contains(running, file)) throw Failure("the script includes itself");
  RunScript(play, file);
}

void StageFile(Playthrough& play, const Names& words) {
  const std::filesystem::path file = running.back().parent_path() / words[0];
  const Data roots = Data::Parse(ReadTextFile(file), file);
  for (const Data& root : roots.AsMap()) Instantiate(*BuildPrototype(root));
  play.Frames();
}

void Repeat(Playthrough& play, const Names& words) {
  // A count of zero or less runs nothing.
  for (int i = IntWord(words[0]); i > 0; --i) RunCommand(play, {words.begin() + 1, words.end()});
}

const CommandSet kCommands{
    {"include", "FILE", 1, 1, Include, false},
    {"stage", "FILE", 1, 1, StageFile},
    {"repeat", "TIMES COMMAND…", 2, kIntMax, Repeat},
};

std::string TakeQuoted(std::string_view& line) {
  std::string text;
  // Starts at 1 because the line begins with the opening quote. `\n` gives a line break, and
  // another character after a backslash stands for itself, so `\"` is a quote inside the text.
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    const bool escaped = line[i] == '\\' && i + 1 < line.size();
    if (escaped) ++i;
    text += escaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw Failure("a quote is not closed");
}

}  // namespace

CommandSet::CommandSet(std::initializer_list<Command> commands) {
  // A name registered twice keeps the later entry.
  for (const Command& command : commands) Table<Command>()[command.name] = command;
}

std::string DescribeCommands() {
  Names lines;
  for (const auto& [name, command] : Table<Command>()) {
    lines.push_back(fmt::format("  {} {}", name, command.usage));
  }
  return Join(lines, "\n");
}

ValueSet::ValueSet(std::initializer_list<NamedValue> values) {
  for (const NamedValue& value : values) Table<NamedValue>()[value.name] = value;
}

const NamedValue* ValueSet::Find(std::string_view name) {
  const auto found = Table<NamedValue>().find(name);
  return found == Table<NamedValue>().end() ? nullptr : &found->second;
}

Names SplitWords(std::string_view line) {
  Names words;
  // `#` starts a comment only where a word could begin, so `a#b` is an ordinary word.
  while (!(line = Trim(line)).empty() && line.front() != '#') {
    // The word is added before it is filled, so `""` yields an empty word instead of none.
    std::string& word = words.emplace_back();
    while (!line.empty() && line.front() != ' ' && line.front() != '\t') {
      if (line.front() == '"') {
        // Quotes may open in mid-word: `a"b c"d` is the single word `ab cd`.
        word += TakeQuoted(line);
      } else {
        word += line.front();
        line.remove_prefix(1);
      }
    }
  }
  return words;
}

void RunCommand(Playthrough& play, const Names& words) {
  // Needs at least one word; RunScript skips blank lines for that reason.
  const auto found = Table<Command>().find(words[0]);
  if (found == Table<Command>().end()) {
    throw Failure("unknown command '" + words[0] + "'; --help lists them");
  }
  const Command& command = found->second;
  const Names rest(words.begin() + 1, words.end());
  if (Count(rest) < command.leastWords || Count(rest) > command.mostWords) {
    throw Failure(fmt::format("usage: {} {}", command.name, command.usage));
  }
  // Comes after the usage check, so a mistyped command fails without starting the game.
  if (command.startsGame) play.EnsureStarted();
  command.run(play, rest);
}

void RunScript(Playthrough& play, const std::filesystem::path& file) {
  const std::string text =
      file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadTextFile(file);
  // For `-` the parent folder is empty, so includes from standard input are looked up in the
  // working directory.
  running.push_back(file.lexically_normal());
  int number = 0;
  for (const std::string& line : Split(text, "\n")) {
    ++number;
    try {
      if (const Names words = SplitWords(line); !words.empty()) RunCommand(play, words);
    } catch (const std::exception& error) {
      // Each script on the way out adds its own place, so a failure in an included file reads like
      // `a:3: b:7: message`.
      throw Failure(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
  running.pop_back();
}

int IntWord(const std::string& word) {
  if (const auto number = ParseInt(word)) return *number;
  throw Failure("'" + word + "' is not a whole number");
}

float FloatWord(const std::string& word) {
  if (const auto number = ParseFloat(word)) return *number;
  throw Failure("'" + word + "' is not a number");
}

Vec2 SizeWord(const std::string& word) {
  constexpr int kLongestSide = 8192;
  const Names sides = Split(word, "x");
  const auto isSide = [](const std::string& side) {
    // A side that is no number counts as 0 and is refused by the same range test.
    const int pixels = ParseInt(side).value_or(0);
    return pixels > 0 && pixels <= kLongestSide;
  };
  if (sides.size() != 2 || !std::ranges::all_of(sides, isSide)) {
    throw Failure("'" + word + "' is not a size such as 1280x720");
  }
  return {FloatWord(sides[0]), FloatWord(sides[1])};
}

}  // namespace tupsanor
