/*
 * Gives list windows a pool of reusable entries with a mark on the current one. An entry is either
 * in entries_, shown, or in pool_, hidden; GetItem and ReturnAllItem move it between them.
 * InitPool must come before the first GetItem.
 */
#include "menus/list_window.h"

#include "platform/platform.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/game_manager.h"

namespace tupsanor {

void ListWindow::OnCloseButtonClick() {
  if (InLevel()) PlayEFAudio(Conf().Tuvrik时停取消);
  HideWindow();
}

bool ListWindow::InLevel() { return Scenes::ActiveName() == kLevelScene; }

void ListWindow::SetMarked(Ref<Object> control, bool marked) {
  // Entries need a child named "Mark".
  control->Child("Mark")->SetActive(marked);
}

void ListWindow::InitPool(Ref<Object> entryTemplate) {
  entryTemplate_ = entryTemplate;
  entryTemplate->SetActive(false);
  // The template is itself the first entry; copies are made only once the pool is empty.
  pool_.push_back(entryTemplate);
}

Ref<Object> ListWindow::GetItem(const std::string& entryName, std::function<void()> show) {
  if (pool_.empty()) {
    pool_.push_back(Instantiate(*entryTemplate_, {.parent = entryTemplate_->Parent()}));
  }
  const Ref<Object> entry = pool_.back();
  pool_.pop_back();
  entries_.push_back(entry);

  entry->name = entryName;
  // Moves the entry to the end, so the list follows the order of the calls, not the pool's.
  entry->SetSiblingIndex(kIntMax);
  entry->SetActive(true);
  SetMarked(entry, false);
  AddButtonClickListener(entry->Get<Button>(), [this, entry, show = std::move(show)] {
    MarkItem(entry->name);
    show();
  });
  return entry;
}

void ListWindow::ReturnAllItem() {
  // Empties entries_ before the loop refills the pool.
  for (const Ref<Object>& entry : std::exchange(entries_, {})) {
    entry->SetActive(false);
    pool_.push_back(entry);
  }
}

// A name that matches no entry clears the marks.
void ListWindow::MarkItem(std::string_view entryName) {
  for (const Ref<Object>& entry : entries_) SetMarked(entry, entry->name == entryName);
}

}  // namespace tupsanor
