// What a tooltip's bubble can hold, and the list of their templates.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect_transform.h"

class CanvasText;

class UITooltipContent : public Component {
public:
    static void Describe(Fields<UITooltipContent>& fields);

    Ref<RectTransform> RTrans() const { return _rTrans; }
    /// Throws `std::bad_any_cast` for a message of another kind than its own.
    virtual void Show(const std::any& message) = 0;

private:
    Ref<RectTransform> _rTrans;
};

/// Its message is a `std::string` or a literal.
class UITooltipText : public UITooltipContent {
public:
    static void Describe(Fields<UITooltipText>& fields);

    void Show(const std::any& message) override;

private:
    Ref<CanvasText> _txt;
};

/// What the two kinds with a button share. Without a message they keep their texts and only close.
class TooltipButtonContent : public UITooltipContent {
public:
    static void Describe(Fields<TooltipButtonContent>& fields);

    /// Closes the tooltip before it calls back.
    void OnClick();

protected:
    /// Shows what both records have and returns the record, or null when there is none.
    template <class Param>
    const Param* Take(const std::any& message);

private:
    Ref<CanvasText> _txtMessage;
    Ref<CanvasText> _txtButtonText;
    std::function<void()> _onClick;
};

class UITooltipTextButton : public TooltipButtonContent {
public:
    struct Param {
        std::string Message{};
        std::string ButtonText{};
        std::function<void()> OnClick{};
    };

    void Show(const std::any& message) override;
};

class UITooltipMessage : public TooltipButtonContent {
public:
    struct Param {
        std::string Title{};
        std::string Message{};
        std::string ButtonText{};
        std::function<void()> OnClick{};
    };

    static void Describe(Fields<UITooltipMessage>& fields);

    void Show(const std::any& message) override;

private:
    Ref<CanvasText> _txtTitle;
};

class UITooltipDatabase : public Component {
public:
    static void Describe(Fields<UITooltipDatabase>& fields);

    /// The first template whose object has that name, or null.
    Ref<UITooltipContent> GetContent(std::string_view name) const;

private:
    std::vector<Ref<UITooltipContent>> _lstContents;
};
