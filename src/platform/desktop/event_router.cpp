/*
 * Sorts SDL events into two kinds: those for the scene are passed on as calls or input flags and
 * return an effect with nothing set, while those for the window return the effect to carry out.
 * finger_ and mouseDown_ carry a press from one call to the next, so that moves and releases reach
 * the scene only for a press it was given. While one of them is held, a press of the other kind is
 * ignored.
 */
#include "platform/desktop/event_router.h"

namespace platform::desktop {

namespace {
// Holding the key down sends repeats, which are dropped, so one press asks to go back once.
bool IsBackKey(const SDL_KeyboardEvent& key) {
    return !key.repeat && (key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK);
}
}  // namespace

EventEffect EventRouter::Route(const SDL_Event& event, engine::Scene& scene, const CanvasMapping& mapping,
                               engine::Vec2 pixelsPerPoint) {
    // With 2 pixels per point, a mouse at (100, 50) is at pixel (200, 100), which the mapping then
    // takes to the canvas.
    const auto fromPoints = [&](float x, float y) {
        return mapping.ToCanvas({x * pixelsPerPoint.x, y * pixelsPerPoint.y});
    };
    // Fingers come in fractions of the window.
    const auto fromFinger = [&](const SDL_TouchFingerEvent& finger) {
        return mapping.ToCanvas({finger.x * static_cast<float>(mapping.pixelWidth()),
                                 finger.y * static_cast<float>(mapping.pixelHeight())});
    };
    switch (event.type) {
        case SDL_QUIT:
            return {.quit = true};
        case SDL_WINDOWEVENT:
            return RouteWindow(event.window, scene);
        // Here only what was drawn into render targets is lost; after a device reset the textures
        // themselves are gone and have to be made again.
        case SDL_RENDER_TARGETS_RESET:
            return {.repaint = true};
        case SDL_RENDER_DEVICE_RESET:
            return {.repaint = true, .texturesLost = true};
        case SDL_KEYDOWN:
            if (IsBackKey(event.key)) scene.input().back = true;
            return {};
        // SDL also reports a touch as a mouse; the finger events handle it.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || finger_) return {};
            mouseDown_ = true;
            scene.PointerDown(fromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return {};
        case SDL_MOUSEMOTION:
            // A mouse that merely hovers is not reported to the scene.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return {};
            scene.PointerMove(fromPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return {};
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                return {};
            mouseDown_ = false;
            scene.PointerUp(fromPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return {};
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return {};
            // SDL negates the amount when the direction is flipped, so it is turned back: a
            // flipped -1.5 becomes 1.5. preciseY keeps fractions of a notch.
            const float notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            scene.Wheel(fromPoints(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)),
                        notches);
            return {};
        }
        case SDL_FINGERDOWN:
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ || mouseDown_) return {};
            finger_ = event.tfinger.fingerId;
            scene.PointerDown(fromFinger(event.tfinger));
            return {};
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so this drops a second finger and also a motion
            // without a press.
            if (finger_ != event.tfinger.fingerId) return {};
            scene.PointerMove(fromFinger(event.tfinger));
            return {};
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) return {};
            // Frees the pointer, so that the next finger or mouse press counts.
            finger_.reset();
            scene.PointerUp(fromFinger(event.tfinger));
            return {};
        default:
            return {};
    }
}

EventEffect EventRouter::RouteWindow(const SDL_WindowEvent& event, engine::Scene& scene) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return {.resized = true, .repaint = true};
        case SDL_WINDOWEVENT_EXPOSED:
            return {.repaint = true};
        case SDL_WINDOWEVENT_CLOSE:
            return {.quit = true};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Both events set this flag; focused then tells which of the two it was.
            scene.input().focusChanged = true;
            scene.input().focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            return {};
        default:
            return {};
    }
}

}  // namespace platform::desktop
