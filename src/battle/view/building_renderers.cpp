/*
 * Shows buildings as a sprite picked by number, as a label with a yield or as a wall put together
 * from copies of template parts, and times the effect of a breaking wall. The views get their data
 * through `Init` as a `std::any`, so caller and view must agree on the exact type in it. The
 * sprite and label views throw on a wrong type, while the wall keeps the counts it had. Each
 * copied part is tied to the wall's unit before it is placed.
 */
#include "battle/view/building_renderers.h"

#include "combat/unit/unit.h"
#include "combat/unit/unit_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/object_utils.h"

namespace {

// The pointer casts give null on another type, so they can be tried in turn. The last cast throws
// `std::bad_any_cast` for whatever is left, such as an empty value, a `long` or a bare string
// literal.
std::string TextOf(const std::any& value) {
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return NumberText(*number);
    if (const auto* number = std::any_cast<double>(&value)) return NumberText(*number);
    return std::any_cast<std::string>(value);
}

}  // namespace

void BuildingRenderer::Describe(Fields<BuildingRenderer>& fields) {
    fields.Base<UnitRenderer>();
    fields.Required("_spriteRenderer", &BuildingRenderer::_spriteRenderer);
    fields.Optional("_lstSprites", &BuildingRenderer::_lstSprites);
}

void BuildingRenderer::Init(const std::any& param) {
    // 1 shows the sprite at index 0. A number below 1 or beyond the list makes `at` throw.
    _spriteRenderer->SetSprite(_lstSprites.at(std::any_cast<int>(param) - 1));
}

void ScavengerShelterRenderer::Describe(Fields<ScavengerShelterRenderer>& fields) {
    fields.Base<UnitRenderer>();
    fields.Required("_txt", &ScavengerShelterRenderer::_txt);
}

void ScavengerShelterRenderer::Init(const std::any& param) {
    _txt->SetText("+" + TextOf(param));
}

void ScavengerShelterRenderer::Rotate(TD::Direction direction) {
    // Names `UnitRenderer` outright, because the override in `StillRenderer` is empty.
    UnitRenderer::Rotate(direction);
    MirrorLabel(direction == TD::Direction::Left);
}

void ScavengerShelterRenderer::Rotate(Vec2 direction) {
    UnitRenderer::Rotate(direction);
    // An x of exactly 0 counts as left.
    MirrorLabel(direction.x <= 0);
}

// Where the view around it is mirrored by a scale of -1, the label's own -1 brings the product
// back to 1.
void ScavengerShelterRenderer::MirrorLabel(bool isMirrored) {
    _txt->GetTransform().SetLocalScale({isMirrored ? -1 : 1, 1, 1});
}

void WallPartRenderer::Describe(Fields<WallPartRenderer>& fields) {
    fields.Optional("_spriteRenderer", &WallPartRenderer::_spriteRenderer);
    fields.Required("_unitCollider", &WallPartRenderer::_unitCollider);
}

void WallPartRenderer::Init(Ref<WallRenderer> wallRenderer) {
    _wallRenderer = wallRenderer;
    // Reads the unit at once, so the wall must have its unit before it builds parts.
    _unitCollider->Init(wallRenderer->GetUnit());
}

void WallRenderer::Describe(Fields<WallRenderer>& fields) {
    fields.Base<UnitRenderer>();
    fields.Optional("_direction", &WallRenderer::_direction);
    fields.Optional("_gateDistance", &WallRenderer::_gateDistance);
    fields.Optional("_partDistance", &WallRenderer::_partDistance);
    fields.Optional("_partDistance2", &WallRenderer::_partDistance2);
    fields.Required("_leftPart", &WallRenderer::_leftPart);
    fields.Required("_rightPart", &WallRenderer::_rightPart);
    fields.Required("_leftGate", &WallRenderer::_leftGate);
    fields.Required("_rightGate", &WallRenderer::_rightGate);
    fields.Optional("_leftCount", &WallRenderer::_leftCount);
    fields.Optional("_rightCount", &WallRenderer::_rightCount);
}

void WallRenderer::Init(const std::any& param) {
    // Without this a second `Init` would put new parts on top of the old ones.
    Clear();
    if (const auto* given = std::any_cast<Param>(&param)) _param = *given;
    AddPart(_leftGate, _direction * _gateDistance);
    AddPart(_rightGate, -_direction * _gateDistance);
    if (!_param) return;
    AddRow(_leftPart, _param->LeftPartCount, _direction);
    AddRow(_rightPart, _param->RightPartCount, -_direction);
}

void WallRenderer::Clear() {
    // The list is emptied before the first part is destroyed, so it never holds a part that is
    // going. Parts that are already gone are skipped.
    for (const Ref<WallPartRenderer> part : std::exchange(_lstParts, {})) {
        if (part) part->GetObject().DestroyNow();
    }
}

// With the default distances the parts stand at 0.96 + 3 = 3.96, then at 5.46 and 6.96 from the
// middle. A count of 0 or less adds none.
void WallRenderer::AddRow(Ref<WallPartRenderer> original, int count, Vec2 outward) {
    for (int i = 0; i < count; ++i)
        AddPart(original, outward * (_gateDistance + _partDistance + i * _partDistance2));
}

void WallRenderer::AddPart(Ref<WallPartRenderer> original, Vec2 position) {
    const Ref<WallPartRenderer> part = BexUtils::InstantiateObject(original, GetTransform());
    part->Init(this);
    part->GetTransform().SetLocalPosition({position, 0});
    _lstParts.push_back(part);
}

void WallBreak::Describe(Fields<WallBreak>& fields) {
    fields.Base<UnitDie>();
    fields.Required("_fxBreak", &WallBreak::_fxBreak);
    fields.Optional("_offRendererDelay", &WallBreak::_offRendererDelay);
}

// With a die time of 1 and the default delay, view and effect both show at 0.05, and only the
// effect at 0.5. From 1 on the effect is off and the view is back. A die time of 0 or less does
// nothing at all.
void WallBreak::UpdateDt(float dt) {
    if (_dieTime <= 0) return;
    _timer += dt;
    const bool isOver = _timer >= _dieTime;
    _fxBreak->SetActive(!isOver);
    if (isOver) {
        if (_deleteWhenComplete) _unit->Delete();
        // The next death counts from 0 again.
        _timer = 0;
    }
    _unit->Renderer()->GetObject().SetActive(isOver || _timer <= _offRendererDelay);
}
