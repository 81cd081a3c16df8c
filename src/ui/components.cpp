/*
 * Registers the component types of the interface framework, after those of the foundation it
 * builds on. `RegisterComponents` takes the classes as template arguments, so each is listed by
 * name and its header is included above. The lists are grouped roughly by topic. Shared bases that
 * still have a pure virtual method, such as `CounterFlightItem` and `InPlaceFlightItem`, are left
 * out because no object of them can be made; the classes derived from them are listed instead.
 */
#include "ui/components.h"

#include "foundation/components.h"
#include "ui/alert/ui_alert_effect_manager.h"
#include "ui/alert/ui_alert_manager.h"
#include "ui/animation/ui_animation_component.h"
#include "ui/button/ui_button.h"
#include "ui/button/ui_long_press_event_trigger.h"
#include "ui/canvas/ui_canvas.h"
#include "ui/effect/tween_do_text.h"
#include "ui/effect/ui_fade_effect.h"
#include "ui/effect/ui_focus_mask_controller.h"
#include "ui/flight/flight_controllers.h"
#include "ui/hud/ui_global.h"
#include "ui/hud/ui_global_animation.h"
#include "ui/item/ui_item.h"
#include "ui/layout/rich_text_sizer.h"
#include "ui/layout/sprite_fitting.h"
#include "ui/layout/ui_follow_target.h"
#include "ui/loading/tamsel_overlay_loading.h"
#include "ui/loading/tamsel_scene_manager.h"
#include "ui/loading/ui_loading_overlay.h"
#include "ui/motion/do_jump.h"
#include "ui/motion/loop_effects.h"
#include "ui/motion/shake_effects.h"
#include "ui/motion/ui_tween_anchor.h"
#include "ui/notice/ui_notice_item.h"
#include "ui/popup/ui_popup_manager.h"
#include "ui/sample/ui_samples.h"
#include "ui/tab/ui_bex_tab_full_effect.h"
#include "ui/tab/ui_bex_toggle.h"
#include "ui/tab/ui_tab_button.h"
#include "ui/text/color_define_database.h"
#include "ui/text/ui_app_version.h"
#include "ui/text/ui_text_pic.h"
#include "ui/text/ui_time_remain_countdown.h"
#include "ui/tooltip/ui_tooltip.h"
#include "ui/ui_manager.h"
#include "ui/widget/ui_interaction.h"

// Calls the foundation's registration itself, so one call covers both layers. Nothing here
// discovers types: a new component has to be added to one of the lists by hand.
void RegisterUiComponents() {
    RegisterFoundationComponents();
    RegisterComponents<AutoSetUiCamera, UICanvas, UIManager>();
    RegisterComponents<UIMessageBox, UIPopup, UIPopupController, UIPopupDatabase, UIPopupManager>();
    RegisterComponents<UIView, UIViewController, UIViewManager>();
    RegisterComponents<TamselOverlayLoading, TamselOverlayLoadingBackground, TamselSceneManager>();
    RegisterComponents<UIListSelectedInteraction, UILoadingOverlay, UIToggleButton>();
    RegisterComponents<ColorDefineDatabase, UIAppVersion, UITextPic, UITimeRemainCountdown>();
    RegisterComponents<BgAutoResizeFollowRichText, RichTextSizer, UIFollowTarget>();
    RegisterComponents<AutoResizeSpriteRendererToScreen, GroupRendererSortingByZ, SpritePivotSync>();
    RegisterComponents<UIAlertEffectManager, UIAlertItem, UIAlertItemWithEffect, UIAlertManager>();
    RegisterComponents<UIAnimationComponent, UIButton>();
    RegisterComponents<UIBexTab, UIBexTabBaseEffect, UIBexTabController, UIBexTabFullEffect, UIBexTabGroup>();
    RegisterComponents<UIBexToggle, UIBexToggleEffect, UIBexToggleGroup>();
    RegisterComponents<UITabButton, UITabEffect, UITabGroup>();
    RegisterComponents<UIGlobal, UIGlobalAnimation, UIGlobalAnimationItem, UIGlobalAnimationSetting>();
    RegisterComponents<UIZeltoNoticeItem>();
    // Four flight players and the counter type that two of them work with. The players are named
    // classes derived from controller templates, and these names are what is listed, not the
    // templates.
    RegisterComponents<UIGlobalDoJump, UIGlobalFlyMulti, UIGlobalFlyup, UIGlobalScaleUp,
                       UIGlobalDoJumpTarget>();
    // Each player looks for exactly one item class on what its pool hands out, `UIGlobalFlyup` for
    // `UIGlobalFlyupItem`, so a new player needs its item listed as well.
    RegisterComponents<UIGlobalDoJumpItem, UIGlobalFlyMultiItem, UIGlobalFlyupItem, UIGlobalScaleUpItem>();
    RegisterComponents<UIIcon, UIItem, UIItemList>();
    RegisterComponents<UITooltip, UITooltipDatabase, UITooltipPosition>();
    RegisterComponents<UITooltipMessage, UITooltipText, UITooltipTextButton>();
    RegisterComponents<RectTransformDoJump, TransformDoJump, UITweenAnchorX, UITweenAnchorY>();
    RegisterComponents<MoveLoopEffect, UIMoveLoopEffect, UIPunchScaleEffect, UIRotateLoopEffect,
                       UIShakePosEffect>();
    RegisterComponents<UIPunchScaleLimitCountEffect, UIShakeEffect, UIShakeNormalEffect>();
    // `ListUIAnimationComponent` has no behaviour, but stays listed for the templates that carry
    // it.
    RegisterComponents<ListUIAnimationComponent, UIFadeEffect, UILongPressEventTrigger, UIMoveToEffect>();
    // `CutoutMaskUI` needs an entry of its own although it is an image, since its `OnCreate` is
    // what cuts the hole.
    RegisterComponents<CutoutMaskUI, TweenDoText, UIFocusMaskController>();
    RegisterComponents<UIBasicSample, UISamplePopup, UISampleView>();
}
