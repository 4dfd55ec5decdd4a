// LiveList: the instances of one component class, kept by the instances themselves (a
// member made and destroyed with each). A class that holds one is searched through it
// (FindObjectOfType, FindObjectsOfType) instead of through every object of the scenes.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace engine {

// A member of T, made with `this`:  engine::LiveList<T> _live{this};  and
// `using LiveListOwner = T;` in T's public part (a class derived from T that is searched
// for by its own name is still searched the long way, since it names itself no owner).
template <class T>
class LiveList {
 public:
  explicit LiveList(T* self) : _self(self) { Items().push_back(self); }
  LiveList(const LiveList&) = delete;
  LiveList& operator=(const LiveList&) = delete;
  ~LiveList() {
    auto& items = Items();
    items.erase(std::find(items.begin(), items.end(), _self));
  }
  // In the order they were made.
  static const std::vector<T*>& All() { return Items(); }

 private:
  static std::vector<T*>& Items() {
    static std::vector<T*> items;
    return items;
  }
  T* _self;
};

template <class T>
concept KeepsLiveList = requires { typename T::LiveListOwner; } && std::is_same_v<typename T::LiveListOwner, T>;

}  // namespace engine
