// A behaviour-tree asset: the JSON description of a tree, shared by every runner that
// installs it (each runner builds its own task instances from it). Form:
//   { "variables": [ {"name": "enemy", "type": "SharedUnit"}, {"name": "n", "type": "SharedInt", "value": 3} ],
//     "root": { "task": "Sequence", "children": [ { "task": "Attack", "enemy": "enemy" } ] } }
// A task node's other keys are its parameters; shared parameters name a variable.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace bt {

struct TreeAsset {
  std::string name;
  nlohmann::json json;

  static std::shared_ptr<const TreeAsset> FromJson(std::string name, nlohmann::json json);
  // Loads "assets/<path>.json" once per path (Resources cache); nothing when missing.
  static std::shared_ptr<const TreeAsset> Load(const std::string& path);
};

}  // namespace bt
