// The curves by which tweens and keyframes get from 0 to 1.
#pragma once

#include "engine/core/enum_names.h"

// After `Linear` each family comes as in, out and in-out, which `Eased` relies on.
// clang-format off
NAMED_ENUM(Ease, Linear,
           InSine, OutSine, InOutSine,          InQuad, OutQuad, InOutQuad,
           InCubic, OutCubic, InOutCubic,       InQuart, OutQuart, InOutQuart,
           InQuint, OutQuint, InOutQuint,       InExpo, OutExpo, InOutExpo,
           InCirc, OutCirc, InOutCirc,          InElastic, OutElastic, InOutElastic,
           InBack, OutBack, InOutBack,          InBounce, OutBounce, InOutBounce);
// clang-format on

/// Makes the back eases swing a tenth past their end.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The curve at `t`: exactly 0 up to 0 and exactly 1 from 1 on. Only the back eases read `overshoot`.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);
