/*
 * Holds the fixed tables of run buffs and answers lookups in them by name, by tower floor or as a
 * whole. The tables are compile-time constants made of string literals, so the spans and pointers
 * handed out stay valid for the whole run. They carry words only: the effects are applied
 * elsewhere by comparing names, as the damage formula does with 魔术技巧 and 熔融之火. A changed name or
 * percentage therefore has to be changed there too.
 */
#include "battle/buff_tables.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace tupsanor {
namespace {

// clang-format off
constexpr RunBuff kChosen[] = {
    {"固本培元", "角色生命上限提高35%。"},
    {"锐不可当", "角色攻击力提高30%。"},
    {"魔术技巧", "角色造成的元素反应伤害提高30%。"},
    {"固若金汤", "角色防御力提高35%。"},
    {"愈战弥坚", "角色命中敌方目标后，恢复5%生命值。"},
    {"迅捷之息", "角色元素战技的冷却时间缩短35%。"},
    {"百步穿杨", "角色的暴击率增加20%。"},
    {"生生不息", "每大波，所有角色生命值恢复至生命上限。"},
    {"元气充盈", "每大波，元素能量恢复至上限。"},
    {"整装待发", "每大波，角色刷新冷却，并获得等同于卡片栏中所有卡片消耗Tirrak数量之和的Tirrak。"},
    {"开源节流", "角色Tirrak费用降低30%。"},
    {"聚沙成塔", "角色每产出100Tirrak，额外获得15Tirrak。"},
    {"舍生取益", "角色以任意方式离场时，返还20%Tirrak。"},
    {"殃及池鱼", "角色以任意方式离场时，对周围敌人造成角色生命上限50%的物理伤害，并使敌人眩晕4秒。"},
    {"艺术投资", "每消耗100Tirrak，角色的生命值和攻击力提高0.5%，最多叠加80层。"},
    {"风驰电掣", "元素充能效率增加20%。"},
    {"妙手频出", "角色卡片冷却时间缩短35%。"},
    {"顺手牵羊", "魔物死亡时，20%概率获得2点元素能量。"},
    {"摸金校尉", "魔物死亡时，获得5Tirrak。"},
    {"画地为牢", "魔物的移速降低30%。"},
};

// The order is the rule here: the entry at index 0 belongs to floor 1, so inserting a line shifts
// the blessing of each later floor.
constexpr RunBuff kBlessings[] = {
    {"聚变之雷", "聚变之雷：角色造成的雷元素伤害及超载、感电、超导反应伤害提升50%。每30秒使所有单位附着雷元素。"},
    {"熔融之火", "熔融之火：角色造成的火元素伤害及蒸发、融化反应伤害提升50%。每30秒使所有单位附着火元素。"},
    {"疗愈之水", "疗愈之水：我方角色造成的治疗量提高50%。"},
    {"激荡之风", "激荡之风：角色造成的风元素伤害提升50%。我方击退效率提高20%。"},
    {"霜寒之冰", "霜寒之冰：角色造成的冰元素伤害提升60%。每30秒使所有单位附着冰元素。"},
    {"凝结之冰", "凝结之冰：每30秒使所有单位附着冰元素。所有单位的冻结时间延长1秒。"},
    {"Haxtrelo", "Haxtrelo：角色造成的物理伤害提高50%。"},
    {"Tenquaro", "Tenquaro：角色的具有【爆破】性质的攻击造成的伤害提高30%，击退效率提高30%。"},
    {"Skelbrat", "Skelbrat：感电和扩散反应造成的伤害提高50%。"},
    {"重嶂之岩", "重嶂之岩：角色造成的岩元素伤害提高50%。每30秒对所有单位造成岩元素伤害。"},
    {"Lurdevik", "Lurdevik：角色的攻击速度提高50%。"},
};

// The outer string is the level's name, the inner pair the buff's name and text.
constexpr ChallengeModifier kModifiers[] = {
    {"祈愿命运", {"因财施教",
     "因财施教：每生产500Tirrak：在最近的敌人处引发冲击波，造成范围穿透伤害。拥有不少于5000Tirrak时：上述冲击波的伤害提高。"}},
    {"百货奇货", {"诸海奇珍",
     "诸海奇珍：每大波来临时刷新Gurnash的冷却；Gurnash可以产出整个卡槽消耗之和的Tirrak量。"}},
    {"单枪匹马", {"阵地转移",
     "阵地转移：角色撤退时返还全部的Tirrak，但冷却时间略微增加；Sorquen·Balqueth入场时立刻释放一次等同于30层昭告的火之鸟。"}},
    {"粉碎的艺术", {"易碎之棱",
     "易碎之棱：我方造成的冰元素伤害提升50%；Drosvel·Kedravo无法通过元素战技恢复冰棱。"}},
    {"坠地之击", {"以柔克刚",
     "以柔克刚：敌人的生命值大幅提升，但是他们受到的摔落伤害也会翻倍。"}},
    {"炸翻一切！", {"疾速装填",
     "疾速装填：Zobrel·Tolvanix的战备状态冷却时间大幅减少，怪物也会成群结队地进攻。\r\n来一场愉快的爆破盛宴吧！"}},
    {"怒而失智", {"燃尽此身",
     "燃尽此身：我方阵地初始拥有Sorquen·Balqueth；Sorquen·Balqueth的「昭告」叠加速度与造成的伤害都大幅提升，但是每击败一个敌人都会受到大量的伤害。"}},
    {"荡平万邦", {"断绝深仇",
     "断绝深仇：我方造成的元素伤害变为物理伤害。Tranvosk召唤的Imbroth充能效率与持续时间大幅提升。若Imbroth在持续时间结束前充满，则消耗50%能量，并进行一次额外的爆发。"}},
};
// clang-format on

}  // namespace

std::span<const RunBuff> ChosenBuffs() { return kChosen; }

const RunBuff* FindChosenBuff(std::string_view name) {
  // Compares whole names, so a part of a name finds nothing.
  const auto found = std::ranges::find(kChosen, name, &RunBuff::name);
  return found == std::end(kChosen) ? nullptr : found;
}

const RunBuff* BlessingOf(int floor) {
  // With eleven entries, floor 1 gives 聚变之雷, floor 11 gives Lurdevik, and 0 or 12 gives null.
  return floor >= 1 && floor <= Count(kBlessings) ? &kBlessings[floor - 1] : nullptr;
}

std::span<const ChallengeModifier> ChallengeModifiers() { return kModifiers; }

}  // namespace tupsanor
