// Components that fit, pivot and order sprites.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/task/task.h"

class Image;

/// Scales a background to span a camera's view.
class AutoResizeSpriteRendererToScreen : public Component {
public:
    static void Describe(Fields<AutoResizeSpriteRendererToScreen>& fields);

    /// Scales only when the sprite or the camera's size has changed since it last did.
    void Fit();
    /// Fits at intervals, for use in place of `_autoFit`.
    Routine AutoFit();

private:
    void OnUpdate(float dt) override;

    Ref<Camera> _cam;
    Ref<SpriteRenderer> _sprRenderer;
    bool _fitWidth = false;
    bool _fitHeight = true;
    float _loopTime = 0.1f;  // seconds
    bool _followCamera = false;
    bool _autoFit = true;  // every frame
    float _lastOrthographicSize = 0;
    SpritePtr _lastSprite;
};

/// Gives the image on its object the pivot of its sprite, once, and leaves the picture where it is.
class SpritePivotSync : public Component {
public:
    static void Describe(Fields<SpritePivotSync>& fields);

private:
    void OnStart() override;

    Ref<Image> _img;  // has no say
};

/// Puts renderers on one sorting layer, each in front of the one before it in the list.
class GroupRendererSortingByZ : public Component {
public:
    static void Describe(Fields<GroupRendererSortingByZ>& fields);

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    /// Throws for a name that is no layer's.
    void SetSortingLayerName(std::string name);
    /// That of the first renderer.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

private:
    std::vector<Ref<Renderer>> _lstRenderers;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};
