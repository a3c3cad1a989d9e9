#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"

class IDynamicPopupElement {
public:
    Event<IDynamicPopupElement&> OnOpen;
    Event<IDynamicPopupElement&> OnClose;

    virtual void Open() = 0;
    virtual void Close() = 0;

protected:
    virtual ~IDynamicPopupElement() = default;
};

/// Describes a popup, and asks whoever listens to show it.
class DynamicPopupElement final : public DataAsset, public IDynamicPopupElement {
public:
    Template TitleTemplate;
    Template ContextTemplate;
    Template ActionsTemplate;
    bool AllowDimmerClose = true;
    bool TitlePanelToggle = true;
    bool ContextPanelToggle = true;
    bool ActionsPanelToggle = true;
    float Width = 1024.0f;  ///< Canvas units.
    int proiority = 2;

    FIELDS(TitleTemplate, ContextTemplate, ActionsTemplate, AllowDimmerClose, TitlePanelToggle, ContextPanelToggle,
           ActionsPanelToggle, Width, proiority)

    void Open() override { OnOpen.Raise(*this); }
    void Close() override { OnClose.Raise(*this); }
};

/// Holds the settings of a shake for screens.
class UITweening final : public ComponentSingleton<UITweening> {
public:
    float duration = 0.0f;    ///< Seconds.
    float strength = 0.0f;    ///< Canvas units.
    float randomness = 0.0f;  ///< Degrees.
    int vibrato = 0;          ///< Swings a second.
};
