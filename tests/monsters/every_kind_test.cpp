// Sends every ordinary kind of the table, with its shipped template and clips, down a row.
#include "battle/obstacle.h"
#include "services/game_conf.h"
#include "services/tables.h"
#include "support/game/monster_test.h"

namespace tupsanor {
namespace {

// The parameters are the challenge mode and a share of the kinds: a whole table at once would take
// minutes under the sanitizers.
constexpr int kShares = 6;

class EveryKindTest : public MonsterTest,
                      public testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  static constexpr int kRow = 0;

  void SendDownTheRow(const std::string& kind) {
    Level().SetCompleteness(Level().maxCompleteness);
    dummy_ = PlaceDummy(kRow, 3);
    akuma_ = SpawnAkuma(kind, kRow, 9);
    ASSERT_TRUE(Acts()) << "it never hurt anyone, cast or reached the stone";

    const std::pair<const char*, std::function<void()>> setbacks[] = {
        {"a freeze", [&] { akuma_->Frozen(2, nullptr); }},
        {"a push", [&] { akuma_->Repulsed(1, 3); }},
        {"a knock-up", [&] { akuma_->KnockUp(1); }},
        {"losing its shield and armour", [&] { BreakDefences(); }}};
    for (const auto& [name, setback] : setbacks) {
      // Those that fly over the dummy end at the stone.
      if (!akuma_) akuma_ = SpawnAkuma(kind, kRow, 9);
      setback();
      Pass(3);
      ASSERT_TRUE(Acts()) << "it did not go on after " << name;
    }

    if (!akuma_) akuma_ = SpawnAkuma(kind, kRow, 9);
    ExpectOnePayment();
  }

  void ClearField() {
    魔物管理器::Instance()->ClearAkuma();
    障碍物管理器::Instance()->ClearBarrier();
    // Shots in the air land first.
    Pass(4);
    魔物管理器::Instance()->ClearAkuma();
    if (dummy_) dummy_->Dead(false);
  }

 private:
  bool Acts() {
    const float lost = Lost(dummy_);
    const auto acted = [&] {
      return Lost(dummy_) > lost || !Made("水Tobrunk萨满的降雨").empty() || !akuma_;
    };
    Level().SetCompleteness(Level().maxCompleteness);
    return PassUntil(acted, 120);
  }

  void BreakDefences() {
    if (akuma_->ShieldHolds()) akuma_->OnHurtShield({.value = 1e7f});
    // Wind wears the armour of every element that monsters have.
    akuma_->OnArmorHurt(Element::风, 1000, 0);
    EXPECT_FALSE(akuma_->ShieldHolds());
    EXPECT_LE(akuma_->ArmorValue(), 0);
  }

  void ExpectOnePayment() {
    const std::size_t coins = Made("Tirrak_5").size();
    akuma_->SetHp(0);
    akuma_->Hurt({.value = 1e7f});
    akuma_->Dead(true);
    EXPECT_EQ(Made("Tirrak_5").size(), coins + 1);
    Frames();
    EXPECT_FALSE(akuma_);
  }

  Ref<角色基类> dummy_;
  Ref<魔物基类> akuma_;
};

TEST_P(EveryKindTest, ActsRecoversAndPaysOnce) {
  const auto [challenge, share] = GetParam();
  EnterLevel("1-4", {.challenge = challenge});
  AddRunBuff("摸金校尉");
  int ordinary = 0;
  for (const AkumaInfoItem& row : AkumaRows()) {
    if (row.Weight == 魔物基类::kBossWeight || ordinary++ % kShares != share) continue;
    SCOPED_TRACE(row.Name);
    ASSERT_TRUE(Conf().Akuma.at(row.Id)) << "it has no template";
    SendDownTheRow(row.Name);
    ClearField();
    EXPECT_EQ(TakeErrors(), "");
  }
  EXPECT_EQ(ordinary, 53);
}

INSTANTIATE_TEST_SUITE_P(Monsters, EveryKindTest,
                         testing::Combine(testing::Bool(), testing::Range(0, kShares)),
                         [](const auto& param) {
                           return (std::get<0>(param.param) ? "Challenge" : "Normal") +
                                  std::to_string(std::get<1>(param.param));
                         });

}  // namespace
}  // namespace tupsanor
