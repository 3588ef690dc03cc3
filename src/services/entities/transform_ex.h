// TransformEX: searches in, and additions to, the tree of objects.
#pragma once

#include <string_view>

#include "platform/core/behaviour.h"

namespace tupsanor {

struct TransformEX {
  // Its place among its parent's children; -1 for a root.
  static int GetIndex(const Object& node) { return node.Parent() ? node.SiblingIndex() : -1; }

  // By name or path below the parent, or failing that below each child in turn, depth first.
  static Ref<Object> FindTheChildNode(const Object& parent, std::string_view name) {
    if (const Ref<Object> direct = parent.Child(name)) return direct;
    for (const Ref<Object>& child : parent.Children()) {
      if (const Ref<Object> deeper = FindTheChildNode(*child, name)) return deeper;
    }
    return nullptr;
  }

  // Both give null when there is no such node.
  template <class T>
  static Ref<T> GetTheChildNodeComponetScripts(const Object& parent, std::string_view name) {
    const Ref<Object> node = FindTheChildNode(parent, name);
    return node ? node->Get<T>() : nullptr;
  }
  template <class T>
  static Ref<T> AddChildNodeCompnent(const Object& parent, std::string_view name) {
    const Ref<Object> node = FindTheChildNode(parent, name);
    return node ? node->Add<T>() : nullptr;
  }

  // The child ends up at its parent's origin, unturned and unscaled.
  static void AddChildNodeToParentNode(Ref<Object> parent, Object& child) {
    child.SetParent(parent, /*keepWorldPose=*/false);
    child.SetLocalPosition({});
    child.SetLocalScale(1);
    child.SetLocalRotation(0);
  }
};

}  // namespace tupsanor
