/*
 * Shows the hero's progress during a battle: one widget turns experience into a level and a bar,
 * the other mirrors the state of his skill. Experience arrives in OnExpChange as amounts to add,
 * and a rise in level opens an ability drop through the BattleManager. The skill button keeps no
 * timer of its own: OnUpdate reads the state and remaining time from the HeroController that Setup
 * fetched, and clicks go to that same controller.
 */
#include "screens/battle/ui_hero_widgets.h"

#include <cmath>

#include "battle/flow/battle_manager.h"
#include "battle/hero/hero_controller.h"
#include "combat/unit/unit.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/render/grayscale_effect.h"
#include "engine/text/label.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/tables/config_manager.h"

void UIHeroInfo::Describe(Fields<UIHeroInfo>& fields) {
    fields.Required("_expProgress", &UIHeroInfo::_expProgress);
    fields.Required("_tmpLevel", &UIHeroInfo::_tmpLevel);
}

void UIHeroInfo::Setup() {
    _exp = 0;
    SetLevel(1);
    _expProgress->SetFillAmount(0);
}

void UIHeroInfo::OnExpChange(int amount) {
    _exp += amount;
    // Looks up the level by the running total, not by the amount just gained.
    const ConfigHeroLevelRecord& reached = *ConfigManager::HeroLevel().GetByExp(_exp);
    if (reached.Level > _level) {
        SetLevel(reached.Level);
        BattleManager::Instance()->OpenAbilityDrop();
    }
    // cumEXP is a total since the start, so the bar measures only the stretch between two levels.
    // If this level starts at 100, the next at 180 and the hero has 120, it shows 20 / 80 = 0.25.
    // Without a next row it is full.
    const ConfigHeroLevelRecord* next = ConfigManager::HeroLevel().GetByLevel(_level + 1);
    _expProgress->SetFillAmount(next ? static_cast<float>(_exp - reached.cumEXP) /
                                           static_cast<float>(next->cumEXP - reached.cumEXP)
                                     : 1);
}

void UIHeroInfo::SetLevel(int level) {
    _level = level;
    _tmpLevel->SetText(fmt::format("Lv.{}", level));
}

void UIHeroSkill::Describe(Fields<UIHeroSkill>& fields) {
    fields.Required("_imgIcon", &UIHeroSkill::_imgIcon);
    fields.Required("_fxGrayScale", &UIHeroSkill::_fxGrayScale);
    fields.Required("_sliderCoolDown", &UIHeroSkill::_sliderCoolDown);
    fields.Required("_txtCoolDown", &UIHeroSkill::_txtCoolDown);
    fields.Required("_objGlow", &UIHeroSkill::_objGlow);
    fields.Required("_imgFill", &UIHeroSkill::_imgFill);
    fields.Required("_lstTextColor", &UIHeroSkill::_lstTextColor);
    fields.Required("_lstFillColor", &UIHeroSkill::_lstFillColor);
    fields.Handler("OnBtnClick", &UIHeroSkill::OnBtnClick);
}

void UIHeroSkill::Setup(WeaponSkillId skillId) {
    _imgIcon->SetSprite(WenResourceManager::Instance()->GetCommonIcon(EnumName(skillId)));
    // The battle's hero must exist by now. The other methods check this reference and do nothing
    // while it is empty.
    _heroController = BattleManager::Instance()->Hero()->Controller().As<HeroController>();
}

void UIHeroSkill::ResetSkill() {
    if (_heroController) _heroController->ResetSkill();
}

void UIHeroSkill::OnBtnClick() {
    if (_heroController) _heroController->ActiveSkill();
}

void UIHeroSkill::OnUpdate(float) {
    if (!_heroController) return;
    using State = HeroController::State;
    const HeroController& hero = *_heroController;
    // Set on each update from the current state, so the grey and the glow need no reset when the
    // state changes.
    _fxGrayScale->SetEnabled(hero.CurrentState() == State::CoolDown);
    _objGlow->SetActive(hero.CurrentState() == State::WaitActive);
    switch (hero.CurrentState()) {
        case State::CoolDown: return ShowCountdown(hero.GetCoolDown(), hero.GetMaxCoolDown(), 0);
        case State::Active: return ShowCountdown(hero.GetActiveCoolDown(), hero.GetMaxActiveCoolDown(), 1);
        case State::WaitActive:
            // Nothing to count; the colours stay those of the last phase.
            _sliderCoolDown->SetValue(0);
            return _txtCoolDown->SetText("");
    }
}

void UIHeroSkill::ShowCountdown(float remaining, float length, size_t colorIndex) {
    // The division runs only with time remaining, so a length of 0 does no harm once the count is
    // over. With 2.3 of 10 left the slider is at 0.23.
    _sliderCoolDown->SetValue(remaining > 0 ? remaining / length : 0);
    // Index 0 is the cooldown and 1 the active phase. Both lists need two entries, as at() throws
    // for a missing one.
    _imgFill->SetColor(_lstFillColor.at(colorIndex));
    _txtCoolDown->SetTextColor(_lstTextColor.at(colorIndex));
    // Rounds up, so 2.3 reads "3" and 0.4 still reads "1"; at zero the text is empty.
    _txtCoolDown->SetText(remaining > 0 ? std::to_string(TruncateToInt(std::ceil(remaining))) : "");
}
