// The looks of a button tab as lists of records. In each, "Disable" means the selected look, and a
// record without its target does nothing.
#pragma once

#include "engine/core/rect_transform.h"
#include "engine/render/sprite.h"
#include "ui/tab/ui_bex_tab.h"

class CanvasText;
class Image;

class UIBexTabFullEffect : public UIBexTabBaseEffect {
public:
    struct ImageEffect {
        static void Describe(Fields<ImageEffect>& fields);
        void SetIsNormal(bool isNormal) const;

        Ref<Image> Img;
        Color NormalColor;
        Color DisableColor;
    };

    struct ImageSpriteEffect {
        static void Describe(Fields<ImageSpriteEffect>& fields);
        void SetIsNormal(bool isNormal) const;

        Ref<Image> Img;
        SpritePtr NormalSprite;
        SpritePtr DisableSprite;
    };

    struct TextEffect {
        static void Describe(Fields<TextEffect>& fields);
        void SetIsNormal(bool isNormal) const;

        /// Takes the colour in place of `TxtRichLabel`.
        Ref<CanvasText> Lbl;
        Ref<CanvasText> TxtRichLabel;
        Color NormalColor;
        Color DisableColor;
        /// The text whose outline takes the next two colours.
        Ref<CanvasText> Outline;
        Color OutNormalColor;
        Color OutDisableColor;
        /// Shows `TxtRichLabel` only in the selected look.
        bool IsDisableText = false;
    };

    struct RectTranformEffect {
        static void Describe(Fields<RectTranformEffect>& fields);
        void SetIsNormal(bool isNormal) const;

        Ref<RectTransform> RectTrans;
        Vec2 LocalPosNormal{0};
        Vec2 LocalPosDiable{0};
        Vec3 ScaleNormal{1};
        Vec3 ScaleDisable{1};
        Vec3 LocalEulerAngelNormal{0};
        Vec3 LocalEulerAngelDisable{0};
        Vec2 SizeEnable{0};
        Vec2 SizeDisableble{0};
        /// The size is tweened; all else changes at once.
        bool IsResize = false;
    };

    struct ActiveEffect {
        static void Describe(Fields<ActiveEffect>& fields);
        void SetIsNormal(bool isNormal) const;

        Ref<SceneObject> Obj;
        bool NormalActive = false;
        bool DisableActive = true;
    };

    static void Describe(Fields<UIBexTabFullEffect>& fields);

    void Enable() override { Apply(true); }
    void Disable() override { Apply(false); }

private:
    void Apply(bool isNormal) const;

    std::vector<ImageEffect> _lstImgs;
    std::vector<ImageSpriteEffect> _lstSpriteImgs;
    std::vector<TextEffect> _lstTxts;
    std::vector<RectTranformEffect> _lstRectTrans;
    std::vector<ActiveEffect> _lstActives;
};
