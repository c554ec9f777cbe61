/*
 * Turns JSON into live object trees in two stages. Parsing checks the shape of every node once and
 * keeps the JSON inside the template, with pointers to its root nodes. Instantiating walks those
 * nodes to create objects and behaviours, queues the property blocks on the way, applies them when
 * all roots exist, and activates the roots last. The build stage reads names, types and lists
 * without testing them again, so it relies on the earlier check.
 */
#include "engine/ObjectTemplate.h"

#include "engine/Behaviour.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Json.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {

using nlohmann::json;

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Checks a node and, recursively, its children; the first problem ends the walk. The path grows
// with each level, so a fault in the children of Canvas under Ant_1002 is reported at
// "/Ant_1002/Canvas". The fields "active", "tag", "layer" and "enabled" are not checked here: with
// a wrong shape they leave the default in place when the tree is built.
bool CheckNode(const json& node, const std::string& where, std::string* error) {
  if (!node.is_object()) return Fail(error, where + ": an object must be a JSON object");
  if (node.contains("name") && !node["name"].is_string()) return Fail(error, where + ": \"name\" must be a text");
  for (const char* key : {"position", "rotation", "scale"}) {
    // The value read is thrown away. Using the same reader as Build means a vector accepted here
    // is also readable there, where the result is ignored.
    Vec3 v;
    if (node.contains(key) && !prop::Read(node[key], v)) return Fail(error, where + ": \"" + key + "\" must be 2 or 3 numbers");
  }
  std::string here = where + "/" + node.value("name", std::string("Object"));
  if (node.contains("behaviours")) {
    const json& list = node["behaviours"];
    if (!list.is_array()) return Fail(error, here + ": \"behaviours\" must be a list");
    for (const json& b : list) {
      if (!b.is_object() || !b.contains("type") || !b["type"].is_string())
        return Fail(error, here + ": every behaviour needs a \"type\" text");
      if (b.contains("properties") && !b["properties"].is_object())
        return Fail(error, here + ": \"properties\" of " + b["type"].get<std::string>() + " must be an object");
    }
  }
  if (node.contains("children")) {
    if (!node["children"].is_array()) return Fail(error, here + ": \"children\" must be a list");
    for (const json& c : node["children"])
      if (!CheckNode(c, here, error)) return false;
  }
  return true;
}

// A layer by name ("ENEMY") or by number; anything else is logged and leaves the object on its layer.
void ReadLayer(const json& v, Object* o, const std::string& templateName) {
  int layer = -1;
  if (v.is_string()) layer = Layers::NameToLayer(v.get<std::string>());
  else if (!prop::Read(v, layer)) layer = -1;
  if (Layers::IsValid(layer)) o->layer = layer;
  else Log::Warning("Template '{0}': {1} has no layer {2}", templateName, o->path(), v.dump());
}

// A property block waiting for the whole tree. The JSON pointer leads into the template's own
// json_, so an entry must not outlive the template.
struct Pending {
  Behaviour* behaviour;
  const json* properties;
  std::string where;
};

Object* Build(const json& node, Object* parent, const std::string& templateName, std::vector<Pending>& pending,
              bool root) {
  Object* o = Object::Create(node.value("name", std::string("Object")), parent);
  bool active = true;
  if (node.contains("active")) prop::Read(node["active"], active);
  // A child takes its own flag at once, while a root is held inactive whatever its flag says;
  // InstantiateAll reads the flag again and applies it at the end.
  o->SetActive(active && !root);
  if (node.contains("tag") && node["tag"].is_string()) o->tag = node["tag"].get<std::string>();
  if (node.contains("layer")) ReadLayer(node["layer"], o, templateName);
  if (node.contains("position")) prop::Read(node["position"], o->localPosition);
  if (node.contains("rotation")) prop::Read(node["rotation"], o->localEulerAngles);
  if (node.contains("scale")) prop::Read(node["scale"], o->localScale);
  if (node.contains("behaviours")) {
    for (const json& b : node["behaviours"]) {
      std::string type = b["type"].get<std::string>();
      auto made = BehaviourRegistry::Create(type);
      if (!made) {
        Log::Error("Template '{0}': no behaviour type '{1}' for {2}", templateName, type, o->path());
        continue;
      }
      bool enabled = true;
      if (b.contains("enabled")) prop::Read(b["enabled"], enabled);
      made->setEnabled(enabled);
      // The pointer made is moved away here, so the queue below has to use the one AddBehaviour
      // returns.
      Behaviour* raw = o->AddBehaviour(std::move(made));
      if (b.contains("properties")) pending.push_back({raw, &b["properties"], o->path() + " " + type});
    }
  }
  if (node.contains("children"))
    for (const json& c : node["children"]) Build(c, o, templateName, pending, false);
  return o;
}

}  // namespace

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Parse(std::string_view text, std::string* error) {
  ParsedJson parsed = ParseJson(text);
  if (!parsed) {
    Fail(error, parsed.error);
    return nullptr;
  }
  return FromJson(std::move(parsed.value), error);
}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::FromJson(nlohmann::json j, std::string* error) {
  auto tpl = std::make_shared<ObjectTemplate>();
  // The move comes before any node address is taken, because roots_ points into json_; changing
  // json_ later could leave those pointers dangling.
  tpl->json_ = std::move(j);
  const nlohmann::json& root = tpl->json_;
  if (root.is_object() && root.contains("objects")) {
    if (!root["objects"].is_array() || root["objects"].empty()) {
      Fail(error, "\"objects\" must be a list of objects");
      return nullptr;
    }
    for (const nlohmann::json& o : root["objects"]) tpl->roots_.push_back(&o);
  } else {
    // Without an "objects" key the whole value is the single root, even if it is no object;
    // CheckNode then rejects it.
    tpl->roots_.push_back(&root);
  }
  for (const nlohmann::json* r : tpl->roots_)
    if (!CheckNode(*r, "", error)) return nullptr;
  // Must follow the checks: value() throws on a node that is no object or whose name is no string.
  tpl->name_ = tpl->roots_.front()->value("name", std::string("Object"));
  return tpl;
}

// All roots are built before the first property is set, so a reference in one root can name an
// object in a later one.
std::vector<Object*> ObjectTemplate::InstantiateAll(Object* parent) const {
  std::vector<Object*> roots;
  std::vector<bool> wanted;
  std::vector<Pending> pending;
  for (const nlohmann::json* node : roots_) {
    // A root stays inactive while its tree fills, so no behaviour wakes before its properties are set.
    Object* root = Build(*node, parent, name_, pending, true);
    roots.push_back(root);
    bool active = true;
    if (node->contains("active")) prop::Read((*node)["active"], active);
    wanted.push_back(active);
  }
  {
    // The block closes the scope before the roots are activated, so it covers the SetProperty
    // calls and nothing after them.
    prop::RefScope scope(roots);
    for (const Pending& p : pending) {
      for (const auto& [key, value] : p.properties->items()) {
        if (!p.behaviour->SetProperty(key, value))
          Log::Warning("Template '{0}': {1} does not take property '{2}' = {3}", name_, p.where, key, value.dump());
      }
    }
  }
  for (size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(wanted[i]);
  return roots;
}

Object* ObjectTemplate::Instantiate(Object* parent) const {
  std::vector<Object*> roots = InstantiateAll(parent);
  return roots.empty() ? nullptr : roots.front();
}

// Only the first root is moved, and only after its active state has been applied; further roots
// keep the positions from the template.
Object* ObjectTemplate::Instantiate(Object* parent, Vec3 worldPosition) const {
  Object* root = Instantiate(parent);
  if (root) root->setPosition(worldPosition);
  return root;
}

void ObjectTemplate::RegisterScene(const std::string& sceneName, std::shared_ptr<const ObjectTemplate> tpl) {
  // The builder holds a share of the template, which keeps it alive as long as the builder exists.
  // A null template gives a builder that adds nothing.
  SceneManager::Register(sceneName, [tpl] {
    if (tpl) tpl->InstantiateAll(nullptr);
  });
}

}  // namespace engine
