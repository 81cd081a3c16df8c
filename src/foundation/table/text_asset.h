// A named text from the built-in resources.
#pragma once

#include <string>

#include "engine/data/fields.h"

struct TextAsset {
    std::string name;
    std::string text;
};

/// The resource's path. The name is that of the file, without folder and extension.
template <>
struct Codec<TextAsset> {
    static void Read(TextAsset& asset, const JsonValue& json, const ReadContext&);
};
