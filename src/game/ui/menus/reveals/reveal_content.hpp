#pragma once

#include "engine/scene/component.hpp"

#include <optional>

class Template;
class TierUiEvents;
class UiGroup;

/// What the content of every reveal does: it waits hidden, slams its special content in from far too big, then sets
/// off the explosion and fades its normal content in; on continue it puts its items away and fades out. Each kind
/// says what items it makes and which cues it raises.
class RevealContent : public Component {
public:
    Ref<TierUiEvents> animatorEvent;             ///< The explosion, set off once the special content is in.
    Ref<UiGroup> parentForSpecialRewardContent;  ///< Slams in from `slamScale`.
    Ref<UiGroup> parentForNormalRewardContent;   ///< Fades in with the explosion; may be none.
    Ref<UiGroup> ownGroup;                       ///< Unset: the group on this object, if any.
    List<Ref<SceneObject>> instantiateObjects;   ///< The items of the current showing.
    float slamScale = 7.0f;

protected:
    void Start() override { HideContent(); }

    /// Both contents transparent, and the special one far too big.
    void HideContent();
    /// Hidden, with the whole shown and the explosion not yet set off: ready for items.
    void PrepareContent();
    /// The special content fades in and shrinks to size, then `OpenElements` runs.
    void SlamIn();
    /// Raises the camera shake, sets off the explosion and fades the normal content in.
    virtual void OpenElements();
    /// Hidden again, the items gone, and the whole fading out; then the close cue.
    void FadeOut();

    void ClearItems();
    /// Makes an item under `parent`; its amount label, when it has one, shows `amount`, unless none is given.
    SceneObject& AddItem(const Template& item, Transform& parent, std::optional<std::string> amount);

    virtual void RaiseCameraShake() = 0;
    virtual void RaiseCloseThis() = 0;

private:
    Ref<UiGroup> Whole() const;
};
