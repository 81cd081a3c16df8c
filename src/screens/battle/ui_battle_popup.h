// The battle's HUD: counters, the shop with its hand of cards, and the drags that build from it.
//
// One card is dragged at a time, and only that card's moves and drop count. A drag lasts until its
// card is used or has slid back. A change of phase or the end of the battle cancels it at no cost.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamedata/player/player_building_data.h"
#include "ui/popup/ui_popup.h"

class BexToggle;
class Building;
class CanvasText;
class HorizontalLayout;
class ListItemGenerator;
class Map;
class Mask;
class Slider;
class TutDragBuilding;
class UIBuildingBattleItem;
class UIHeroInfo;
class UITextCost;

class UIBattlePopup : public UIPopup {
public:
    static void Describe(Fields<UIBattlePopup>& fields);

    void OnPreparePhase();
    void OnBattlePhase();
    void OnSilverChange(int amount);
    void OnEnemyKilled(int enemyKilled);
    void OnWavePass();
    void ShowPreparePhase();
    void ShowBattlePhase();
    void AnimShop(bool showShop);

    /// Acts only while a wave is being prepared.
    void OnBtnStartWaveClick();
    void OnBtnSettingClick();

    // The hand.

    /// Deals a new hand and shows it.
    void Refresh();
    void SetupListBuildingAvailable();
    /// No entry of the battle's tower list comes twice. The first battle has a fixed hand instead.
    void AddRandomBuildings(int count);
    void SetupListBuildingUI();
    void OnButtonRefreshClick();

    // Dragging. Positions are screen pixels.

    bool IsDragging() const { return _isDragging; }
    /// Whether the first battle's guide lets this card go now.
    bool CheckTutorial(int dragIndex) const;
    void OnItemBeginDrag(int dragIndex);
    void OnItemDrag(Vec2 position);
    void OnAxeDrag(Vec2 position);

    bool TryPlaceBuildingOnMap(Vec2 position);
    Task<> TryExpandMap(Vec2 position, std::function<void()> onSuccess, std::function<void()> onFailed);
    void PlaceBuilding();
    void UpgradeBuilding();
    void CancelPlace();
    void OnItemDragSuccess(int dragIndex);
    void OnItemDragFailed(int dragIndex, Vec3 startPosition);

    void ShowBuildingDesc(std::string desc);
    void HideBuildingDesc();

    /// After each card that is used while the guide runs.
    Event<> OnTutorialChange;

private:
    void OnShowing() override;
    void OnHiding() override;

    void StartGuide();
    void CancelDrag();
    void DiscardGhost();
    void ShiftCardsAround(int dragIndex, float outwards);
    void FollowHeroAgain();
    void EndDrag();

    Ref<CanvasText> _txtWave;
    Ref<Slider> _sliderEnemy;
    Ref<ListItemGenerator> _lstBuildingItemGen;
    Ref<HorizontalLayout> _layoutGroup;
    Ref<Mask> _maskContentCard;
    Ref<BexToggle> _tglBattlePhase;
    Ref<BexToggle> _tglPreparePhase;
    Ref<RectTransform> _transShop;
    Ref<CanvasText> _waveComplete;
    Ref<CanvasText> _tmpSilver;
    Ref<UITextCost> _tmpCostRefresh;
    Ref<CanvasText> _tmpBuildingDesc;
    Ref<SceneObject> _transBuildingDesc;
    Ref<UIHeroInfo> _uiHeroInfo;
    Ref<SceneObject> _blockShop;
    int _numTowerShop = 3;
    Ref<SceneObject> _btnRefresh;
    Ref<SceneObject> _btnBattle;
    Ref<TutDragBuilding> _tutDragBuilding;

    std::vector<BuildingInfoModel> _lstBuildingAvailable;
    std::vector<Ref<UIBuildingBattleItem>> _lstBuildingUI;  // one for each card of the hand
    Ref<Map> _map;
    Ref<Building> _cacheBuilding;  // the ghost: the tower that follows the finger
    bool _isShowingShop = false;
    bool _isDraggingOutsideShop = false;
    bool _isDragging = false;
};
