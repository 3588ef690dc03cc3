// DialogueTree: walks a graph of statements and choices. It shows nothing itself: whichever view
// listens to its events does, and answers when the tree may go on.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/binding.h"

namespace tupsanor {

class AudioClip;
class Sprite;

struct DialogueActor {
  static void Describe(Type<DialogueActor>& type);
  std::string name;
  Color color;
  const Sprite* portrait = nullptr;
};

struct Statement {
  std::string text;
  const AudioClip* voice = nullptr;
};

struct SubtitlesRequest {
  DialogueActor actor;
  Statement statement;
  std::function<void()> proceed;
};

struct MultipleChoiceRequest {
  std::vector<std::pair<Statement, int>> options;
  float availableTime = 0;  // real seconds; 0 or less is no limit
  bool showLastStatement = false;
  std::function<void(int)> select;
};

class DialogueTree final : public Behaviour {
 public:
  struct Answer {
    static void Describe(Type<Answer>& type);
    std::string text;
    std::string next;
  };
  // A statement, a choice, or a statement and then a choice. Without a `next` the tree finishes.
  struct Node {
    static void Describe(Type<Node>& type);
    std::string actor;
    std::string text;
    const AudioClip* voice = nullptr;
    std::vector<Answer> answers;
    float time = 0;  // for answering
    std::string next;
  };
  struct Events {
    Event<> started, paused, finished;
    Event<const SubtitlesRequest&> subtitlesRequest;
    Event<const MultipleChoiceRequest&> multipleChoiceRequest;
  };

  static void Describe(Type<DialogueTree>& type);
  // Of all trees.
  static Events& AllEvents();

  std::map<std::string, DialogueActor> actors;
  std::map<std::string, Node> nodes;
  std::string first;
  BindableEvent<> onFinished;

  bool Running() const { return node_ != nullptr; }
  // From the first node; a paused tree goes on from the beginning of the node it stood at.
  void Play();
  void Pause();
  void Stop();

  void OnLoaded(const Data& fields) override;
  void OnDisable() override { End(); }

 private:
  void GoTo(const std::string& name);
  void Say();
  void AfterStatement();
  void Choose(int answer);
  bool End();
  // The method as the answer to a request: it counts once, and not after a pause or a stop.
  template <class... Args>
  std::function<void(Args...)> Reply(void (DialogueTree::*method)(Args...));

  const Node* node_ = nullptr;
  bool paused_ = false;
  int turn_ = 0;
};

}  // namespace tupsanor
