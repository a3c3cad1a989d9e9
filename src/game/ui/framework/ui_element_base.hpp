#pragma once

#include "engine/scene/component.hpp"
#include "kits/tween/tween.hpp"

enum class UIElementState { Close, Open };

class IUiElement {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void HandleOnOpen() = 0;
    virtual void HandleOnClose() = 0;

protected:
    virtual ~IUiElement() = default;
};

/// A leaf of a screen. Its panel starts four steps, and it reports the end of each, later or inside the call:
///
///   Open            the entry step, together with its neighbours    OnOpenElement
///   HandleOnOpen    the main step, in its turn                      OnOpenFinished
///   Close           the closing entry step                          OnCloseElement
///   HandleOnClose   the main closing step                           OnCloseFinished
///
/// A step that never reports stalls the panel, and the defaults here report nothing.
class UIElementBase : public Component, public IUiElement {
public:
    // Sounds that the result screens ask for.
    static inline Event<> OnScoreCountingSoundStart;
    static inline Event<> OnScoreCountingSoundEnd;
    static inline Event<> OnOpenSweapSound;
    static inline Event<> OnOpenImpactSound;
    static inline Event<> OnPlayerInfoSound;
    static inline Event<> OnScoreAppear;

    Event<> OnOpenElement;
    Event<> OnCloseElement;
    Event<> OnOpenFinished;
    Event<> OnCloseFinished;

    UIElementState elementState = UIElementState::Close;
    float moveBack = 0.3f;      ///< Seconds to go back to the closed look.
    float fadeDuration = 0.1f;  ///< Seconds to fade in.

    void Open() override {}
    void HandleOnOpen() override {}
    void Close() override { HandleOnClose(); }
    void HandleOnClose() override {}
    virtual void OnReset() { elementState = UIElementState::Close; }

    /// Ends the main step: sets the state, then reports.
    virtual void OpenFinished();
    /// Ends the main closing step likewise.
    virtual void CloseFinished();

    /// Opening and closing outside a panel's turns, for elements that offer it.
    virtual void OpenSequance() {}
    virtual void CloseSequance() {}
    /// These report an entry step, and then set the state.
    void OnButtonChangeStateToOpen();
    void OnButtonChangeStateToClose();

protected:
    // For subclasses to keep their moves in.
    Tween openTween;
    Tween closeTween;
    Tween onOpeningSequence;
    Tween onCloseSequence;
};
