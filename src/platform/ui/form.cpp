/*
 * Carries a form from construction to unload. The constructor sets a default size, paints the
 * surface and reports the form to the desktop; Show and Hide then flip visible_, and a modal Show
 * waits in a nested event loop until visible_ or loaded_ turns false. Routed events pass through
 * runHandler, which skips an unloaded form and holds a reference while the handler runs. Unload
 * runs Form_Unload first and only then destroyWindow, which clears loaded_ and tells controls,
 * desktop and registry in that order.
 */
#include "platform/ui/form.h"

#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/control_array.h"
#include "platform/ui/desktop.h"
#include "platform/ui/desktop_hooks.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_box.h"

namespace platform::ui {

namespace {
// Carries a name into the default constructor, because screen classes construct their Form base
// without arguments.
thread_local std::string gPendingName;
}  // namespace

// The registry names the form it is about to construct.
void setPendingFormName(std::string name) { gPendingName = std::move(name); }

// The name is used up by one construction: a form created directly afterwards gets "Form1" and not
// the name of the previous screen.
static std::string takePendingName() {
    std::string n = gPendingName.empty() ? std::string("Form1") : gPendingName;
    gPendingName.clear();
    return n;
}

Form::Form() : Form(takePendingName()) {}

Form::Form(std::string name) : Canvas(FormSelf{}, std::move(name)) {
    form_ = this;
    visible_ = false;
    backColor_ = kButtonFace;
    Desktop& d = Desktop::current();
    int tpp = d.twipsPerPixel();
    rect_ = {0, 0, 640, 480};
    // Pixels times twips per pixel: at 15 the units are 9600 by 7200.
    units_ = {0, 0, 640 * tpp, 480 * tpp};
    resizeSurface();
    clientResized();
    invalid_.clear();
    paint(surface_.bounds());
    DesktopHooks::current().formCreated(*this);
}

Form::~Form() {
    if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->formDestroyed(*this);
    // Controls still registered here are members being destroyed after us; they must
    // not call back into this form.
    for (Control* c : controls_) c->form_ = nullptr;
    for (ControlArrayBase* a : arrays_) a->detach();
}

int Form::unitsPerPixel() const {
    Desktop* d = Desktop::currentOrNull();
    return d ? d->twipsPerPixel() : 15;
}

void Form::geometryChanged(const gfx::Rect& old) { Window::geometryChanged(old); }

void Form::invalidateOnContainer(const gfx::Rect&) {}

void Form::addControl(Control* c) { controls_.push_back(c); }

// Clearing focus_ as well keeps key routing from following a pointer to a control that has left
// the form.
void Form::removeControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (focus_ == c) focus_ = nullptr;
}

void Form::removeArray(ControlArrayBase* a) {
    arrays_.erase(std::remove(arrays_.begin(), arrays_.end(), a), arrays_.end());
}

ControlArrayBase* Form::findArray(const std::string& name) const {
    for (ControlArrayBase* a : arrays_)
        if (a->Name() == name) return a;
    return nullptr;
}

// The default index of -1 finds a control outside any array; an element needs its own index, since
// name and index must both match.
Control* Form::findControl(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->Name() == name && c->Index() == index) return c;
    return nullptr;
}

void Form::runHandler(const std::function<void()>& fn) {
    if (!fn || !loaded_) return;
    // Holds the form if its handler drops the last other reference. For a form not owned by a
    // shared_ptr the lock gives null and nothing is held.
    std::shared_ptr<Form> keep = weak_from_this().lock();
    ScreenRegistry* reg = Application::current() ? &Application::current()->screens() : nullptr;
    if (reg) reg->handlerEntered();
    // The destructor balances handlerEntered on an exception too. It runs before keep is released,
    // so the registry hears of the end while the form still exists.
    struct Leave {
        ScreenRegistry* r;
        ~Leave() {
            if (r) r->handlerLeft();
        }
    } leave{reg};
    runEventHandler(fn);
}

void Form::load() {
    runHandler([this] { Form_Load(); });
}

void Form::Show(int modal) {
    if (!loaded_) {
        // A form object kept past its Unload: the registry's fresh instance is shown.
        screens().get(Name()).Show(modal);
        return;
    }
    // The wait condition and popModal below use this object after other handlers have run, so it
    // must outlive an Unload made in the meantime.
    std::shared_ptr<Form> keep = weak_from_this().lock();
    DesktopHooks& d = DesktopHooks::current();
    EventLoop& loop = Desktop::current().loop();
    if (!visible_) {
        visible_ = true;
        invalidateTree(*this, surface_.bounds());
        compositeDirty_ = true;
    }
    d.formShown(*this);
    if (modal != vbModal) return;
    d.pushModal(*this);
    try {
        // Hide ends the wait through visible_, Unload through loaded_; other events keep running
        // meanwhile.
        loop.waitUntil(kForever, [this] { return !loaded_ || !visible_; });
    } catch (...) {
        d.popModal(*this);
        throw;
    }
    d.popModal(*this);
}

void Form::Hide() { setVisible(false); }

void Form::setVisible(bool v) {
    if (v) {
        Show();
        return;
    }
    if (!visible_) return;
    visible_ = false;
    DesktopHooks& d = DesktopHooks::current();
    // visible_ is already false here, so the area is repainted with this form counted as hidden.
    d.uncoverScreenRect(rect_, this);
    d.formHidden(*this);
}

void Form::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->formEnabledChanged(*this);
}

void Form::setWindowState(int s) {
    if (s == 2) {
        Desktop& d = Desktop::current();
        setRect({0, 0, d.width(), d.height()});
    }
}

void Form::Unload() {
    if (!loaded_) return;
    // Keeps the object alive through Form_Unload and destroyWindow, whatever either of them
    // releases.
    std::shared_ptr<Form> keep = weak_from_this().lock();
    runHandler([this] { Form_Unload(); });
    if (!loaded_) return;  // unloaded meanwhile (from inside its own Unload handler)
    destroyWindow();
}

void Form::destroyWindow() {
    // Cleared first, so that any event raised during the teardown is skipped by runHandler.
    loaded_ = false;
    // Devices close first, then everything queued for the form goes.
    std::vector<Control*> cs = controls_;
    for (Control* c : cs) c->formUnloading();
    for (Control* c : controls_) c->lifetime().reset();
    lifetime().reset();
    DesktopHooks* d = DesktopHooks::currentOrNull();
    if (visible_) {
        visible_ = false;
        if (d) d->uncoverScreenRect(rect_, this);
    }
    // The destructor reports the same form again, so formDestroyed has to accept a form it has
    // already dropped.
    if (d) d->formDestroyed(*this);
    if (Application* app = Application::current()) app->screens().unloaded(*this);
}

void Form::SetFocus() {
    if (!loaded_ || !visible_ || !enabled_) return;
    Desktop::current().activate(*this);
}

void Form::ZOrder(int position) {
    Desktop& d = Desktop::current();
    if (position == 0)
        d.bringToFront(*this);
    else
        d.sendToBack(*this);
}

void Form::raiseClick() {
    runHandler([this] { Form_Click(); });
}
void Form::raiseDblClick() {
    runHandler([this] { Form_DblClick(); });
}
void Form::raiseMouseDown(int b, int s, float x, float y) {
    runHandler([&] { Form_MouseDown(b, s, x, y); });
}
void Form::raiseMouseMove(int b, int s, float x, float y) {
    runHandler([&] { Form_MouseMove(b, s, x, y); });
}
void Form::raiseMouseUp(int b, int s, float x, float y) {
    runHandler([&] { Form_MouseUp(b, s, x, y); });
}

}  // namespace platform::ui
