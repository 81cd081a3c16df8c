/*
 * Shows toasts that may overlap, each with its own item and its own rows of texts and icons.
 * Requests queue up, and one routine presents them at a fixed distance in time. An item then runs
 * by itself: its rows fade near the end of the rise, and the end of the rise returns it to the
 * pool.
 */
#include "ui/alert/ui_alert_manager.h"

#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "foundation/utils/object_utils.h"
#include "platform/log.h"

namespace {

constexpr float kStartY = 20;
constexpr float kFadeSeconds = 1;

void ShowRow(Ref<Graphic> row, int index, float seconds) {
    // Texts and icons come from separate pools, so the index is what restores the order of the
    // data: text, icon, text get 0, 1 and 2.
    row->GetTransform().SetSiblingIndex(index);
    row->SetAlpha(1);
    Tweens::Kill(row);
    // The fade fills the last second of the toast: with 2 s it waits 1 s, then fades for 1 s and
    // ends with the rise. `seconds` should be no less than `kFadeSeconds`.
    Tweens::Alpha(row, 0, kFadeSeconds).After(seconds - kFadeSeconds).WithEase(Ease::OutExpo);
}

}  // namespace

void UIAlertItem::Describe(Fields<UIAlertItem>& fields) {
    fields.Base<UIAlertItemBase>();
    fields.Required("AlertIcon", &UIAlertItem::AlertIcon);
    fields.Required("Container", &UIAlertItem::Container);
}

void UIAlertItem::OnCreate() {
    AlertMessage->GetObject().SetActive(false);
    AlertIcon->GetObject().SetActive(false);
}

void UIAlertItem::Show(float alertTimeShow, float startPositionY, AlertType type,
                       const std::vector<AlertEntry>& data) {
    int texts = 0;
    int icons = 0;
    const auto setTextRows = [&](int count) {
        return BexUtils::SetupUIPool(AlertMessage, _textRows, Container, count);
    };
    const auto setIconRows = [&](int count) {
        return BexUtils::SetupUIPool(AlertIcon, _iconRows, Container, count);
    };
    // An item from the pool may still have the rows of its last toast, so both kinds start again
    // from none.
    setTextRows(0);
    setIconRows(0);

    for (int i = 0; i < std::ssize(data); ++i) {
        const auto* sprite = std::get_if<SpritePtr>(&data[i]);
        if (const std::string* text = TextOf(data[i])) {
            // Each text asks for one row more than before and takes the last, which leaves the
            // earlier rows as they are.
            const Ref<CanvasText> row = setTextRows(++texts).back();
            Write(*row, *text, type);
            ShowRow(row, i, alertTimeShow);
        } else if (sprite && *sprite) {
            const Ref<Image> row = setIconRows(++icons).back();
            row->SetSprite(*sprite);
            ShowRow(row, i, alertTimeShow);
        } else {
            // An empty text or a null sprite ends up here. It is left out, and the other entries
            // still show.
            Log::Error("[Show Alert] Wrong data");
        }
    }
    Rise(startPositionY, MOVE_HEIGHT, alertTimeShow, [this] { Manager->EnqueueAlertItem(this); });
}

void UIAlertManager::Describe(Fields<UIAlertManager>& fields) {
    fields.Base<UIAlertManagerBase>();
    fields.Optional("alertTimeShow", &UIAlertManager::_alertTimeShow);
}

void UIAlertManager::ShowAlertMessage(AlertType type, std::vector<AlertEntry> data) {
    if (data.empty()) return;
    _pendingAlerts.push_back({std::move(data), type});
    // A running routine finds the new entry by itself. It also waits 0.5 s after the last toast,
    // so a request in that time keeps its distance too.
    if (!_routine.IsRunning()) _routine = ShowPendingAlerts();
}

void UIAlertManager::Present(UIAlertItem& item, const AlertData& alert) {
    item.Show(_alertTimeShow, kStartY, alert.type, alert.data);
}
