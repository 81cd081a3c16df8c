/*
 * Plays out the cutting of one band of trees and the pulse that marks it beforehand. `StartExpand`
 * launches one `AnimateTimber` per tree, a short delay apart, waits for all of them, and then
 * gives up the row as a building. The pulse is a loop of its own, kept in `_pulse` and steered by
 * `_isHighlighted`: `HighlightSelecting` sets the flag, `UnHighlightTree` and `StartExpand` clear
 * it, and the loop looks at it between rounds. Shaking and eye movement are passed on to the trees
 * and the eyes.
 */
#include "battle/map/row_tree.h"

#include <cmath>

#include "battle/map/eye_blink.h"
#include "battle/map/single_tree.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/utils/object_utils.h"
#include "foundation/utils/random_utils.h"
#include "ui/utils/ui_wait.h"

namespace {

// Seconds.
constexpr float kBlowToFade = 0.3f;
constexpr float kFadeDuration = 0.3f;
constexpr float kLastFallToFreeLand = 0.5f;

}  // namespace

void RowTree::Describe(Fields<RowTree>& fields) {
    fields.Base<Building>();
    fields.Optional("_lstSingleTree", &RowTree::_lstSingleTree);
    fields.Optional("_prefabCutEffect", &RowTree::_prefabCutEffect);
    fields.Optional("_enableCutEffect", &RowTree::_enableCutEffect);
    fields.Optional("_cutEffectOffset", &RowTree::_cutEffectOffset);
    fields.Optional("_delayPerTree", &RowTree::_delayPerTree);
    fields.Optional("_highlightDuration", &RowTree::_highlightDuration);
    fields.Optional("_highlightPacing", &RowTree::_highlightPacing);
    fields.Optional("_colorHighlight", &RowTree::_colorHighlight);
    fields.Optional("_highlightScaleFactor", &RowTree::_highlightScaleFactor);
    fields.Optional("_lstEyeBlink", &RowTree::_lstEyeBlink);
}

Task<> RowTree::StartExpand() {
    if (_isExpanding) co_return;
    _isHighlighted = false;
    _isExpanding = true;

    std::vector<TaskHandle> falls;
    for (const Ref<SingleTree> tree : _lstSingleTree) {
        falls.push_back(AnimateTimber(tree));
        co_await WaitWholeMilliseconds(_delayPerTree);
    }
    // With ten trees at 0.05 s the last blow falls at 0.45 s and its fade ends at 1.05 s; the row
    // is gone at about 1.55 s.
    co_await WhenAll(std::move(falls));
    co_await WaitSeconds(kLastFallToFreeLand);

    RemoveBuilding();
    GetObject().SetActive(false);
    _isExpanding = false;
}

Task<> RowTree::AnimateTimber(Ref<SingleTree> singleTree) {
    AudioManager::Instance()->PlaySFX("sfx_tree_cut");
    CreateCutEffect(singleTree->GetTransform().Position());
    singleTree->Shake();
    co_await WaitSeconds(kBlowToFade);
    const Ref<SpriteRenderer> sprite = singleTree->GetSpriteRenderer();
    co_await Tweens::Tint(sprite, sprite->GetColor().WithAlpha(0), kFadeDuration).WithEase(Ease::Linear);
}

void RowTree::CreateCutEffect(Vec3 position, bool) {
    if (!_enableCutEffect || !_prefabCutEffect) return;
    const Ref<SceneObject> effect = BexUtils::InstantiateGameObject(_prefabCutEffect, GetTransform());
    effect->GetTransform().SetPosition(position + _cutEffectOffset);
    effect->GetTransform().SetLocalScale({BexUtils::RandomInt(2) == 0 ? -1 : 1, 1, 1});
    effect->SetActive(true);
}

Task<> RowTree::HighlightSelecting() {
    _isHighlighted = true;
    // An axe that is picked up again before the last pulse has died down carries that loop on.
    if (!_pulse.IsRunning()) _pulse = Pulse();
    return _pulse;
}

Task<> RowTree::Pulse() {
    while (_isHighlighted) {
        // A duration of zero skips this loop, and with it the division below.
        for (float elapsed = 0; elapsed < _highlightDuration; elapsed += Time::Delta()) {
            // Rises and falls in a straight line: over 0.5 s the strength is 0 at the start, 0.5
            // at 0.125 s, 1 at 0.25 s, and 0.5 again at 0.375 s.
            ShowHighlight(1 - std::abs(2 * elapsed / _highlightDuration - 1));
            co_await NextFrame();
        }
        // The loop ends without drawing once it reaches the duration, so its last frame may leave
        // some tint and size behind.
        ShowHighlight(0);
        co_await WaitWholeMilliseconds(_highlightPacing);
    }
}

void RowTree::ShowHighlight(float strength) {
    for (const Ref<SingleTree> tree : _lstSingleTree) {
        // Colour and size are set outright, starting from white and 1, so pulses don't add up; at
        // half strength a factor of 1.1 gives 1.05.
        tree->GetSpriteRenderer()->SetColor(Lerp(kWhite, _colorHighlight, strength));
        tree->GetTransform().SetLocalScale(Vec3(Lerp(1.f, _highlightScaleFactor, strength)));
    }
}

void RowTree::StartShakeInterval() {
    for (const Ref<SingleTree> tree : _lstSingleTree) tree->StartEnemyDetection();
}

void RowTree::StopShakeInterval() {
    for (const Ref<SingleTree> tree : _lstSingleTree) tree->StopEnemyDetection();
}

void RowTree::CloseEyes() {
    for (const Ref<EyeBlink> eyes : _lstEyeBlink) eyes->CloseEyes();
}

void RowTree::OpenEyes() {
    for (const Ref<EyeBlink> eyes : _lstEyeBlink) eyes->OpenEyes();
}

void RowTree::BlinkEyes() {
    for (const Ref<EyeBlink> eyes : _lstEyeBlink) eyes->BlinkLoop();
}
