// Object trees described in JSON and instantiated under a parent: the asset package's unit, effect
// and panel templates, and scenes that read better as data than as code.
//
//   {"name": "Ant_1002", "tag": "Ant", "layer": "ANT", "active": true,
//    "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//    "behaviours": [{"type": "Ant_1002", "enabled": true,
//                    "properties": {"m_nCode": 1002, "m_hpProgress": {"$ref": "Canvas/HpProgress"}}}],
//    "children": [{"name": "Canvas", "children": [...]}]}
//
// A scene template holds several roots: {"objects": [ ... ]}. Behaviours are made by their registered
// type name; properties reach Behaviour::SetProperty once the whole tree exists (so references to any
// object of the tree resolve), and only then does the tree become active (Awake sees the properties).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/NamedRegistry.h"
#include "engine/Vector.h"

namespace engine {

class Object;

class ObjectTemplate {
 public:
  /// Parses and checks the shape of a template; nullptr and a message on bad input.
  static std::shared_ptr<const ObjectTemplate> Parse(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<const ObjectTemplate> FromJson(nlohmann::json json, std::string* error = nullptr);

  /// The name of the (first) root.
  const std::string& name() const { return name_; }
  const nlohmann::json& json() const { return json_; }
  size_t rootCount() const { return roots_.size(); }

  /// Builds the tree under a parent (nullptr: a root of the current scene) and returns its first root.
  /// An unknown behaviour type or property is logged and skipped; the rest of the tree is built.
  Object* Instantiate(Object* parent = nullptr) const;
  /// The same, with the root placed at a world position.
  Object* Instantiate(Object* parent, Vec3 worldPosition) const;
  std::vector<Object*> InstantiateAll(Object* parent = nullptr) const;

  /// Registers a scene whose builder instantiates this template's roots.
  static void RegisterScene(const std::string& sceneName, std::shared_ptr<const ObjectTemplate> tpl);

 private:
  nlohmann::json json_;
  std::vector<const nlohmann::json*> roots_;
  std::string name_;
};

/// Templates loaded by name (the asset package's "Ant_{0}", "Effect_{0}", …).
using Templates = NamedRegistry<ObjectTemplate>;

}  // namespace engine
