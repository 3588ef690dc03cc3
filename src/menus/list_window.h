// ListWindow: the base of the windows that show a list of entries beside the details of one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/windows/window_base.h"

namespace tupsanor {

// An entry is a button with a child "Mark". Entries are pooled for the window's life.
class ListWindow : public WindowBase {
 public:
  void OnCloseButtonClick();

 protected:
  static bool InLevel();
  // Lights up a tab or an entry, or puts it out.
  static void SetMarked(Ref<Object> control, bool marked);

  // The template stands inside the list, and serves as its first entry.
  void InitPool(Ref<Object> entryTemplate);
  // Appends an entry. A click marks it as the chosen one and calls `show`.
  Ref<Object> GetItem(const std::string& entryName, std::function<void()> show);
  void ReturnAllItem();
  void MarkItem(std::string_view entryName);

 private:
  Ref<Object> entryTemplate_;
  std::vector<Ref<Object>> pool_;
  std::vector<Ref<Object>> entries_;
};

}  // namespace tupsanor
