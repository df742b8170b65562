/*
 * Turns the ABI's mangled type names into readable ones, or leaves them mangled when demangling
 * fails.
 */
#include "engine/base/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string NameOf(const std::type_info& type) {
    const std::string name = FullNameOf(type);
    // Looks for the last scope before any template arguments: "engine::Ref<engine::Curve>" becomes
    // "Ref<engine::Curve>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
