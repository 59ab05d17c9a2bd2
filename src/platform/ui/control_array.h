#pragma once
// A control array: elements of one kind sharing a name and handlers, addressed by
// Index. Design-time elements come from the layout (create); load(index) adds an
// element at run time that takes every property from element 0, starts hidden and
// lies in front of the existing ones (z-order and tab order appended). Loading an
// index that exists raises 360; addressing a missing one raises 340. Elements live
// until their form unloads.
//
//     ui::ControlArray<ui::Label> aktivni{*this, "aktivni"};
//     aktivni.onClick = [this](int Index) { aktivni_Click(Index); };
//     aktivni(3).setCaption("...");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/runtime_error.h"
#include "platform/ui/control.h"

namespace platform::ui {

class ControlArrayBase {
public:
    ControlArrayBase(Form& form, std::string name);
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const std::string& Name() const { return name_; }
    Form& form() const { return *form_; }
    virtual bool exists(int index) const = 0;
    virtual Control& element(int index) = 0;   // 340 when missing
    virtual Control& create(int index) = 0;    // a design-time element; 360 when it exists
    virtual std::vector<int> indices() const = 0;
    void detach() { form_ = nullptr; }

private:
    Form* form_;
    std::string name_;
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    ControlArray(Form& form, std::string name) : ControlArrayBase(form, std::move(name)) {}

    T& operator()(int index) { return get(index); }
    T& operator[](int index) { return get(index); }
    T& get(int index) {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw RuntimeError(err::ControlArrayElementMissing,
                               "control array element '" + Name() + "(" + std::to_string(index) +
                                   ")' doesn't exist");
        return *it->second;
    }
    bool exists(int index) const override { return elements_.count(index) > 0; }
    Control& element(int index) override { return get(index); }

    Control& create(int index) override { return add(index); }
    // Run-time Load: a copy of element 0's properties, hidden, in front.
    T& load(int index) {
        if (exists(index))
            throw RuntimeError(err::ControlArrayElementExists,
                               "control array element '" + Name() + "(" + std::to_string(index) +
                                   ")' already exists");
        T& first = get(elements_.empty() ? 0 : elements_.begin()->first);
        T& e = add(index);
        e.copyFrom(first);
        if constexpr (requires { e.setVisible(false); }) e.setVisible(false);
        return e;
    }

    int Count() const { return static_cast<int>(elements_.size()); }
    std::vector<int> indices() const override {
        std::vector<int> v;
        for (auto& [i, e] : elements_) v.push_back(i);
        return v;
    }
    // Elements in index order.
    template <class F>
    void forEach(F&& f) {
        for (auto& [i, e] : elements_) f(*e);
    }

    // Handlers shared by every element; they receive the element's Index.
    std::function<void(int Index)> onClick;
    std::function<void(int Index)> onDblClick;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> onMouseDown;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> onMouseMove;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> onMouseUp;
    std::function<void(int Index, int& KeyAscii)> onKeyPress;
    std::function<void(int Index, int& KeyCode, int Shift)> onKeyDown;
    std::function<void(int Index, int& KeyCode, int Shift)> onKeyUp;
    std::function<void(int Index)> onTimer;

private:
    T& add(int index) {
        if (exists(index))
            throw RuntimeError(err::ControlArrayElementExists,
                               "control array element '" + Name() + "(" + std::to_string(index) +
                                   ")' already exists");
        auto e = std::make_unique<T>(form(), Name(), index);
        T& ref = *e;
        wire(ref, index);
        elements_.emplace(index, std::move(e));
        return ref;
    }
    void wire(T& e, int i) {
        if constexpr (requires { e.onClick; }) {
            e.onClick = [this, i] { if (onClick) onClick(i); };
            e.onDblClick = [this, i] { if (onDblClick) onDblClick(i); };
            e.onMouseDown = [this, i](int b, int s, float x, float y) { if (onMouseDown) onMouseDown(i, b, s, x, y); };
            e.onMouseMove = [this, i](int b, int s, float x, float y) { if (onMouseMove) onMouseMove(i, b, s, x, y); };
            e.onMouseUp = [this, i](int b, int s, float x, float y) { if (onMouseUp) onMouseUp(i, b, s, x, y); };
        }
        if constexpr (requires { e.onKeyPress; }) {
            e.onKeyPress = [this, i](int& k) { if (onKeyPress) onKeyPress(i, k); };
            e.onKeyDown = [this, i](int& k, int s) { if (onKeyDown) onKeyDown(i, k, s); };
            e.onKeyUp = [this, i](int& k, int s) { if (onKeyUp) onKeyUp(i, k, s); };
        }
        if constexpr (requires { e.onTimer; }) {
            e.onTimer = [this, i] { if (onTimer) onTimer(i); };
        }
    }
    std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace platform::ui
