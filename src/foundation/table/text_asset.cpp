/*
 * Reads a resource path from JSON and loads its text under the bare file name, so "a/b.txt" is
 * named "b".
 */
#include "foundation/table/text_asset.h"

#include "engine/data/resources.h"

void Codec<TextAsset>::Read(TextAsset& asset, const JsonValue& json, const ReadContext&) {
    const std::string& path = json.AsString();
    std::optional<std::string> text = Resources::Read(path);
    if (!text) json.Fail("there is no resource \"" + path + "\"");
    const std::string file = path.substr(path.rfind('/') + 1);
    asset = {file.substr(0, file.rfind('.')), std::move(*text)};
}
