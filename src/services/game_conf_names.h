// The names in the asset registry. Each is a field of GameConf, so a wrong one fails to compile.
#pragma once

// clang-format off

// Projectiles and pickups.
#define TUPSANOR_PROJECTILES(X) \
  X(普通箭) X(Tirrak) X(小Tirrak) X(大Tirrak) X(Tirrak_10) X(Tirrak_5) X(Tirrak_1) X(火元素箭) \
  X(下落火元素箭) X(冰元素箭) X(Umbrett的球形闪电) X(OskadarE特效) X(Pemdrik的风灵) \
  X(FestrabuQ子弹) X(Plindrat的冰箭) X(Plindrat的强化冰箭) X(Plindrat的下落冰箭) \
  X(Dervoll的冰晶信标) X(Krandu的雷弹) X(Zobrel的炸弹) X(Zobrel的Quibsen) X(Zobrelsp的诡雷) \
  X(Zobrelsp的炸弹) X(射手Tobrunk人的箭) X(大型水史莱姆的水球) X(大型火史莱姆的火球) \
  X(大型风史莱姆的风弹) X(大型雷史莱姆的电) X(大型冰史莱姆的冰弹) X(火箭Tobrunk人的火箭) \
  X(雷箭Tobrunk人的雷箭) X(冰箭Tobrunk人的冰箭) X(爆弹Tobrunk人的火史莱姆) \
  X(雷弹Tobrunk人的雷史莱姆) X(冰弹Tobrunk人的冰史莱姆) X(超巨型水史莱姆的水史莱姆) \
  X(Tobrunk冰甲王的大型冰史莱姆) X(风Tobrunk萨满的龙卷风) X(冰护罩法师的冰锥) \
  X(水护罩法师的水球) X(火护罩法师的火龙) X(古代机兵的导弹) X(Yrvandel的风弹) X(Yrvandel的风炮) \
  X(火铳游击兵的子弹) X(冰Mabrezzo的冰弹) X(雪猪首领的雪球) X(火鱼) X(水鱼) X(冰鱼) X(雷鱼) \
  X(火之药剂师的燃烧瓶) X(冰之药剂师的冰瓶) X(魔化Dezmolt的雪球) X(流星) X(冰锥)

// Area effects and summons.
#define TUPSANOR_EFFECTS(X) \
  X(火爆炸特效) X(水爆炸特效) X(雷爆炸特效) X(冰爆炸特效) X(风爆炸特效) X(雪爆炸特效) X(火光) \
  X(雷光) X(水光) X(冰光) X(岩光) X(风光) X(草光) X(超载特效) X(超导特效) X(碎冰特效) \
  X(扩散火特效) X(扩散水特效) X(扩散冰特效) X(扩散雷特效) X(结晶晶片) X(结晶盾) X(放置特效) \
  X(元素爆发特效) X(深渊传送门) X(涟漪) X(Cledrix星盘) X(水面感电特效) X(Helvasko特效) \
  X(冲击波特效) X(球棒特效) X(旅行者的准星) X(Tuvrik进化特效) X(Hemvirel爆炸特效) \
  X(诡雷爆炸特效) X(Gudvash的护盾e) X(Gudvash的护盾q) X(单手剑挥砍特效) X(双手剑挥砍特效) \
  X(双手剑挥砍特效_火) X(双手剑挥砍特效_岩) X(长枪挥砍特效) X(DrosvelE特效) X(DrosvelspE特效) \
  X(DrosvelQ特效) X(DrosvelspQ特效) X(Drosvelsp的护盾) X(UmbrettQ特效) X(Trozelm的水花) \
  X(Trozelm的水环) X(TrozelmQ特效) X(SorquenE1特效) X(SorquenE2特效) X(SorquenE3特效) \
  X(SorquenQ特效) X(SorquenspE1特效) X(SorquenspE2特效) X(SorquenspE3特效) X(SorquenspQ特效) \
  X(BrudnayE特效) X(BrudnayspE特效) X(BrudnayspE吸引特效) X(Brudnaysp重击特效) X(BrudnayQ特效) \
  X(BrudnayspQ特效) X(FestrabuQ特效) X(PemdrikE特效) X(PemdrikQ特效) X(Ugrath鼓舞领域) \
  X(Hobrask法阵) X(Plindrat的可爱护盾) X(Plindrat的正义护盾) X(VumbricoA特效) X(VumbricoE特效) \
  X(VumbricoQ特效) X(QuirdonE特效) X(QuirdonE瞬移特效) X(QuirdonQ特效) X(OmvadikE特效) \
  X(OmvadikQ特效) X(Omvadik的雷狼) X(Omvadik雷狼协同攻击特效) X(Dervoll的灵风) X(Krandu) \
  X(Zobrel的Trazzel) X(Zobrel的重击范围) X(Zobrel的重击范围2) X(Zobrel的重击爆炸特效) \
  X(Zobrel的火花) X(Zobrelsp的火光) X(Zobrelsp的准星) X(复苏之露) X(CledrixA特效) \
  X(CledrixZ特效) X(CledrixE特效) X(CledrixQ特效) X(Cledrix泡影特效) X(Nebrosk护盾特效) \
  X(大风车特效) X(Yrvandel吐息特效) X(风龙之息特效) X(Yrvandel风炮命中特效) \
  X(YrvandelUzzamen特效) X(水Tobrunk萨满的降雨) X(冰Mabrezzo术士的冰爆) X(古代重甲的激光) \
  X(警戒环) X(警戒线) X(准星) X(眩晕特效)

// Hazards and obstacles.
#define TUPSANOR_FIELD_OBJECTS(X) \
  X(天外之星场地特效) X(Vortask场地特效) X(风种子) X(陨星碎片) X(火炬) X(冰台) X(冰块) X(冰猪) \
  X(水面结冰) X(魔化果实)

// Elements and auras.
#define TUPSANOR_ICONS(X) \
  X(火元素图标) X(水元素图标) X(冰元素图标) X(雷元素图标) X(草元素图标) X(风元素图标) \
  X(岩元素图标) X(冻结图标) X(燃烧图标) X(激化图标)

// Interface pieces, and the units that have no card row.
#define TUPSANOR_WIDGETS(X) \
  X(网格) X(空白卡片) X(空白武器卡片) X(空白饰品卡片) X(血条) X(Boss血条) X(伤害数字) \
  X(教程条目) X(商品) X(Quarvenne奖励条目) X(Buff卡片) X(LoadingImage) X(助战Tuvrik) X(Movrelt) \
  X(Tezzora) X(Ylmergo) X(Dubbik) X(能量球) X(宝箱)

// Sound effects.
#define TUPSANOR_SOUNDS(X) \
  X(失败) X(胜利) X(点击按钮) X(Tuvrik撤退) X(点击卡片) X(放回卡片) X(传送) X(开门) \
  X(Tuvrik时停) X(Tuvrik时停取消) X(角色放置) X(角色入水) X(点击Tirrak) X(点击Dubbik) \
  X(弹窗弹出) X(弹窗收回) X(一波号角) X(购买) X(选择元素) X(装备武器) X(装备饰品) \
  X(释放元素爆发) X(对话) X(宝箱出现) X(打开宝箱) X(Helvasko) X(球棒) X(角色死亡) X(射击) \
  X(单手剑击中) X(双手剑击中) X(长枪击中) X(火元素箭蓄力) X(火元素箭蓄力2倍速) X(冰元素箭蓄力) \
  X(冰元素箭蓄力2倍速) X(Hemvirel放置) X(Hemvirel爆炸) X(DrosvelE) X(DrosvelQ) X(UmbrettA) \
  X(UmbrettQ) X(TrozelmA) X(TrozelmE) X(TrozelmQ) X(SorquenE) X(SorquenE3) X(SorquenQ) \
  X(OskadarE) X(BrudnayE) X(BrudnayQ) X(FestrabuQ) X(PemdrikA) X(PemdrikE) X(PemdrikQ) \
  X(Ugrath入场) X(Hobrask入场) X(Gurnash入场) X(PlindratE) X(VumbricoA) X(VumbricoE) \
  X(VumbricoQ) X(QuirdonE) X(QuirdonQ) X(OmvadikE) X(OmvadikQ) X(Omvadik雷狼) X(Dervoll入场) \
  X(Kwotarn入场) X(Zobrel重击) X(ZobrelQ) X(Quibsen爆炸) X(Zobrelsp投掷) X(诡雷爆炸) \
  X(Brudnaysp重击) X(BrudnayspE吸引) X(CledrixA) X(CledrixZ) X(CledrixE) X(CledrixQ) \
  X(Tobrunk人攻击) X(史莱姆攻击) X(射手Tobrunk人发射) X(射手Tobrunk人的箭击中) \
  X(大型水史莱姆发射水球) X(大型火史莱姆发射火球) X(大型风史莱姆发射风弹) X(大型雷史莱姆放电) \
  X(大型冰史莱姆发射冰弹) X(木盾格挡) X(冰盾格挡) X(冲锋Tobrunk人冲锋) X(火斧Tobrunk暴徒跳劈) \
  X(木盾Tobrunk暴徒破盾) X(古代机兵攻击) X(古代机兵大风车) X(古代机兵导弹) X(古代重甲激光) \
  X(旋风球坠落) X(旋风球冲锋) X(风Tobrunk萨满发射龙卷风) X(冰Tobrunk萨满发射冰锥) \
  X(Tobrunk萨满吟诵) X(Tobrunk萨满吟诵2) X(护罩法师吟诵) X(护罩法师传送) X(Yrvandel技能1) \
  X(Yrvandel入场) X(Yrvandel技能25) X(Yrvandel技能34) X(Yrvandel技能7) X(Yrvandel白盾受击) \
  X(Yrvandel风弹命中) X(Yrvandel技能7命中) X(Yrvandel瘫痪) X(Yrvandel击败) X(Yrvandel死亡) \
  X(传送门) X(风拳开盾) X(风拳嘲讽) X(雷锤下砸) X(雷锤嘲讽) X(火铳射击) X(火铳嘲讽) \
  X(冰Mabrezzo术士冰爆) X(冰Mabrezzo术士嘲讽) X(冰Mabrezzo术士开盾) X(Tobrunk王砸地) \
  X(Tobrunk王投掷) X(雪猪首领冲撞) X(雪猪首领投掷) X(Dezmolt钻地) X(普通箭命中) X(火元素箭命中) \
  X(冰元素箭命中) X(大型水史莱姆的水球击中) X(大型冰史莱姆的冰弹命中) X(Umbrett球形闪电命中) \
  X(Krandu的雷弹命中) X(超载) X(超导) X(扩散)

// Battle music, in phases.
#define TUPSANOR_TRACKS(X) \
  X(Nolstrap) X(Nolstrap天外之星) X(Vemdral) X(Vemdral天外之星) X(Hagdorin) X(Pundroz) \
  X(Pundroz天外之星) X(Glombet) X(Chevrask) X(Uzzamen) X(Fletzan)

// Joins the five lists whose names become `const Template*` fields, so that GameConf declares them
// with one macro. Sounds and tracks stay outside because their fields have other types. X is
// applied to each name with nothing between the results, so the macro passed in must bring its own
// semicolon: with GameConf's TUPSANOR_FIELD, X(火鱼) becomes `const Template* 火鱼 = nullptr;`. These
// fields share one class with the sounds and tracks, so a name used twice, even across lists,
// declares a member twice and does not compile. A new list of templates gets its fields only when
// it is added here.
#define TUPSANOR_TEMPLATES(X) \
  TUPSANOR_PROJECTILES(X) TUPSANOR_EFFECTS(X) TUPSANOR_FIELD_OBJECTS(X) TUPSANOR_ICONS(X) \
  TUPSANOR_WIDGETS(X)

// clang-format on
