/*
 * Runs the pause menu of a battle: it holds the pause while it is open, switches the sound, and
 * quits after a yes to its question. OnShowing subscribes to the battle's two endings and takes
 * the pause; OnHiding drops the subscriptions and a question still open, and OnHidden lets go of
 * the pause. Quitting runs from OnBtnHomeClick through the message box's callback to OnAnswer.
 */
#include "screens/battle/ui_battle_setting_popup.h"

#include "battle/flow/battle_manager.h"
#include "combat/core/td_object_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/toggle/bex_toggle.h"
#include "ui/popup/ui_popup_manager.h"
#include "ui/ui_manager.h"

void UIBattleSettingPopup::Describe(Fields<UIBattleSettingPopup>& fields) {
    fields.Base<UIPopup>();
    fields.Required("_bexTglSoundOn", &UIBattleSettingPopup::_bexTglSoundOn);
    fields.Required("_bexTglSoundOff", &UIBattleSettingPopup::_bexTglSoundOff);
    fields.Handler("OnBtnSoundClick", &UIBattleSettingPopup::OnBtnSoundClick);
    fields.Handler("OnBtnHomeClick", &UIBattleSettingPopup::OnBtnHomeClick);
}

void UIBattleSettingPopup::OnShowing() {
    UIPopup::OnShowing();
    BattleManager& battle = *BattleManager::Instance();
    // A show starts a frame after its request, and that frame may have ended the battle.
    if (battle.CurrentState() == BattleManager::State::Complete) return OnBattleEnd();
    battle.OnWin.Add(this, &UIBattleSettingPopup::OnBattleEnd);
    battle.OnLose.Add(this, &UIBattleSettingPopup::OnBattleEnd);

    RefreshSound();
    // The hold is taken in this popup's name, and OnHidden must release it with the same object.
    TD::TDObjectManager::Instance()->IsPause.Hold(*this);
    _param = RequireParameter<Param>();
}

void UIBattleSettingPopup::OnHiding() {
    UIPopup::OnHiding();
    BattleManager& battle = *BattleManager::Instance();
    battle.OnWin.RemoveAll(this);
    battle.OnLose.RemoveAll(this);
    // Reads and clears the flag in one step, so a question that was already answered is not hidden
    // again from here.
    if (std::exchange(_isAsking, false))
        UIManager::Instance()->GetPopup(EnumName(UIPopupName::MessageBox))->Hide(true);
}

void UIBattleSettingPopup::OnHidden() {
    UIPopup::OnHidden();
    TD::TDObjectManager::Instance()->IsPause.Release(*this);
}

void UIBattleSettingPopup::RefreshSound() {
    (AudioManager::Instance()->IsMuteSfx() ? _bexTglSoundOff : _bexTglSoundOn)->Show();
}

void UIBattleSettingPopup::OnBtnSoundClick() {
    // The "on" toggle being visible means that the sound plays now, so this click mutes; otherwise
    // it unmutes. RefreshSound then picks the toggle from the effects' mute alone, which works
    // because music gets the same value.
    const bool mutes = _bexTglSoundOn->Visible();
    AudioManager::Instance()->MuteSfx(mutes);
    AudioManager::Instance()->MuteMusic(mutes);
    RefreshSound();
}

void UIBattleSettingPopup::OnBtnHomeClick() {
    _isAsking = true;
    UIManager::ShowMessage("Confirm", "Are you sure to quit battle?", UIMessageBox::MessageBoxType::Yes_No,
                           [self = Ref<UIBattleSettingPopup>(this)](UIMessageBox::MessageBoxAction action) {
                               self->OnAnswer(action == UIMessageBox::MessageBoxAction::Accept);
                               return true;
                           });
}

void UIBattleSettingPopup::OnAnswer(bool quits) {
    // Cleared before anything closes, so that an OnHiding brought on by the quit leaves the
    // answered message box alone.
    _isAsking = false;
    if (!quits) return;
    if (_param.BattlePopup) _param.BattlePopup->OnCloseClick();
    OnCloseClick();
    BattleManager::Instance()->Exit();
}
