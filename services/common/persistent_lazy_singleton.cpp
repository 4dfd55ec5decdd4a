/*
 * Holds the parts of PersistentLazySingleton that do not depend on T: the object's name and the
 * warning for late access.
 */
#include "services/common/persistent_lazy_singleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/engine/debug.h"

namespace kx_detail {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence free as the deleter. On failure the raw type name
  // is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void WarnSingletonDestroyed() {
  engine::Debug::LogWarning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
}

}  // namespace kx_detail
