#pragma once
// A screen: a borderless top-level window with the drawing model of Canvas.
// A screen class derives from Form, declares its controls as members and
// overrides the Form_* events it handles:
//
//     class frm_jmena : public platform::ui::Form {
//     public:
//         frm_jmena();                       // applies the layout table (layout.h)
//         ui::Label napis{*this, "napis"};
//         ui::ControlArray<ui::Label> aktivni{*this, "aktivni"};
//         void Form_Load() override;
//         void Form_Activate() override;
//     };
//     frm_jmena::frm_jmena() {
//         ui::applyLayout(*this, kLayout);
//         napis.onClick = [this] { napis_Click(); };
//         aktivni.onMouseUp = [this](int Index, int Button, int Shift, float X, float Y) { ... };
//     }
//     auto& f = screens().get<frm_jmena>();  // created and loaded on first use
//
// Control events are std::function members (onClick, onMouseDown, ...; arrays
// pass the Index first); form events are the virtual Form_* members. Every event
// runs as a handler: the form is kept alive while it runs, it is skipped once the
// form is unloaded, and an uncaught error ends the program with a report.
// Left/Top/Width/Height are twips (15 per pixel unless the screen says otherwise);
// drawing coordinates and mouse positions are pixels.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace platform::ui {

class TextBox;
class ControlArrayBase;

inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

class Form : public Canvas, public std::enable_shared_from_this<Form> {
public:
    // The name is the registered screen name when the registry creates the form.
    Form();
    explicit Form(std::string name);
    ~Form() override;

    // --- events (override what the screen handles) ---
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}
    virtual void Form_MouseMove(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}
    virtual void Form_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {}
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_KeyUp(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_KeyPress(int& /*KeyAscii*/) {}

    // --- methods ---
    // Shows the form (loading it first if needed), brings it to the top and makes it
    // the active form; Activate follows from the loop. vbModal runs a nested loop
    // until the form is hidden or unloaded; meanwhile only it receives input.
    void Show(int modal = vbModeless);
    void Hide();
    // Runs Form_Unload, then destroys the window: timers stop, media controls close,
    // pending events are dropped. The object itself lives on until its running
    // handlers have returned; the next use through the registry creates it afresh.
    void Unload();
    // Activates the form (if visible and enabled) and gives it the keyboard focus.
    void SetFocus();
    void ZOrder(int position = 0) override;

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string c) { caption_ = std::move(c); }
    // 2 = maximised: covers the whole screen.
    void setWindowState(int s);
    void setVisible(bool v) override;
    void setEnabled(bool e) override;

    // Loaded: created and not yet unloaded. A handler resumed after a yield asks
    // this before touching its form again.
    bool isLoaded() const { return loaded_; }

    // The control that has the keyboard focus on this form, if any.
    TextBox* focusedControl() const { return focus_; }

    // Every control of the form, in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    // A control by name (and index for array elements); nullptr if none.
    Control* findControl(const std::string& name, int index = -1) const;
    // A control array by name; nullptr if none.
    ControlArrayBase* findArray(const std::string& name) const;

    // Routed events.
    void raiseClick() override;
    void raiseDblClick() override;
    void raiseMouseDown(int button, int shift, float x, float y) override;
    void raiseMouseMove(int button, int shift, float x, float y) override;
    void raiseMouseUp(int button, int shift, float x, float y) override;

    // Runs fn as a handler of this form (kept alive, skipped once unloaded).
    void runHandler(const std::function<void()>& fn);

protected:
    int unitsPerPixel() const override;
    void geometryChanged(const gfx::Rect& old) override;
    void invalidateOnContainer(const gfx::Rect& r) override;

private:
    friend class Control;
    friend class ScreenRegistry;
    friend class Desktop;
    friend class TextBox;
    friend class ControlArrayBase;
    void addControl(Control* c);
    void removeControl(Control* c);
    void addArray(ControlArrayBase* a) { arrays_.push_back(a); }
    void removeArray(ControlArrayBase* a);
    void load();  // Form_Load under the registry
    void destroyWindow();

    std::string caption_;
    bool loaded_ = true;
    TextBox* focus_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<ControlArrayBase*> arrays_;
};

}  // namespace platform::ui
