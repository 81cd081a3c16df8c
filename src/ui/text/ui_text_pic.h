// A label that shows pictures in place of chosen words, and colours and measures links.
#pragma once

#include "engine/canvas/canvas_text.h"

class Button;
class Image;

struct IconName {
    static void Describe(Fields<IconName>& fields);

    /// Replaced wherever it stands, also inside a longer word.
    std::string name;
    SpritePtr sprite;
};

/// One `<a href=name>text</a>`.
struct HrefInfo {
    /// The first and last vertex of its text, at four to each character of the output, tags included.
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    /// One for each line that it touches, in the coordinates of the label's rectangle.
    std::vector<Rect> boxes;
};

using HrefClickEvent = Event<std::string>;

/// Each icon is a gap in the text with a child image over it. Images that are left over are disabled and
/// kept for a later text.
class UITextPic : public CanvasText {
public:
    static void Describe(Fields<UITextPic>& fields);

    void SetText(std::string text) override;

    /// The text with gaps for its icons and colour tags for its links. Reads the links anew.
    std::string GetOutputText();
    /// Brings the shown text and the images up to date with the text, the font size and the icon list.
    void UpdateQuadImage();
    /// Lays the images over their gaps and measures the links. Runs in every layout pass.
    void PopulateMesh();

    const std::vector<HrefInfo>& HrefInfos() const { return _hrefInfos; }

    std::vector<IconName> inspectorIconList;
    /// An icon's size in font sizes. Its gap is always one.
    float ImageScalingFactor = 1;
    /// As a colour tag takes it.
    std::string hyperlinkColor = "blue";
    Vec2 imageOffset{0};
    // These two are for whoever tests touches against the links' boxes; the label itself does not.
    Ref<Button> button;
    HrefClickEvent onHrefClick;

private:
    void OnCreate() override;
    const std::string& ShownText() const override { return _outputText; }

    /// Makes one when the pool is too short.
    Image& PoolImage(size_t index);
    void PlaceImage(size_t index, const TextLayout::Placed& gap);

    std::vector<Ref<Image>> _imagesPool;
    /// The last vertex of each gap.
    std::vector<int> _imagesVertexIndex;
    std::string _outputText;
    std::vector<HrefInfo> _hrefInfos;
};
