#pragma once
// What this layer's own forms and controls report to the desktop: a form created,
// shown, hidden, enabled or destroyed, a control gone or destroyed, a focus moved,
// a modal loop begun or ended, a damaged screen area, repaints due, an input block
// begun or ended. Screens never call these; they see only Desktop's public interface.
#include "platform/gfx/bitmap.h"

namespace platform::ui {

class Form;
class Widget;

class DesktopHooks {
public:
    // The running program's desktop; nullptr (or RuntimeError 5) when there is none.
    static DesktopHooks* currentOrNull();
    static DesktopHooks& current();

    virtual void formCreated(Form& f) = 0;
    virtual void formShown(Form& f) = 0;
    virtual void formHidden(Form& f) = 0;
    virtual void formDestroyed(Form& f) = 0;
    virtual void formEnabledChanged(Form& f) = 0;
    virtual void widgetGone(Widget& w) = 0;       // hidden or disabled: focus moves on
    virtual void widgetDestroyed(Widget& w) = 0;  // destroyed: every pointer to it goes
    virtual void focusChanged(Form& f) = 0;
    virtual void pushModal(Form& f) = 0;
    virtual void popModal(Form& f) = 0;

    // A rectangle of screen pixels changed: composed again at the end of the turn.
    virtual void screenChanged(const gfx::Rect& r) = 0;
    // A window has repaints pending: they run at the end of the turn.
    virtual void paintNeeded() = 0;
    // Invalidates screenRect on every window that lies beneath `above` (all windows
    // when above is nullptr): an uncovered area is repainted from persistent images.
    virtual void uncoverScreenRect(const gfx::Rect& screenRect, const Form* above) = 0;
    // Drawing that goes on without a yield (a dissolve of many block copies) is
    // shown as it goes in a real window: a frame at most every 16 ms.
    virtual void presentWhileDrawing() = 0;
    // The pointer's control or its pointer setting changed.
    virtual void updateCursor() = 0;
    // Input blocks (ui::InputBlock), counted so that blocks inside blocks, and
    // blocks held across handlers that end in any order, keep input off and the
    // cursor hidden until the last one ends.
    virtual void beginInputBlock() = 0;
    virtual void endInputBlock() = 0;

protected:
    ~DesktopHooks() = default;
};

}  // namespace platform::ui
