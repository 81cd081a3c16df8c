// The names of C++ types as the log and the templates spell them.
#pragma once

#include <string>
#include <typeinfo>

/// With its namespaces, joined by dots: "TD.Unit".
std::string FullTypeName(const std::type_info& type);

/// Without its namespaces: "Unit".
std::string ShortTypeName(const std::type_info& type);
