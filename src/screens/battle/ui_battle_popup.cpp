// The HUD's views, counters and buttons. The hand is in ui_battle_popup_hand.cpp.
#include "screens/battle/ui_battle_popup.h"

#include "battle/flow/battle_manager.h"
#include "battle/map/map.h"
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/slider.h"
#include "engine/input/joystick.h"
#include "engine/tween/tween.h"
#include "foundation/layout/list_item_generator.h"
#include "foundation/toggle/bex_toggle.h"
#include "gamedata/define/define.h"
#include "gamedata/player/player_data_manager.h"
#include "screens/battle/ui_battle_setting_popup.h"
#include "screens/battle/ui_building_battle_item.h"
#include "screens/battle/ui_hero_widgets.h"
#include "screens/common/ui_text_cost.h"
#include "tutorial/first_battle/tut_drag_building.h"
#include "ui/ui_manager.h"

namespace {

// Anchored heights of the shop when it is open and when it is out of view. AnimShop changes only
// y, so x stays as the scene laid it out.
constexpr float kShopInY = -240;
constexpr float kShopOutY = -1000;
constexpr float kShopSlideSeconds = 0.3f;

}  // namespace

void UIBattlePopup::Describe(Fields<UIBattlePopup>& fields) {
    using Self = UIBattlePopup;
    fields.Base<UIPopup>();
    fields.Required("_txtWave", &Self::_txtWave);
    fields.Required("_sliderEnemy", &Self::_sliderEnemy);
    fields.Required("_lstBuildingItemGen", &Self::_lstBuildingItemGen);
    fields.Required("_layoutGroup", &Self::_layoutGroup);
    fields.Required("_maskContentCard", &Self::_maskContentCard);
    fields.Required("_tglBattlePhase", &Self::_tglBattlePhase);
    fields.Required("_tglPreparePhase", &Self::_tglPreparePhase);
    fields.Required("_transShop", &Self::_transShop);
    fields.Required("_waveComplete", &Self::_waveComplete);
    fields.Optional("_tmpSilver", &Self::_tmpSilver);
    fields.Required("_tmpCostRefresh", &Self::_tmpCostRefresh);
    fields.Required("_tmpBuildingDesc", &Self::_tmpBuildingDesc);
    fields.Required("_transBuildingDesc", &Self::_transBuildingDesc);
    fields.Required("_uiHeroInfo", &Self::_uiHeroInfo);
    fields.Required("_blockShop", &Self::_blockShop);
    fields.Optional("_numTowerShop", &Self::_numTowerShop);
    fields.Required("_btnRefresh", &Self::_btnRefresh);
    fields.Required("_btnBattle", &Self::_btnBattle);
    fields.Required("_tutDragBuilding", &Self::_tutDragBuilding);
    fields.Handler("OnBtnStartWaveClick", &Self::OnBtnStartWaveClick);
    fields.Handler("OnBtnSettingClick", &Self::OnBtnSettingClick);
    fields.Handler("OnButtonRefreshClick", &Self::OnButtonRefreshClick);
}

// Draws the current state by hand first, because the events subscribed to at the end report only
// later changes. HasTutorial must be set before Refresh, which reads it to choose between the
// guided hand and a random one.
void UIBattlePopup::OnShowing() {
    UIPopup::OnShowing();
    BattleManager& battle = *BattleManager::Instance();
    _map = battle.GetMap();
    // Cards kept from an earlier showing are dropped before OnSilverChange walks the list.
    _lstBuildingUI.clear();
    OnSilverChange(battle.Silver());
    _uiHeroInfo->Setup();
    _tutDragBuilding->HasTutorial = !PlayerDataManager::Instance()->Tutorial().IsCompleteFirstBattle();
    Refresh();
    ShowPreparePhase();
    if (_tutDragBuilding->HasTutorial) StartGuide();

    battle.OnWavePrepare.Add(this, &UIBattlePopup::OnPreparePhase);
    battle.OnWaveBattle.Add(this, &UIBattlePopup::OnBattlePhase);
    battle.OnSilverChange.Add(this, &UIBattlePopup::OnSilverChange);
    battle.OnEXPReceive.Add(&*_uiHeroInfo, &UIHeroInfo::OnExpChange);
    battle.OnEnemyKilledChanged.Add(this, &UIBattlePopup::OnEnemyKilled);
    battle.OnWavePassed.Add(this, &UIBattlePopup::OnWavePass);
    battle.OnLose.Add(this, &UIBattlePopup::CancelDrag);  // a win hides the HUD
}

// Undoes the subscriptions made in OnShowing. Without a battle manager there are no events left to
// leave, and cancelling a drag would need its camera and hero. An event added in OnShowing must be
// added to the list here too.
void UIBattlePopup::OnHiding() {
    UIPopup::OnHiding();
    if (!BattleManager::IsInstanceValid()) return;
    CancelDrag();
    BattleManager& battle = *BattleManager::Instance();
    for (EventBase* event : std::initializer_list<EventBase*>{
             &battle.OnWavePrepare, &battle.OnWaveBattle, &battle.OnSilverChange,
             &battle.OnEnemyKilledChanged, &battle.OnWavePassed, &battle.OnLose}) {
        event->RemoveAll(this);
    }
    // The listener of this event is the hero panel and not the HUD, so the loop above does not
    // cover it.
    battle.OnEXPReceive.RemoveAll(&*_uiHeroInfo);
}

// The joystick stays hidden so that the player can only follow the lessons; OnItemDragSuccess
// shows it again after the last one. Each used card raises OnTutorialChange, which moves the guide
// on.
void UIBattlePopup::StartGuide() {
    _tutDragBuilding->StartTutorial();
    BattleManager::Instance()->GetJoystick()->GetObject().SetActive(false);
    OnTutorialChange.Add(&*_tutDragBuilding, &TutDragBuilding::NextStep);
}

// The drag has to end first: Refresh replaces the hand, and a drag refers to its card by the index
// in that hand.
void UIBattlePopup::OnPreparePhase() {
    CancelDrag();
    ShowPreparePhase();
    Refresh();
}

void UIBattlePopup::OnBattlePhase() {
    CancelDrag();
    ShowBattlePhase();
}

// Takes the new total, not the difference. The cards and the refresh price get it as well, so that
// they can be judged against what the player now owns.
void UIBattlePopup::OnSilverChange(int amount) {
    if (_tmpSilver) _tmpSilver->SetText(std::to_string(amount));
    for (const Ref<UIBuildingBattleItem> card : _lstBuildingUI) card->OnSilverChange(amount);
    _tmpCostRefresh->Setup(Vel::Define::RefreshShopPrice, amount);
}

// Passes the killed share of the wave: 5 kills out of 20 give 0.25. Without the casts the integer
// division would stay at 0 until the last kill.
void UIBattlePopup::OnEnemyKilled(int enemyKilled) {
    _sliderEnemy->SetValue(static_cast<float>(enemyKilled) /
                           static_cast<float>(BattleManager::Instance()->TotalEnemyWave()));
}

void UIBattlePopup::OnWavePass() {
    const Ref<Transform> banner = _waveComplete->GetTransform();
    // A banner still running from the previous wave is stopped before its scale and alpha are
    // reset, or the two animations would fight over them.
    Tweens::Kill(_waveComplete);
    banner->SetLocalScale(Vec3(0));
    _waveComplete->SetAlpha(0);
    banner->GetObject().SetActive(true);
    // Grows and fades in over 0.5 seconds, holds for 1.5 and shrinks away in 0.5, so the banner is
    // up for 2.5 seconds in all. A joined step runs alongside the one appended before it.
    Tweens::Sequence(_waveComplete)
        .Append(Tweens::Scale(banner, Vec3(1.2f), 0.5f).WithEase(Ease::OutBack))
        .Join(Tweens::Alpha(_waveComplete, 1, 0.3f))
        .AppendWait(1.5f)
        .Append(Tweens::Alpha(_waveComplete, 0, 0.5f))
        .Join(Tweens::Scale(banner, Vec3(0.2f), 0.5f).WithEase(Ease::InBack))
        .WhenComplete([banner] { banner->GetObject().SetActive(false); });
}

void UIBattlePopup::ShowPreparePhase() {
    const BattleManager& battle = *BattleManager::Instance();
    _tglPreparePhase->Show();
    // The wave index counts from zero: index 0 of 10 waves reads "Wave 1/10".
    _txtWave->SetText(fmt::format("Wave {}/{}", battle.WaveIndex() + 1, battle.TotalWave()));
    _sliderEnemy->SetValue(0);
    _sliderEnemy->GetObject().SetActive(false);
    AnimShop(true);
}

void UIBattlePopup::ShowBattlePhase() {
    _tglBattlePhase->Show();
    _sliderEnemy->GetObject().SetActive(true);
    AnimShop(false);
}

void UIBattlePopup::AnimShop(bool showShop) {
    // Stores the new state and compares it with the old one, so asking twice for the same state
    // does not restart the slide. The flag starts as false, which lets the first prepare phase
    // slide the shop in.
    if (std::exchange(_isShowingShop, showShop) == showShop) return;
    Tweens::Kill(_transShop);
    // Each slide starts from the opposite end, even when the previous one was cut short halfway.
    _transShop->SetAnchoredPosition({_transShop->AnchoredPosition().x, showShop ? kShopOutY : kShopInY});
    Tweens::AnchoredY(_transShop, showShop ? kShopInY : kShopOutY, kShopSlideSeconds).WithEase(Ease::OutBack);
}

void UIBattlePopup::OnBtnStartWaveClick() {
    BattleManager& battle = *BattleManager::Instance();
    if (battle.CurrentState() == BattleManager::State::Prepare) battle.Play();
}

void UIBattlePopup::OnBtnSettingClick() {
    UIManager::ShowPopup(EnumName(VelPopupName::BattleSetting),
                         UIBattleSettingPopup::Param{.BattlePopup = this});
}
