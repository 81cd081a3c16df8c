// The pooled items of reward flights: an icon and an amount that rise, grow, or jump to or from a counter.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "ui/item/item_info.h"

class CanvasText;
class Image;
class RectTransformDoJump;
class UIIcon;

/// A counter: where flights end or start, and what they punch.
class UIGlobalDoJumpTarget : public Component {
public:
    static void Describe(Fields<UIGlobalDoJumpTarget>& fields);

    Ref<Transform> Target() const { return _transTarget; }
    /// Restarts the punch.
    Task<> Play();

private:
    void OnEnable() override { Rest(); }
    void OnDisable() override;
    void Rest();

    Ref<Transform> _transTarget;
    float _originalScale = 1;
    float _punchPower = 0.2f;
    float _dur = 1;
    int _elasticity = 1;  // the punch's vibrato
    Tween _tweener;
};

class UIGlobalObjectAnim : public Component {
public:
    struct Param {
        std::optional<ItemInfo> Info{};
        Vec2 FromScreenPoint{0};
        Vec2 ToScreenPoint{0};
        /// In place of the item's icon.
        SpritePtr CustomSprite{};
        /// In place of the quantity.
        std::optional<std::string> CustomTxt{};
        bool EnableIcon = true;
        bool EnableText = true;
        float Delay = 0;
        float IconScale = 1;
        /// The jump item brings the icon back to scale 1 on its way.
        bool ScaleIconBack = false;
    };
    /// Shared with the caller: a flight writes the counter's point into it.
    using ParamPtr = std::shared_ptr<Param>;

    static void Describe(Fields<UIGlobalObjectAnim>& fields);

    /// Ends with the item back in its pool: at once, if it would have to show an `Info` and there is none.
    virtual Task<> Play(ParamPtr param);

protected:
    virtual void Setup(const Param& param);
    virtual Task<> RunAnim(ParamPtr param) = 0;

    Ref<Image> IconImage() const;
    /// Starts from nothing.
    void Grow(float seconds);

private:
    Ref<UIIcon> _uiIcon;
    Ref<CanvasText> _txtQuatity;
    Ref<CanvasText> _txtNegativeQuatity;
};

/// What the two kinds that travel to and from counters share.
class CounterFlightItem : public UIGlobalObjectAnim {
public:
    struct JumRegister {
        static void Describe(Fields<JumRegister>& fields);

        std::string ItemName;
        Ref<UIGlobalDoJumpTarget> Target;
    };

    struct EffectRegister {
        static void Describe(Fields<EffectRegister>& fields);

        std::string ItemName;
        Ref<SceneObject> Effect;
    };

    static void Describe(Fields<CounterFlightItem>& fields);

    /// The first register of the type decides, also when it names no counter.
    Ref<UIGlobalDoJumpTarget> GetTargetByItemType(std::string_view itemType) const;
    Ref<SceneObject> GetEffect(std::string_view itemType) const;

    /// With the effect of the item's type switched on.
    Task<> Play(ParamPtr param) override;

    // Without an `Info` or a counter these two end at once.

    /// To the counter, which is punched on arrival.
    Task<> PlayCollectItem(ParamPtr param);
    /// From the counter, which is punched at the start.
    Task<> PlaySpendItem(ParamPtr param);

protected:
    /// Starts to grow at the starting point.
    void Appear(const Param& param);
    Task<> Jump(const Param& param);

    float _scaleTime = 1;

private:
    /// Returns the item to its pool on a miss.
    Ref<UIGlobalDoJumpTarget> CounterOrGiveUp(const Param& param);

    Ref<RectTransformDoJump> _jumpComp;
    float _jumpTime = 1;
    int _jumpPower = 3;  // world units
    Ease _jumpEase = Ease::InOutBack;
    Ref<UIGlobalDoJumpTarget> _defaultTarget;
    std::vector<JumRegister> _lstRegisters;
    std::vector<EffectRegister> _lstEffectRegisters;
};

/// Grows, and then jumps.
class UIGlobalDoJumpItem : public CounterFlightItem {
    Task<> RunAnim(ParamPtr param) override;
};

/// Grows while it jumps.
class UIGlobalFlyMultiItem : public CounterFlightItem {
    Task<> RunAnim(ParamPtr param) override;
};

/// What the two kinds that stay at their starting point share.
class InPlaceFlightItem : public UIGlobalObjectAnim {
public:
    static void Describe(Fields<InPlaceFlightItem>& fields);

protected:
    float _tweenTime = 1;
};

/// Rises by one world unit while its icon fades.
class UIGlobalFlyupItem : public InPlaceFlightItem {
    Task<> RunAnim(ParamPtr param) override;
};

class UIGlobalScaleUpItem : public InPlaceFlightItem {
    Task<> RunAnim(ParamPtr param) override;
};
