// The hero's level bar and his skill button.
#pragma once

#include <vector>

#include "battle/hero/hero_skill_button.h"

class GrayscaleEffect;
class HeroController;
class Image;
class Label;
class Slider;

/// Counts the battle's experience, and asks for an ability choice whenever the level rises.
class UIHeroInfo : public Component {
public:
    static void Describe(Fields<UIHeroInfo>& fields);

    void Setup();
    /// Several levels at once still bring one choice. At the last level the bar is full.
    void OnExpChange(int amount);

private:
    void SetLevel(int level);

    Ref<Image> _expProgress;
    Ref<Label> _tmpLevel;
    int _exp = 0;
    int _level = 1;
};

class UIHeroSkill : public HeroSkillButton {
public:
    static void Describe(Fields<UIHeroSkill>& fields);

    void Setup(WeaponSkillId skillId) override;
    void ResetSkill() override;
    void OnBtnClick();

private:
    void OnUpdate(float dt) override;
    void ShowCountdown(float remaining, float length, size_t colorIndex);

    Ref<Image> _imgIcon;
    Ref<GrayscaleEffect> _fxGrayScale;
    Ref<Slider> _sliderCoolDown;
    Ref<Label> _txtCoolDown;
    Ref<SceneObject> _objGlow;
    Ref<Image> _imgFill;
    // While it cools down, then while it is active.
    std::vector<Color> _lstTextColor;
    std::vector<Color> _lstFillColor;
    Ref<HeroController> _heroController;
};
