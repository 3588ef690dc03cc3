/*
 * Follows dropped coins and energy orbs from the drop to the moment they are credited. Each test
 * notes the balance, drops something, and reads the balance again after a measured Pass. The
 * credit comes before the pickup has finished its flight, so amount and object are checked apart.
 */
#include "hitboxes/pickups.h"

#include "hit_box_test.h"
#include "hud/ui_manager.h"
#include "services/bag_manager.h"

namespace tupsanor {
namespace {

using PickupTest = HitBoxTest;

TEST_F(PickupTest, CoinsCreditAfterTheirHopAndComeBackAtFullSize) {
  const int tirrak = Player().TirrakNum();
  const int dubbik = Bag().DubbikNum.Value();
  const Ref<Tirrak> coin = DropTirrak(Conf().小Tirrak, {});
  DropDubbik({}, 7);
  Pass(0.4f);
  EXPECT_EQ(Player().TirrakNum(), tirrak);
  Pass(0.2f);
  EXPECT_EQ(Player().TirrakNum(), tirrak + 25);
  EXPECT_EQ(Bag().DubbikNum.Value(), dubbik + 7);
  EXPECT_TRUE(coin->Live()) << "it should be flying to its icon";
  EXPECT_EQ(Count(Made("Dubbik")), 2) << "the pickup, and the icon that it flies to";
  Pass(1.6f);
  EXPECT_FALSE(coin->Live());
  // The coin is used again for later drops, so a scale changed in flight has to be restored.
  EXPECT_EQ(coin->object()->LocalScale().x, coin->size);
}

TEST_F(PickupTest, LeavingTheLevelForfeitsBattleCurrencyButNotShopCurrency) {
  const int dubbik = Bag().DubbikNum.Value();
  const Ref<Tirrak> coin = DropTirrak(Conf().Tirrak, {});
  DropDubbik({}, 7);
  Level().SetCurrLVState(LevelState::Out);
  EXPECT_FALSE(coin->Live());
  // With the interface gone there is no icon to fly to, yet the 7 must still be credited.
  UIManager::Instance()->object()->Destroy();
  Pass(3);
  EXPECT_EQ(Bag().DubbikNum.Value(), dubbik + 7);
}

TEST_F(PickupTest, AnOrbNeedsTheBurstIcon) {
  const Ref<Object> icon = UIManager::Instance()->Child("元素爆发图标");
  const Ref<角色基类> exile = PlaceDummy(0, 0);
  exile->artifact = "流放者";
  Player().SetChargingValue(0);
  // The hidden case has to run first: it expects the value to stay 0, and the second case counts
  // up from there. With 流放者 worn, an orb of 2 arrives as 2 * 1.2 = 2.4.
  for (const bool shown : {false, true}) {
    icon->SetActive(shown);
    DropEnergyOrb({}, 2, exile);
    Pass(1.5f);
    EXPECT_FLOAT_EQ(Player().ChargingValue(), shown ? 2.4f : 0);
  }
}

}  // namespace
}  // namespace tupsanor
