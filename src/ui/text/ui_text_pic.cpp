/*
 * Rewrites the label's source text into an output text, in which icon words become quad tags and
 * links become coloured runs, and later lays child images over the quads. Setting the text does
 * the rewriting and takes images from a pool; the layout pass then places them and measures the
 * link boxes. The two stages meet only in vertex indices, counted at four to each character of the
 * output text with its tags, so both have to count over the same string.
 */
#include "ui/text/ui_text_pic.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "foundation/text/pattern.h"

namespace {

constexpr int kVerticesPerCharacter = 4;
/// Where an icon's middle lies from the corner of its gap, in icon sizes.
constexpr Vec2 kIconMiddle{0.5f, 0.75f};

// Matches the tags that GetOutputText writes, and also those typed into the source text in the
// same form, with these attributes in this order.
const Pattern& GapPattern() {
    static const Pattern pattern(R"((?s-i)<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return pattern;
}

const Pattern& LinkPattern() {
    static const Pattern pattern(R"((?s-i)<a href=([^>\n\s]+)>(.*?)(</a>))");
    return pattern;
}

int VertexCount(std::string_view text) {
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so "aé" is three bytes but
    // two characters, or 8 vertices.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, startsCharacter)) * kVerticesPerCharacter;
}

void ReplaceAll(std::string& text, std::string_view word, std::string_view replacement) {
    // The search goes on behind the inserted tag, because the tag contains the word itself and
    // would be replaced without end. An empty word would never finish either, so the caller skips
    // it.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + replacement.size()))
        text.replace(at, word.size(), replacement);
}

void AddToBoxes(std::vector<Rect>& boxes, const Rect& cell) {
    // Cells of one line share their y, so another y opens a new box. Two cells that span x 0 to 10
    // and 10 to 18 on one line become a box from 0 to 18.
    if (boxes.empty() || boxes.back().y != cell.y) return boxes.push_back(cell);
    boxes.back() = Rect::Between(boxes.back().Min(), cell.Max());
}

/// The label's place in the layout pass, so that its icons follow a rectangle that a layout resizes.
class IconPlacer : public LayoutRule {
public:
    bool Apply() override {
        if (const auto label = GetComponent<UITextPic>()) label->PopulateMesh();
        return false;  // no layout depends on the icons
    }
};

}  // namespace

void IconName::Describe(Fields<IconName>& fields) {
    fields.Optional("name", &IconName::name);
    fields.Optional("sprite", &IconName::sprite);
}

void UITextPic::Describe(Fields<UITextPic>& fields) {
    fields.Base<CanvasText>();
    fields.Optional("m_ImagesPool", &UITextPic::_imagesPool);
    fields.Optional("inspectorIconList", &UITextPic::inspectorIconList);
    fields.Optional("ImageScalingFactor", &UITextPic::ImageScalingFactor);
    fields.Optional("hyperlinkColor", &UITextPic::hyperlinkColor);
    fields.Optional("imageOffset", &UITextPic::imageOffset);
    fields.Optional("button", &UITextPic::button);
    fields.Optional("m_OnHrefClick", &UITextPic::onHrefClick);
}

void UITextPic::OnCreate() {
    // The placer is what calls PopulateMesh in the layout pass.
    GetObject().GetOrAddComponent<IconPlacer>();
    UpdateQuadImage();
}

void UITextPic::SetText(std::string text) {
    CanvasText::SetText(std::move(text));
    // This comes after the base call, since GetOutputText reads the new text back through Text().
    UpdateQuadImage();
}

std::string UITextPic::GetOutputText() {
    // Works on a copy, so that each update starts from the source text and not from tags of an
    // earlier one.
    std::string fixedString = Text();
    for (const IconName& icon : inspectorIconList) {
        if (icon.name.empty()) continue;
        ReplaceAll(fixedString, icon.name,
                   fmt::format("<quad name={} size={} width=1 />", icon.name, TruncateToInt(FontSize())));
    }

    _hrefInfos.clear();
    std::string output;
    std::string_view rest = fixedString;
    for (const Pattern::Match& link : LinkPattern().FindAll(fixedString)) {
        // The match and `rest` are both views into fixedString, so the difference of their
        // pointers is an offset in `rest`.
        const size_t start = link[0].data() - rest.data();
        output += fmt::format("{}<color={}>", rest.substr(0, start), hyperlinkColor);
        // Counted after the colour tag is written, because its characters count too. "ab<a
        // href=x>cd</a>" in blue has 14 characters before "cd", so its text runs from vertex 56 to
        // 63.
        const int first = VertexCount(output);
        _hrefInfos.push_back({first, first + VertexCount(link[2]) - 1, std::string(link[1]), {}});
        output += fmt::format("{}</color>", link[2]);
        rest.remove_prefix(start + link[0].size());
    }
    return output.append(rest);
}

void UITextPic::UpdateQuadImage() {
    _outputText = GetOutputText();
    _imagesVertexIndex.clear();
    for (const Pattern::Match& gap : GapPattern().FindAll(_outputText)) {
        Image& image = PoolImage(_imagesVertexIndex.size());
        const std::string_view before(_outputText.data(), gap[0].data());
        // The tag's first character stands for the gap: after "ab" its vertices are 8 to 11, and
        // 11 is stored.
        _imagesVertexIndex.push_back(VertexCount(before) + kVerticesPerCharacter - 1);

        const auto icon = std::ranges::find(inspectorIconList, gap[1], &IconName::name);
        if (icon != inspectorIconList.end()) image.SetSprite(icon->sprite);
        image.GetRect().SetSizeDelta(Vec2(FontSize() * ImageScalingFactor));
        image.SetEnabled(true);
    }
    for (size_t i = _imagesVertexIndex.size(); i < _imagesPool.size(); ++i) {
        // Without a gap PoolImage has not run, so null entries may still be in the pool.
        if (_imagesPool[i]) _imagesPool[i]->SetEnabled(false);
    }
}

Image& UITextPic::PoolImage(size_t index) {
    // Null entries go first, so that gap number and pool index stay in step. UpdateQuadImage asks
    // for 0, 1, 2 and so on, so a short pool lacks just the one image made below.
    std::erase(_imagesPool, nullptr);
    // An empty pool first takes over the images that are already under the label.
    if (_imagesPool.empty()) _imagesPool = GetObject().GetComponentsInChildren<Image>();
    if (index < _imagesPool.size()) return *_imagesPool[index];

    const Ref<SceneObject> icon = SceneObject::Create("Icon", GetTransform(), ObjectKind::Interface);
    icon->SetLayer(GetObject().Layer());
    // Both anchors are one point, so the size delta is the icon's whole size and does not stretch
    // with the label.
    icon->GetRect().SetAnchorMin({0, 1});
    icon->GetRect().SetAnchorMax({0, 1});
    Image& image = *_imagesPool.emplace_back(icon->AddComponent<Image>());
    image.SetTouchable(false);
    return image;
}

void UITextPic::PopulateMesh() {
    if (_imagesVertexIndex.empty() && _hrefInfos.empty()) return;
    // The pass runs again and again over the same links, so old boxes must go.
    for (HrefInfo& link : _hrefInfos) link.boxes.clear();

    int vertex = 0;
    size_t counted = 0;
    for (const TextLayout::Placed& placed : Layout().Characters()) {
        const size_t source = placed.character.source;
        // Adds the characters between the last placed one and this one, so tags that are not
        // placed still count. In "ab<color=blue>cd" the b is at byte 1 and vertex 4, the c at byte
        // 14 and vertex 4 + 13 * 4 = 56. This needs the characters in the order of their source.
        vertex += VertexCount(std::string_view(_outputText).substr(counted, source - counted));
        counted = source;

        const auto gap = std::ranges::find(_imagesVertexIndex, vertex + kVerticesPerCharacter - 1);
        if (gap != _imagesVertexIndex.end()) PlaceImage(gap - _imagesVertexIndex.begin(), placed);
        for (HrefInfo& link : _hrefInfos) {
            // `vertex` is a character's first and endIndex a last one, so `<` still takes in the
            // final character: 60 < 63 for the d above.
            if (vertex >= link.startIndex && vertex < link.endIndex) AddToBoxes(link.boxes, placed.cell);
        }
    }
}

void UITextPic::PlaceImage(size_t index, const TextLayout::Placed& gap) {
    if (!_imagesPool[index]) return;
    RectTransform& rect = _imagesPool[index]->GetRect();
    // The gap hangs so that an icon of its own size is in the middle of the line.
    const Vec2 corner(gap.cell.x, gap.cell.Center().y - kIconMiddle.y * gap.character.size);
    // With a gap of size 20 at x 100, a line middle of 50 and no offset, the corner is (100, 35).
    // An icon of 20 has its middle at (110, 50), one of 40 at (120, 65), so icons grow from the
    // corner.
    rect.SetLocalPosition(Vec3(corner + kIconMiddle * rect.SizeDelta() + imageOffset, 0));
}
