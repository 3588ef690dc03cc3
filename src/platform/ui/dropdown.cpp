/*
 * Keeps a list of options, a chosen index and a caption that follows it. Opening copies the list
 * template, fills it with one button per option and places it; clicking an item closes the list
 * and sets the value. `list_` is both the open list and the mark that it is open.
 */
#include "platform/ui/dropdown.h"

#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace tupsanor {

REGISTER_TYPE(Dropdown, Control);
void Dropdown::Describe(Type<Dropdown>& type) {
  type.Field("options", &Dropdown::options_).Field("value", &Dropdown::value_);
  type.Field("caption", &Dropdown::caption).Field("listTemplate", &Dropdown::listTemplate);
  type.Field("onChange", &Dropdown::onChange).Watch("open", &Dropdown::IsOpen);
  type.Method("Close", &Dropdown::Close);
}

// Brings a value from the layout into range and fills the caption, without raising onChange.
void Dropdown::Wake() { SetValueQuietly(value_); }

void Dropdown::OnDisable() {
  Close();
  Control::OnDisable();
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueQuietly(index);
  // Compares after clamping: with four options and the last one chosen, SetValue(9) raises
  // nothing.
  if (value_ != before) onChange.Raise(value_);
}

void Dropdown::SetValueQuietly(int index) {
  // The outer max comes last for the sake of empty options, where the upper limit is -1 and the
  // value becomes 0.
  value_ = std::max(std::min(index, Count(options_) - 1), 0);
  if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::SetOptions(Names options) {
  options_ = std::move(options);
  SetValueQuietly(value_);
}

void Dropdown::SetOption(int index, std::string text) {
  options_.at(index) = std::move(text);
  SetValueQuietly(value_);
}

void Dropdown::OnClick(const PointerEvent&) {
  // With the list open, this is a click that none of its items took.
  if (IsOpen()) return Close();
  if (Interactable() && PressCounts()) Open();
}

void Dropdown::Open() {
  if (IsOpen() || options_.empty()) return;
  list_ = Instantiate(*listTemplate, {.parent = object()});
  list_->name = "List";
  list_->SetActive(true);
  // Filling comes before placing, since PlaceList measures the items and looks up the chosen one.
  FillList();
  PlaceList();
}

void Dropdown::Close() {
  // Clears list_ before destroying, so IsOpen is already false by then.
  if (IsOpen()) std::exchange(list_, nullptr)->Destroy();
}

void Dropdown::FillList() {
  // This is the item inside the copied list, so the template itself stays untouched.
  const Ref<Object> model = list_->Child("Viewport/Content/Item");
  for (int i = 0; i < Count(options_); ++i) {
    const Ref<Object> item = Instantiate(*model, {.parent = model->Parent()});
    item->name = "Item" + std::to_string(i);
    item->Child("Mark")->SetActive(i == value_);
    item->Get<Button>()->SetLabel(options_[i]);
    // Closes first, so that handlers of onChange find the dropdown closed.
    item->Get<Button>()->onClick.Add(this, [this, i] {
      Close();
      SetValue(i);
    });
  }
  model->SetActive(false);
}

// No longer than its items need, and above the control when the screen ends too soon below it.
void Dropdown::PlaceList() {
  const Ref<Rect> rect = list_->Get<Rect>();
  const Ref<ScrollView> view = list_->Get<ScrollView>();
  // A viewport of 200 with items of 120 leaves 80 to cut. A negative spare means that the items
  // have to scroll, and the height stays.
  const float spare = list_->Child("Viewport")->Get<Rect>()->Height() - view->content->Height();
  rect->SetHeight(rect->Height() - std::max(spare, 0.f));
  // Tested after the shrinking, so a short list is not turned over needlessly. The list then hangs
  // by its bottom edge from the control's top, and the negated offset keeps the gap: 4 below
  // becomes 4 above.
  if (rect->WorldBox().min.y < View::Current().Visible().min.y) {
    rect->SetAnchors({{0, 1}, {1, 1}});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition(-rect->AnchoredPosition());
  }
  const Ref<Object> chosen = view->content->Child("Item" + std::to_string(value_));
  view->Reveal(*chosen->Get<Rect>());
}

}  // namespace tupsanor
