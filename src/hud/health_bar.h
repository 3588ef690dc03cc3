// 血条: the health bar that floats by a unit, or for a boss lies under the field.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/behaviour.h"

namespace tupsanor {

class Image;
class ShieldTable;
class Template;
class Text;

class 血条 final : public Behaviour {
 public:
  static void Describe(Type<血条>& type);
  // A bar on the interface's layer for them, ready for Init.
  static Ref<血条> Create(const Template* original);

  // What the late update reads comes first, its own state included: a crowd's bars do not stay in
  // the cache.
  Ref<Object> father;
  Vec2 offset;
  bool isBoss = false;
  float buffTime = 0.5f;  // seconds for a trailing fill to catch up

 private:
  // A fill that closes its gap to another.
  struct Trail {
    float gap = 0;
    float elapsed = 0;

    void Restart(Image& buffer, const Image& main);
    void Step(Image& buffer, const Image& main, float duration);
  };

  Trail healthTrail_, shieldTrail_;
  // What `整体` was last switched to, so that a crowd's bars need not look at it in every frame.
  std::optional<bool> shown_;

 public:
  Ref<Object> elementLogoColumn;  // the row for the owner's element icons
  Ref<Object> 黑底;               // the shield's backing
  Ref<Image> 血条缓冲条;          // trails the health
  Ref<Image> 血量条;              // health
  Ref<Image> 盾条;                // the top layer of the shields
  Ref<Image> 盾条缓冲条;
  Ref<Object> 盾图标;
  Ref<Text> 盾数字;  // the full layers beneath the top one
  Ref<Object> 整体;  // all that the player can switch off

  // `element` matters only with `isElementColor`.
  void Init(Ref<Object> owner, Vec2 pos, std::string_view element, bool boss, bool isElementColor);
  // `shieldDict` may be null; `layerValue` is the amount of shield that fills the bar once.
  void UpdateBar(float hp, float MaxHp, const ShieldTable* shieldDict, int layerValue);
  void MoveToTheTop();

  void LateUpdate() override;

 private:
  void UpdateShield(const ShieldTable* shields, int layerValue);
  // Where the bar belongs in the world.
  Vec2 Place() const;
  void Show(bool shown);
};

}  // namespace tupsanor
