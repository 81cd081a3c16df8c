/*
 * Reads an SVG sheet into its sprites and the markup needed to draw them again. Expat passes over
 * each file once, giving a flat list of elements for the checks and the raw text inside the root
 * for the output. ReadSheet joins the shared, included and own documents before checking them,
 * since references may cross files, but makes sprites from the sheet's own symbols alone. Whatever
 * is wrong ends in Fail, which throws with the place of the trouble.
 */
#include "atlas/sheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <expat.h>
#include <fmt/core.h>

#include "atlas/pages.h"

namespace {

using Attributes = std::map<std::string, std::string>;

// The place is stored as text because the checks run after parsing, when the parser's line number
// no longer tells where an element stood.
struct Element {
    std::string tag;
    Attributes attributes;
    std::string place;  // "file:line"
};

struct Document {
    std::vector<Element> elements;  // in file order, the root first
    std::string content;            // the markup between the root's tags
};

[[noreturn]] void Fail(const std::string& place, const std::string& problem) {
    throw std::runtime_error(place + ": " + problem);
}

// Good for one Parse: the document is moved out at the end, and expat has been told that its input
// is complete. The static handlers get back to the object through the user data.
class Parser {
public:
    explicit Parser(std::string file) : _file(std::move(file)) {}

    Document Parse() {
        std::ifstream stream(_file, std::ios::binary);
        if (!stream) Fail(_file, "cannot be read");
        const std::string text(std::istreambuf_iterator<char>(stream), {});

        XML_SetUserData(_xml.get(), this);
        XML_SetElementHandler(_xml.get(), &Parser::OnOpen, &Parser::OnClose);
        // The whole text goes in as one final piece, so an unclosed root is an error, and expat's
        // byte offsets are also positions in `text`.
        if (XML_Parse(_xml.get(), text.data(), static_cast<int>(text.size()), true) != XML_STATUS_OK) {
            Fail(Place(), XML_ErrorString(XML_GetErrorCode(_xml.get())));
        }
        // A self-closing or empty root has no bytes between its tags, and its content stays empty.
        if (_lastClose > _contentStart)
            _document.content = text.substr(_contentStart, _lastClose - _contentStart);
        return std::move(_document);
    }

private:
    static void OnOpen(void* data, const char* tag, const char** pairs) {
        auto& self = *static_cast<Parser*>(data);
        if (self._document.elements.empty()) {
            // The offset is where the tag starts, so its length must be added: a root tag of 20
            // bytes at offset 10 gives content from 30.
            self._contentStart = self.Offset() + XML_GetCurrentByteCount(self._xml.get());
        }
        Element& element = self._document.elements.emplace_back(tag, Attributes{}, self.Place());
        // Expat hands over names and values in turn, ended by a null pointer.
        for (; *pairs; pairs += 2) element.attributes[pairs[0]] = pairs[1];
    }

    static void OnClose(void* data, const char*) {
        auto& self = *static_cast<Parser*>(data);
        // Every closing tag overwrites this. The root closes last, so the value that remains is
        // where the content ends.
        self._lastClose = self.Offset();
    }

    size_t Offset() const { return XML_GetCurrentByteIndex(_xml.get()); }
    std::string Place() const { return fmt::format("{}:{}", _file, XML_GetCurrentLineNumber(_xml.get())); }

    std::string _file;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _xml{XML_ParserCreate(nullptr),
                                                                      XML_ParserFree};
    Document _document;
    size_t _contentStart = 0;
    size_t _lastClose = 0;
};

/// The `N` numbers of an attribute, or nothing when the element lacks it.
template <size_t N>
std::optional<std::array<double, N>> Numbers(const Element& element, const std::string& attribute) {
    const auto found = element.attributes.find(attribute);
    if (found == element.attributes.end()) return std::nullopt;

    std::string text = found->second;
    // SVG lists may use commas, so "0,0 32 32" reads as four numbers.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, N> numbers{};
    for (double& number : numbers) stream >> number;
    // Too few numbers or a word leave the stream failed; one more token after the last number
    // means too many.
    if (std::string rest; !stream || stream >> rest) {
        Fail(element.place, fmt::format("{} takes {} number(s)", attribute, N));
    }
    return numbers;
}

// An element's own scale replaces the fallback and is not multiplied by it: 3 on a symbol in a
// sheet of 2 gives 3.
double ScaleOf(const Element& element, double fallback) {
    const double scale = Numbers<1>(element, "data-scale").value_or(std::array{fallback})[0];
    if (scale <= 0) Fail(element.place, "data-scale must be above 0");
    return scale;
}

/// An attribute of the symbol, or else of the sheet's root.
std::string Inherited(const Element& symbol, const Element& root, const std::string& attribute) {
    // Presence decides, not content: an empty data-page on a symbol overrides the root's and puts
    // the sprite on the main pages.
    for (const Element* element : {&symbol, &root}) {
        if (const auto found = element->attributes.find(attribute); found != element->attributes.end())
            return found->second;
    }
    return "";
}

// A missing or empty value counts as yes, so a sprite must opt out explicitly.
bool NeedsHalfSize(const Element& symbol, const Element& root) {
    const std::string value = Inherited(symbol, root, "data-half-size");
    if (value.empty() || value == "yes") return true;
    if (value != "no") Fail(symbol.place, "data-half-size is yes or no");
    return false;
}

Sprite ReadSprite(const Element& symbol, const Element& root, double sheetScale) {
    const auto box = Numbers<4>(symbol, "viewBox");
    if (!box || !symbol.attributes.contains("id")) Fail(symbol.place, "a symbol needs an id and a viewBox");

    const auto [left, top, width, height] = *box;
    const double scale = ScaleOf(symbol, sheetScale);
    // Keeps the precondition of PackPages. The test comes before rounding, and as the limit is a
    // whole number, rounding cannot lift a side above it.
    if (width <= 0 || height <= 0 || std::max(width, height) * scale > kMaxSpriteSide) {
        Fail(symbol.place, fmt::format("a sprite's sides must be 1 to {} texels", kMaxSpriteSide));
    }
    const auto border = Numbers<4>(symbol, "data-border").value_or(std::array<double, 4>{});
    // The order is left, bottom, right, top, so entries 0 and 2 share the width and 1 and 3 the
    // height. Opposite borders may meet but not overlap.
    if (std::ranges::min(border) < 0 || border[0] + border[2] > width || border[1] + border[3] > height) {
        Fail(symbol.place, "data-border does not fit the viewBox");
    }
    const auto texels = [scale](double length) {
        // A 32 pixel side at scale 2 becomes 64 texels; one that would round to 0 still gets 1.
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    return {symbol.attributes.at("id"),
            left,
            top,
            width,
            height,
            border,
            texels(width),
            texels(height),
            Inherited(symbol, root, "data-page"),
            NeedsHalfSize(symbol, root)};
}

/// The id that an attribute points to with "#id" or "url(#id)"; empty when it points to none.
std::string TargetOf(const std::string& attribute, const std::string& value) {
    // The ending covers both href and xlink:href.
    if (attribute.ends_with("href") && value.starts_with('#')) return value.substr(1);
    constexpr std::string_view kUrl = "url(#";
    if (!value.starts_with(kUrl)) return "";
    // In "url(#glow)" the bracket is at 9 and the prefix takes 5, which leaves the 4 letters of
    // "glow".
    return value.substr(kUrl.size(), value.find(')') - kUrl.size());
}

// Works in two passes because an element may refer to an id that is defined further on. Ids must
// be unique across all the joined files, since their markup ends up in one document.
void CheckDrawable(const std::vector<Element>& elements) {
    std::map<std::string, std::string> placeOfId;
    for (const Element& element : elements) {
        if (element.tag == "feDropShadow") Fail(element.place, "feDropShadow cannot be drawn; use a shape");
        const auto id = element.attributes.find("id");
        if (id == element.attributes.end()) continue;
        // When the id is taken, emplace keeps the earlier entry, so the message can name both
        // places.
        const auto [first, isNew] = placeOfId.emplace(id->second, element.place);
        if (!isNew)
            Fail(element.place, fmt::format("the name \"{}\" is taken at {}", id->second, first->second));
    }
    for (const Element& element : elements) {
        for (const auto& [attribute, value] : element.attributes) {
            const std::string target = TargetOf(attribute, value);
            if (target.empty() || placeOfId.contains(target)) continue;
            Fail(element.place, fmt::format("nothing is named \"{}\"", target));
        }
    }
}

void KeepRootAttributes(Attributes attributes, Sheet& sheet) {
    // Set even if the sheet's root lacks them, because shared or included markup may use the xlink
    // prefix that its own root declared.
    attributes["xmlns"] = "http://www.w3.org/2000/svg";
    attributes["xmlns:xlink"] = "http://www.w3.org/1999/xlink";
    for (const char* placement : {"viewBox", "width", "height"}) attributes.erase(placement);
    for (const auto& [name, value] : attributes) {
        std::string& markup = name.starts_with("xmlns") ? sheet.namespaces : sheet.style;
        // Expat has already decoded the entities in the value, so it must be escaped again to be
        // valid markup.
        markup += fmt::format(" {}=\"{}\"", name, EscapeXml(value));
    }
}

/// Adds what the root's `data-include` names, by paths under the art folder. An included symbol
/// becomes a plain group, so that <use> places it by its pivot and at its own size.
void AddIncludes(const std::filesystem::path& file, Attributes root, Document& whole) {
    // `root` is a copy, so the lookup may add an empty entry when the attribute is absent; the
    // loop then reads no names. Names are split at white space and cannot contain any.
    std::istringstream names(root["data-include"]);
    for (std::string name; names >> name;) {
        // Going up twice leaves the sheet's own folder: for art/ui/icons.svg the name
        // "props/tree.svg" means art/props/tree.svg. An included file's own data-include is not
        // followed.
        const Document included = Parser(file.parent_path().parent_path() / name).Parse();
        whole.elements.insert(whole.elements.end(), included.elements.begin(), included.elements.end());
        // Rewrites opening and closing tags in the text only; the copied elements keep their
        // symbol tag.
        whole.content += std::regex_replace(included.content, std::regex("(</?)symbol\\b"), "$1g");
    }
}

}  // namespace

Sheet ReadSheet(const std::filesystem::path& file, const std::optional<std::filesystem::path>& shared) {
    const Document own = Parser(file).Parse();
    Document whole = shared ? Parser(*shared).Parse() : Document{};
    AddIncludes(file, own.elements.front().attributes, whole);
    whole.elements.insert(whole.elements.end(), own.elements.begin(), own.elements.end());
    CheckDrawable(whole.elements);

    // Shared markup comes first, then the included, then the sheet's own.
    Sheet sheet{.definitions = whole.content + own.content};
    // Expat rejects a document without a root, so a parsed one has a first element.
    const Element& root = own.elements.front();
    KeepRootAttributes(root.attributes, sheet);
    const double scale = ScaleOf(root, 1);
    for (const Element& element : own.elements) {
        if (element.tag == "symbol") sheet.sprites.push_back(ReadSprite(element, root, scale));
    }
    return sheet;
}

// Writes the three characters as numeric references, "&" as number 38. That suits text and
// attributes in double quotes; single quotes pass unchanged.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isMarkup = c == '<' || c == '&' || c == '"';
        escaped += isMarkup ? fmt::format("&#{};", int{c}) : std::string(1, c);
    }
    return escaped;
}
