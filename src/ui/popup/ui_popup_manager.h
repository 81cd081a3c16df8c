// Makes popups from their templates, keeps them by name and knows which are visible.
#pragma once

#include <string>
#include <vector>

#include "ui/popup/ui_message_box.h"

/// The framework's own popups.
NAMED_ENUM(UIPopupName, None, MessageBox, Setting, Reward);

struct UIPopupLink {
    static void Describe(Fields<UIPopupLink>& fields);

    std::string name;
    /// A template's name. It is read when the popup is first asked for.
    std::string prefab;
};

class UIPopupDatabase : public Component {
public:
    static void Describe(Fields<UIPopupDatabase>& fields);

    std::vector<UIPopupLink>& Database() { return _database; }
    void Reset() { _database.clear(); }

private:
    std::vector<UIPopupLink> _database;
};

class UIPopupManager : public Component {
public:
    static void Describe(Fields<UIPopupManager>& fields);

    /// A popup that is hiding is shown when it has hidden. An unknown name is logged and throws.
    void ShowPopup(std::string_view popupName, UIParameter parameter = {});
    void ShowMessageDialog(std::string title, std::string message, UIMessageBox::MessageBoxType style,
                           UIMessageBox::OnMessageBoxAction callback = {});
    /// These leave a popup alone that is not fully shown.
    void HidePopup(std::string_view name, bool instantHide = false);
    void HideAllPopups(bool instantHide = false);
    /// These also hide a popup that is still showing, and drop a show that waits for a hide to end.
    void DismissPopup(const std::string& name, bool instantHide = false);
    void DismissAllPopups(bool instantHide = false);
    /// Acts a moment later, and only hides the popups without `DestroyOnLoadScene`.
    void DestroyAllPopups();

    /// `parameter` is only used to initialise a new popup.
    Ref<UIPopupController> GetPopupFromCacheOrCreate(std::string_view popupName, UIParameter parameter = {});
    Ref<UIPopupController> CreateDefaultPopup(std::string_view name);
    /// These never make one.
    Ref<UIPopupController> GetPopupController(std::string_view popupName) const;
    Ref<UIPopup> GetPopup(std::string_view popupName) const;

    /// From the end of their show to the end of their hide, in the order they became visible.
    const std::vector<Ref<UIPopup>>& VisiblePopups();
    void AddVisiblePopup(Ref<UIPopup> popup);
    void RemoveVisiblePopup(Ref<UIPopup> popup);
    void RemoveNullsFromVisiblePopups();
    void RemoveHiddenFromVisiblePopups();
    Ref<UIPopup> GetTopVisiblePopup();
    Ref<UIPopup> GetVisiblePopup(std::string_view popupName);

    /// The highest sibling index among the container's active children that are not always on top, or 0.
    int GetActiveTopPopupOrder() const { return ActiveOrders(false).second; }
    /// The lowest and the highest among those that are, or zeros.
    std::pair<int, int> GetAlwaysOnTopOrders() const { return ActiveOrders(true); }

    /// With the popup's name.
    Event<std::string> OnShowPopup;
    Event<std::string> OnHidePopup;

private:
    Routine ShowWhenHidden(std::string popupName, UIParameter parameter);
    void HideOne(Ref<UIPopupController> controller, bool instantHide);
    /// A copy, so that hooks may open other popups.
    std::vector<Ref<UIPopupController>> CachedControllers() const;
    std::pair<int, int> ActiveOrders(bool alwaysOnTop) const;

    Ref<UIPopupDatabase> _database;
    Ref<Transform> _popupsContainer;
    OrderedMap<std::string, Ref<UIPopupController>> _controllers;
    OrderedMap<std::string, CancellationSource> _waitingShows;
    std::vector<Ref<UIPopup>> _visiblePopups;
};
