// 教程面板: a tutorial page, which pauses the game.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "services/tables.h"

namespace tupsanor {

class Image;
class Text;

class 教程面板 final : public Behaviour {
 public:
  static void Describe(Type<教程面板>& type);

  Ref<Image> image;
  Ref<Text> Name, IntroDuction;

  // Without `usual`, only a page that the player has not seen, and once no dialogue or clip is on
  // the screen; with it, a page that the player asked for. One that comes while another is open
  // waits its turn.
  void Show(const std::string& name, bool usual);
  void ConfirmButton();
  void LoadImage(const std::string& name);

 private:
  struct Page {
    const TutorialInfoItem* row;
    bool asked;  // from the list, not by an event of the game
  };

  void OpenFirst();
  static Routine AwaitStory(Ref<教程面板> panel);
  void Open(const Page& shown);

  std::vector<Page> pages_;  // the open one, then those that wait
  bool awaitingStory_ = false;
};

}  // namespace tupsanor
