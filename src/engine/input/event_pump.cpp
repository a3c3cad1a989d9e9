/*
 * Drains the SDL event queue once per poll and passes keys, text, mouse, touch and gyroscope
 * readings on to the input injection functions. Positions are rescaled from window to screen
 * pixels and flipped so that y runs upwards. Window and application events are not injected but
 * gathered into the news that the poll returns.
 */
#include "engine/input/event_pump.hpp"

#include "engine/input/inject.hpp"

#include <SDL.h>

namespace {

/// `share` runs from 0 to 1 across the window, from its top left corner.
Vec2 ToPixels(Vec2 share, Vec2 screenSize) { return Vec2(share.x, 1.0f - share.y) * screenSize; }

void MoveMouse(Uint32 windowId, int x, int y, Vec2 screenSize) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // The event may outlive its window, and without a window there is no size to scale by.
    if (window == nullptr) return;
    glm::ivec2 windowSize;
    SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
    // Aims at the middle of the pixel: in a 100 by 100 window on a 200 by 200 screen, the top left
    // pixel (0, 0) becomes (1, 199).
    inject::MouseMove(ToPixels((Vec2(x, y) + 0.5f) / Vec2(windowSize), screenSize));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat != 0) {
        // Repeats don't reach SetKey, so a held key is set down once. SDL sends no text event for
        // backspace, so its repeats go on as a character.
        if (event.keysym.scancode == SDL_SCANCODE_BACKSPACE) inject::Text("\b");
    } else if (const std::optional<Key> key = Key::FromCode(event.keysym.scancode)) {
        inject::SetKey(*key, event.state == SDL_PRESSED);
    }
}

void HandleMouseButton(const SDL_MouseButtonEvent& event, Vec2 screenSize) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    // Moves first, so that the button changes at the place of the click even if no motion event
    // came before it.
    MoveMouse(event.windowID, event.x, event.y, screenSize);
    const MouseButton button = event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
    inject::SetMouseButton(button, event.state == SDL_PRESSED);
}

void HandleFinger(const SDL_TouchFingerEvent& event, Vec2 screenSize) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. Keeping the low 31 gives an int that is never negative and
    // stays the same from touch to lift.
    const auto id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    const Vec2 position = ToPixels({event.x, event.y}, screenSize);
    if (event.type == SDL_FINGERDOWN) inject::FingerDown(id, position);
    if (event.type == SDL_FINGERMOTION) inject::FingerMove(id, position);
    if (event.type == SDL_FINGERUP) inject::FingerUp(id, position);
}

void HandleWindow(const SDL_WindowEvent& event, WindowNews& news) {
    // Later events overwrite earlier ones: a window minimised and then restored between two polls
    // ends with `paused` false.
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: news.resized = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: news.paused = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: news.paused = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: news.focused = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: news.focused = true; break;
        default: break;
    }
}

void HandleEvent(const SDL_Event& event, Vec2 screenSize, WindowNews& news) {
    switch (event.type) {
        case SDL_QUIT: news.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: news.paused = true; break;
        case SDL_APP_DIDENTERFOREGROUND: news.paused = false; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window, news); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: inject::Text(event.text.text); break;
        case SDL_MOUSEMOTION: MoveMouse(event.motion.windowID, event.motion.x, event.motion.y, screenSize); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button, screenSize); break;
        case SDL_MOUSEWHEEL: inject::MouseWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, screenSize); break;
        case SDL_SENSORUPDATE:
            inject::GyroscopeRate({event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]});
            break;
        default: break;
    }
}

/// On a phone this shows and hides the keyboard; on a desktop it keeps an input method from eating the driving keys.
void FollowTyping() {
    // Acts only when the two disagree, so SDL isn't told to start or stop again on every poll.
    if (input::IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (input::IsTyping()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

struct EventPump::Gyroscope {
    SDL_Sensor* sensor = nullptr;

    Gyroscope() {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
        // Stops at the first gyroscope that opens; one that fails to open leaves `sensor` null,
        // and the search goes on.
        for (int i = 0; i < SDL_NumSensors() && sensor == nullptr; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) sensor = SDL_SensorOpen(i);
        }
        // Reports a rate of zero at once, before the first reading arrives. Without a gyroscope
        // nothing is reported.
        if (sensor != nullptr) inject::GyroscopeRate({});
    }
    ~Gyroscope() { SDL_QuitSubSystem(SDL_INIT_SENSOR); }
};

EventPump::EventPump() : gyroscope(std::make_unique<Gyroscope>()) {
    // Otherwise each touch would come twice, once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that gives the window focus count as a click too, which SDL would otherwise
    // swallow.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

EventPump::~EventPump() = default;

WindowNews EventPump::Poll(Vec2 screenSize) {
    // Comes before the events are read, so that text input is already switched to match when they
    // are handled.
    FollowTyping();
    WindowNews news;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) HandleEvent(event, screenSize, news);
    return news;
}
