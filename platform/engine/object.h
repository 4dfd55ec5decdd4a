// Base of everything that lives in a scene (objects and components) and the weak
// reference that tests empty once its target is gone. Game code holds Ref<T> across
// frames ("is the main controller still there?") instead of raw pointers.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // A token that lives exactly as long as this object; Ref<T> watches it.
  std::weak_ptr<const void> LifeToken() const { return _token; }
  unsigned long InstanceId() const { return _id; }

 protected:
  // Ends every Ref to this object now, before its memory goes (destroyed objects).
  void ExpireRefs() { _token.reset(); }

 private:
  std::shared_ptr<const void> _token = std::make_shared<int>(0);
  unsigned long _id = NextId();
  static unsigned long NextId();
};

// Weak handle to an Object (or subclass). Empty when never set or once the target
// has been destroyed; never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _token = static_cast<const Object*>(target)->LifeToken();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return (_target && !_token.expired()) ? _target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { _target = nullptr; _token.reset(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _token;
};

}  // namespace engine
