// ShopWindow: the shop, with a tab for each currency.
#pragma once

#include "services/windows/window_base.h"

namespace tupsanor {

class ShopWindow final : public WindowBase {
 public:
  void ShowErvolathShop();
  void ShowVumbricoShop();
  void ShowObrenikShop();
};

}  // namespace tupsanor
