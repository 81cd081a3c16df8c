// One band of the forest. As a building it keeps its cells from being built on until it is cut; routes
// pass through it.
#pragma once

#include <vector>

#include "battle/building/building.h"
#include "engine/task/task.h"

class EyeBlink;
class SingleTree;

class RowTree : public Building {
public:
    static void Describe(Fields<RowTree>& fields);

    /// Fells the trees one after the other, then frees the cells and switches the row off.
    Task<> StartExpand();
    bool IsExpanding() const { return _isExpanding; }
    /// The fall of one tree: a blow, a shake, and a fade.
    Task<> AnimateTimber(Ref<SingleTree> singleTree);
    /// Mirrored by chance, whatever `randomDir` is.
    void CreateCutEffect(Vec3 position, bool randomDir = true);

    /// Pulses until `UnHighlightTree`, which lets the running pulse and its pause finish.
    Task<> HighlightSelecting();
    void UnHighlightTree() { _isHighlighted = false; }

    /// Whether the trees shake when an enemy passes.
    void StartShakeInterval();
    void StopShakeInterval();

    void CloseEyes();
    void OpenEyes();
    void BlinkEyes();

private:
    Task<> Pulse();
    /// 0 is the look at rest, 1 the height of a pulse.
    void ShowHighlight(float strength);

    std::vector<Ref<SingleTree>> _lstSingleTree;  // in falling order
    Ref<SceneObject> _prefabCutEffect;
    bool _enableCutEffect = true;
    Vec3 _cutEffectOffset{0};
    float _delayPerTree = 0.05f;
    float _highlightDuration = 0.5f;
    float _highlightPacing = 0.6f;  // the pause between pulses
    Color _colorHighlight{0, 1, 1, 1};
    float _highlightScaleFactor = 1.1f;
    std::vector<Ref<EyeBlink>> _lstEyeBlink;

    bool _isHighlighted = false;
    bool _isExpanding = false;
    Task<> _pulse;
};
