// Shared variables: named values of one tree that its tasks read and write. The runtime
// knows the generic kinds below; other layers add their own kinds by deriving from
// SharedVariable<T> and registering a type name (see TaskRegistry).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace bt {

class SharedVariableBase {
 public:
  virtual ~SharedVariableBase() = default;
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // Reads an initial value from the tree asset; false when the JSON does not fit.
  virtual bool LoadValue(const nlohmann::json& /*value*/) { return false; }
  // The value as JSON for inspection (objects without a JSON form give null).
  virtual nlohmann::json ValueJson() const { return nullptr; }

 private:
  std::string _name;
};

template <class T>
class SharedVariable : public SharedVariableBase {
 public:
  SharedVariable() = default;
  explicit SharedVariable(T value) : _value(std::move(value)) {}
  const T& Value() const { return _value; }
  T& Value() { return _value; }
  void SetValue(T value) { _value = std::move(value); }

  bool LoadValue(const nlohmann::json& value) override {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      try {
        _value = value.get<T>();
        return true;
      } catch (const nlohmann::json::exception&) {
        return false;
      }
    } else {
      return false;
    }
  }
  nlohmann::json ValueJson() const override {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) return _value;
    else return nullptr;
  }

 protected:
  T _value{};
};

using SharedBool = SharedVariable<bool>;
using SharedInt = SharedVariable<int>;
using SharedFloat = SharedVariable<float>;
using SharedString = SharedVariable<std::string>;

// The variables of one running tree, by name.
class Variables {
 public:
  void Add(std::shared_ptr<SharedVariableBase> variable) {
    _byName[variable->Name()] = std::move(variable);
  }
  SharedVariableBase* Get(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
  }
  template <class V>
  V* Get(const std::string& name) const { return dynamic_cast<V*>(Get(name)); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& [n, v] : _byName) out.push_back(n);
    return out;
  }

 private:
  std::map<std::string, std::shared_ptr<SharedVariableBase>> _byName;
};

}  // namespace bt
