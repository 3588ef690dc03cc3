// Turns the definition of a template or a scene into a tree of objects.
#include "platform/assets/template.h"

#include <set>

#include "platform/assets/catalog.h"
#include "platform/assets/type.h"

namespace tupsanor {
namespace {

// Keys that describe the node itself. Any other key on a node must lead to a behaviour class.
const Names kNodeKeys = {"extends", "name",  "class",  "tag",     "pos",
                         "rot",     "scale", "active", "children"};

// Takes one name or a list of them. The result is a copy, so it outlives the removal of `extends`
// from the node.
std::vector<Data> BasesOf(const Data& node) {
  const Data* bases = node.Find("extends");
  if (!bases) return {};
  return bases->IsScalar() ? std::vector{*bases} : bases->AsList();
}

// Without a `name`, the last segment of the key serves: "enemies/bat" gives "bat", and a key with
// no slash is used whole.
std::string NameOf(const Data& node) {
  const Data* name = node.Find("name");
  return name ? name->AsText() : node.key.substr(node.key.rfind('/') + 1);
}

// Works on keys and texts at every depth: for the name "Bat", the key "$View" becomes "BatView".
void FillInName(Data& data, const std::string& name) {
  for (std::string* text : {&data.key, &data.text}) {
    if (Contains(*text, "$")) *text = Replace(*text, "$", name);
  }
  for (Data& item : data.items) FillInName(item, name);
}

// Runs after flattening, so a null written over a base's key removes that key. Nulls in a list
// stay, since dropping them would shift the later items.
void DropNulls(Data& data) {
  if (data.IsMap()) std::erase_if(data.items, [](const Data& item) { return item.IsNull(); });
  for (Data& item : data.items) DropNulls(item);
}

// Resolves every `extends` in a definition.
class Flattener {
 public:
  // Names are filled in before the bases are looked up, so `extends` may itself contain "$". The
  // node is a copy, and the catalog's definition stays as written.
  Data Flatten(Data node, const std::string& name) {
    FillInName(node, name);
    return Inherit(std::move(node), name);
  }

  // The templates reached through `extends`, directly or by way of other bases; LeafNames collects
  // them.
  std::set<std::string> used;

 private:
  Data Inherit(Data node, const std::string& name) {
    // Called for its check alone: a node that is a scalar or a list fails here.
    node.AsMap();
    const std::vector<Data> bases = BasesOf(node);
    std::erase_if(node.items, [](const Data& item) { return item.key == "extends"; });
    for (Data& item : node.items) {
      if (item.key != "children") continue;
      item.AsMap();
      // Children are resolved before the merge below, while each still has its own `extends`. The
      // bases of a child are filled in with the child's name, not the parent's.
      for (Data& child : item.items) child = Inherit(child, NameOf(child));
    }
    if (bases.empty()) return node;

    Data flat;
    // Later layers win: if the first base sets a value to 1, the second to 2 and the node to 3,
    // the result is 3, or 2 when the node is silent.
    for (const Data& base : bases) flat.Merge(Base(base, name));
    flat.Merge(node);
    flat.key = node.key;
    return flat;
  }

  Data Base(const Data& reference, const std::string& name) {
    const Data& definition = Catalog::Templates().Base(reference, chain_, "template");
    const std::string& base = reference.AsText();
    used.insert(base);
    // The chain lists the bases now being expanded, outermost first. A fault skips the pop below,
    // so a Flattener must not be used again after one.
    chain_.push_back(base);
    Data flat = Flatten(definition, name);
    chain_.pop_back();
    // Otherwise a base's explicit name would rename whatever extends it.
    std::erase_if(flat.items, [](const Data& item) { return item.key == "name"; });
    return flat;
  }

  Names chain_;
};

// Wraps a scene's roots as the children of one node, so that scenes go through the same flattening
// and building as templates.
Data SceneAsNode(const std::string& name, Data roots) {
  Data node;
  node.kind = Data::Kind::Map;
  node.key = name;
  roots.key = "children";
  node.items.push_back(std::move(roots));
  return node;
}

}  // namespace

// Builds in passes: Fill makes the objects and attaches their behaviours, and pending_ carries the
// fields over to be read afterwards.
class TemplateBuilder {
 public:
  static std::unique_ptr<Object> Build(const Data& definition) {
    Data flat = Flattener().Flatten(definition, NameOf(definition));
    DropNulls(flat);
    TemplateBuilder builder;
    std::unique_ptr<Object> root(new Object);
    builder.Fill(*root, flat);
    // Fields may refer to any part of the tree, so they are read once all of it stands.
    for (const auto& [behaviour, fields] : builder.pending_) {
      behaviour->type().Load(behaviour, fields, behaviour->object());
    }
    // A pass of its own, so that OnLoaded finds the fields of the whole tree read and not just its
    // own.
    for (const auto& [behaviour, fields] : builder.pending_) behaviour->OnLoaded(fields);
    return root;
  }

 private:
  struct Entry {
    const TypeInfo* type;
    Data fields;
  };

  void Fill(Object& object, const Data& node) {
    object.name = NameOf(node);
    // Gathered before anything is attached, because a later key can still change the class of an
    // earlier entry.
    std::vector<Entry> entries;
    for (const Data& item : node.AsMap()) {
      if (Contains(kNodeKeys, item.key)) {
        ReadNodeKey(object, item);
      } else if (const Data* borrowed = node.Find("class"); borrowed && item.key == object.name) {
        // With `class: Enemy`, a node named Bat may hold its fields under the key Bat, and they
        // are read as Enemy's.
        Data renamed = item;
        renamed.key = borrowed->AsText();
        AddEntry(entries, renamed);
      } else {
        AddEntry(entries, item);
      }
    }
    for (Entry& entry : entries) {
      // Checked only now, since an entry begun by an abstract base may have been raised to a
      // subclass by a later key.
      if (!entry.type->create)
        entry.fields.Fail(entry.fields.key + " is abstract; name a subclass");
      pending_.emplace_back(object.Attach(*entry.type), std::move(entry.fields));
    }
    const Data* children = node.Find("children");
    if (!children) return;
    for (const Data& item : children->AsMap()) {
      auto* child = new Object;
      child->Link(&object);
      Fill(*child, item);
    }
  }

  static void ReadNodeKey(Object& object, const Data& item) {
    if (item.key == "tag") object.tag_ = item.AsText();
    if (item.key == "rot") object.local_.rot = item.AsFloat();
    if (item.key == "scale") object.local_.scale = ReadValue<Vec2>(item);
    if (item.key == "active") object.activeSelf_ = item.AsBool();
    if (item.key != "pos") return;
    Data planar = item;
    // A third number is the depth: [1, 2, 5] gives the position (1, 2) and the depth 5.
    if (planar.AsList().size() == 3) {
      object.depth = planar.items.back().AsFloat();
      planar.items.pop_back();
    }
    object.local_.pos = ReadValue<Vec2>(planar);
  }

  // A class and its subclass on one node are one behaviour, so a family can set its base's fields.
  static void AddEntry(std::vector<Entry>& entries, const Data& item) {
    const TypeInfo* type = TypeInfo::Find(item.key);
    if (!type) {
      // A misspelt node key ends up here too, so those keys are among the suggestions.
      Names known = TypeInfo::AllNames();
      known.insert(known.end(), kNodeKeys.begin(), kNodeKeys.end());
      item.FailUnknown("behaviour", item.key, known);
    }
    for (Entry& entry : entries) {
      if (!type->IsA(*entry.type) && !entry.type->IsA(*type)) continue;
      entry.fields.Merge(item);
      // The entry keeps the more derived class whichever key comes first, while the fields of the
      // later key win.
      if (type->IsA(*entry.type)) entry.type = type;
      return;
    }
    entries.push_back({type, item});
  }

  std::vector<std::pair<Behaviour*, Data>> pending_;
};

std::unique_ptr<Object> BuildPrototype(const Data& definition) {
  return TemplateBuilder::Build(definition);
}

Template::~Template() = default;

// Only checks that the name exists; a faulty definition comes to light in Prototype.
std::unique_ptr<Template> Template::Load(const std::string& name) {
  return Catalog::Templates().Has(name) ? std::make_unique<Template>() : nullptr;
}

const Object& Template::Prototype() const {
  // Needs the path, which Fetch sets after Load has returned. If building throws, the pointer
  // stays null and the next call tries again.
  if (!prototype_) prototype_ = BuildPrototype(Catalog::Templates().Get(Path()));
  return *prototype_;
}

Names Template::LeafNames() {
  Names names = Catalog::Templates().AllNames();
  std::set<std::string> extended;
  // Takes a function rather than the data, so that faults in reading are caught along with those
  // in flattening.
  const auto visit = [&extended](auto&& read) {
    Flattener flattener;
    try {
      const Data definition = read();
      flattener.Flatten(definition, NameOf(definition));
      extended.merge(flattener.used);
    } catch (const ContentError&) {
      // Building it will report the fault, or it is a base that only works when extended.
    }
  };
  for (const std::string& name : names) visit([&] { return Catalog::Templates().Get(name); });
  for (const std::string& scene : Content::List("scenes", ".yaml")) {
    visit([&] { return SceneAsNode(scene, *Content::ReadData(scene)); });
  }
  std::erase_if(names, [&](const std::string& name) { return extended.contains(name); });
  return names;
}

SceneTemplate::~SceneTemplate() = default;

std::unique_ptr<SceneTemplate> SceneTemplate::Load(const std::string& name) {
  // The resource path is the bare name: "town" reads scenes/town.yaml and names the prototype
  // "town".
  std::optional<Data> roots = Content::ReadData("scenes/" + name);
  if (!roots) return nullptr;
  auto scene = std::make_unique<SceneTemplate>();
  scene->prototype = BuildPrototype(SceneAsNode(name, std::move(*roots)));
  return scene;
}

}  // namespace tupsanor
