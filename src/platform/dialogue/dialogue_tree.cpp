/*
 * Plays a conversation as a walk from node to node, driven by the replies to the requests it
 * raises. Play goes to the first node; Say asks for its subtitles, AfterStatement then offers the
 * answers or follows next, and an empty name ends the walk. turn_ ties this together: a reply
 * counts only while the turn it was made in lasts.
 */
#include "platform/dialogue/dialogue_tree.h"

#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"

namespace tupsanor {

REGISTER_TYPE(DialogueTree, Behaviour);

void DialogueActor::Describe(Type<DialogueActor>& type) {
  type.Field("name", &DialogueActor::name).Field("color", &DialogueActor::color);
  type.Field("portrait", &DialogueActor::portrait);
}

void DialogueTree::Answer::Describe(Type<Answer>& type) {
  type.Field("text", &Answer::text).Field("next", &Answer::next);
}

void DialogueTree::Node::Describe(Type<Node>& type) {
  type.Field("actor", &Node::actor).Field("text", &Node::text).Field("voice", &Node::voice);
  type.Field("answers", &Node::answers).Field("time", &Node::time).Field("next", &Node::next);
}

void DialogueTree::Describe(Type<DialogueTree>& type) {
  type.Field("actors", &DialogueTree::actors).Field("nodes", &DialogueTree::nodes);
  type.Field("first", &DialogueTree::first).Field("onFinished", &DialogueTree::onFinished);
  type.Watch("running", &DialogueTree::Running).Method("Play", &DialogueTree::Play);
  type.Method("Pause", &DialogueTree::Pause).Method("Stop", &DialogueTree::Stop);
}

DialogueTree::Events& DialogueTree::AllEvents() {
  static Events events;
  return events;
}

// Checks the names that GoTo and Say later look up with at(). A node without text needs no actor,
// but must have answers.
void DialogueTree::OnLoaded(const Data& fields) {
  const auto requireNode = [&](const std::string& name) {
    if (!name.empty() && !nodes.contains(name)) fields.Fail("there is no node " + name);
  };
  requireNode(first);
  for (const auto& [name, node] : nodes) {
    if (!node.text.empty() && !actors.contains(node.actor)) fields.Fail(name + " has no actor");
    if (node.text.empty() && node.answers.empty()) fields.Fail(name + " is empty");
    requireNode(node.next);
    for (const Answer& answer : node.answers) requireNode(answer.next);
  }
}

template <class... Args>
std::function<void(Args...)> DialogueTree::Reply(void (DialogueTree::*method)(Args...)) {
  // Each new reply, Pause and End move turn_ on. A reply made as turn 5 does nothing once turn_ is
  // 6, nor after the tree is destroyed, so late or repeated replies are ignored.
  return [self = Ref<DialogueTree>(this), method, turn = ++turn_](Args... args) {
    if (self && self->turn_ == turn) (self.get()->*method)(args...);
  };
}

void DialogueTree::Play() {
  // Resuming says the current node again, even when its answers were already on offer.
  if (std::exchange(paused_, false)) return Say();
  if (Running() || !nodes.contains(first)) return;
  AllEvents().started.Raise();
  GoTo(first);
}

void DialogueTree::Pause() {
  if (!Running() || std::exchange(paused_, true)) return;
  ++turn_;
  AllEvents().paused.Raise();
}

void DialogueTree::Stop() {
  if (End()) onFinished.Raise();
}

bool DialogueTree::End() {
  if (!Running()) return false;
  // Cleared before the event, so that a listener can call Play at once.
  node_ = nullptr;
  paused_ = false;
  ++turn_;
  AllEvents().finished.Raise();
  return true;
}

void DialogueTree::GoTo(const std::string& name) {
  if (name.empty()) return Stop();
  node_ = &nodes.at(name);
  Say();
}

void DialogueTree::Say() {
  if (node_->text.empty()) return AfterStatement();
  AllEvents().subtitlesRequest.Raise(
      {actors.at(node_->actor), {node_->text, node_->voice}, Reply(&DialogueTree::AfterStatement)});
}

void DialogueTree::AfterStatement() {
  if (node_->answers.empty()) return GoTo(node_->next);
  MultipleChoiceRequest request{.availableTime = node_->time,
                                .showLastStatement = !node_->text.empty(),
                                .select = Reply(&DialogueTree::Choose)};
  for (const Answer& answer : node_->answers) {
    // The count before the push is the answer's index, 0 for the first, which Choose gets back.
    request.options.push_back({{answer.text}, Count(request.options)});
  }
  AllEvents().multipleChoiceRequest.Raise(request);
}

void DialogueTree::Choose(int answer) { GoTo(node_->answers.at(answer).next); }

}  // namespace tupsanor
