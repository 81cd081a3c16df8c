/*
 * Makes readable names out of the compiler's type names. FullTypeName demangles and puts dots
 * between the parts; ShortTypeName cuts its result down.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence free as the deleter. It returns null on failure,
    // and then the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Has to come before the next replacement, which would break up the "::" this one looks for.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches backwards from the first '<', so dots inside template arguments do not count:
    // "A.Box<B.Item>" gives "Box<B.Item>".
    const size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}
