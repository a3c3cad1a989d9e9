#pragma once

#include "game/ui/framework/panle_base.hpp"

enum class MenuState { Close, Open };

class IMenu {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsClosed() const = 0;
    virtual MenuState CheckMenuState() const = 0;

protected:
    virtual ~IMenu() = default;
};

/// The points in which one class of menu differs from another.
struct MenuStyle {
    enum class Closing {
        AllAtOnce,  ///< Every panel runs its main closing step at once.
        Staged,     ///< As the opening: entry steps together, main steps in turn.
        Never,      ///< Only a reset ends its being open.
    };

    Closing closing = Closing::AllAtOnce;
    AfterClose afterClose = AfterClose::AnnounceThenHide;
    bool guardedOpening = false;   ///< While open, it ignores panels that finish opening.
    bool playsSequences = true;    ///< A transition that ends in the menu's first frame is announced a second time.
    bool announcesOpening = true;  ///< Otherwise that second time is the only one.
    bool resetsWhenDisabled = true;
    bool resetsOnReplay = false;  ///< Of a valet or parking level.
    Event<>* openedBy = nullptr;
    Event<>* closedBy = nullptr;
};

/// A menu that opens quietly and then stays until the level is replayed.
inline constexpr MenuStyle kOpensOnlyMenu{
    .closing = MenuStyle::Closing::Never, .guardedOpening = true, .announcesOpening = false, .resetsOnReplay = true};

/// A screen: its panels run their entry step together, and then their main step one after another.
/// It hears its panels and its events only while enabled, so activate it before opening it.
class MenuBase : public Component, public IMenu {
public:
    Event<> OnOpen;
    Event<> OnClose;

    List<Ref<PanleBase>> openPanelsList;
    List<Ref<PanleBase>> closePanelsList;

    MenuState menuState = MenuState::Close;
    bool transactioning = false;   ///< From the first transition on.
    bool onCloseComplete = false;  ///< The latest closing has finished.

    /// These start over, whatever is running.
    void Open() override;
    void Close() override;
    /// Closed at once, with its panels.
    virtual void OnReset();
    /// Deactivates the panels of the close list.
    void TurnOffAllPanels();

    bool IsOpen() const override { return menuState == MenuState::Open; }
    bool IsClosed() const override { return menuState == MenuState::Close; }
    MenuState CheckMenuState() const override { return menuState; }
    /// From Open until it has opened, or is closed or reset.
    bool IsOpening() const { return heading == MenuState::Open && IsClosed(); }
    /// From Close until it has closed, or is opened or reset.
    bool IsClosing() const { return heading == MenuState::Close && IsOpen(); }

protected:
    explicit MenuBase(const MenuStyle& differences = {}) : style(differences) {}

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void AddInQueue(const List<Ref<PanleBase>>& panels);
    void OpenAllPanel();
    void CloseAllPanel();
    void OnPanelOpen();
    void OnPanelOpenIsFinished();
    void OnPanelClose();
    void OnPanelCloseIsFinished();
    bool AllReported(int reports, const List<Ref<PanleBase>>& panels) const;

    const MenuStyle style;
    TurnQueue<PanleBase> myPanelQueue;
    Tween onOpeningSequance;
    Tween onCloseSequance;
    /// Where the running transition leads. Late reports from one that it has replaced are dropped.
    std::optional<MenuState> heading;
    int panelIsOpenCounter = 0;
    int panelIsCloseCounter = 0;
    int panelIsFinishCounter = 0;
};
