/*
 * Keeps one entry per registered form class and creates the form lazily: a lookup returns the
 * loaded instance, or builds, records and loads a new one. Entries own the forms through shared
 * pointers while the load-order list holds raw ones, so both must be updated together when a form
 * goes. An unloading form reports back, which empties its entry and lets the next lookup create it
 * afresh. Handler entry and exit must be paired, since their depth decides how long unloaded names
 * are remembered.
 */
#include "platform/ui/screens.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/runtime/runtime_error.h"
#include "platform/ui/application.h"

namespace platform::ui {

void setPendingFormName(std::string name);

// ZOO_LOG_RECREATION=1 reports screens touched again after their unload.
ScreenRegistry::ScreenRegistry() : recreationLog_(std::getenv("ZOO_LOG_RECREATION") != nullptr) {}
ScreenRegistry::~ScreenRegistry() { clear(); }

// Keeps what follows the last "::", so "platform::ui::Form" gives "Form". If demangling fails, the
// mangled text itself serves as the name.
std::string ScreenRegistry::className(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string n = status == 0 && d ? d : mangled;
    std::free(d);
    auto p = n.rfind("::");
    return p == std::string::npos ? n : n.substr(p + 2);
}

// Registering a type again replaces its name, number and factory but leaves a live instance in
// place.
void ScreenRegistry::addEntry(std::type_index t, std::string name, int number, Factory f) {
    for (Entry& e : entries_)
        if (e.type == t) {
            e.name = std::move(name);
            e.number = number;
            e.factory = std::move(f);
            return;
        }
    entries_.push_back({t, std::move(name), number, std::move(f), nullptr});
}

bool ScreenRegistry::hasType(std::type_index t) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == t; });
}

Form& ScreenRegistry::getByType(std::type_index t) {
    for (Entry& e : entries_)
        if (e.type == t) return e.instance && e.instance->isLoaded() ? *e.instance : create(e);
    throw RuntimeError(err::ObjectRequired, "screen not registered");
}

Form& ScreenRegistry::get(std::string_view name) {
    for (Entry& e : entries_)
        if (e.name == name) return e.instance && e.instance->isLoaded() ? *e.instance : create(e);
    throw RuntimeError(err::ObjectRequired, "no screen named '" + std::string(name) + "'");
}

Form& ScreenRegistry::get(int number) {
    // Number 0 means no number, so get(0) throws instead of matching the first unnumbered screen.
    for (Entry& e : entries_)
        if (number > 0 && e.number == number)
            return e.instance && e.instance->isLoaded() ? *e.instance : create(e);
    throw RuntimeError(err::SubscriptOutOfRange, "no screen number " + std::to_string(number));
}

Form& ScreenRegistry::create(Entry& e) {
    if (handlerDepth_ > 0 &&
        std::find(unloadedInHandler_.begin(), unloadedInHandler_.end(), e.name) != unloadedInHandler_.end()) {
        ++recreations_;
        if (recreationLog_)
            std::fprintf(stderr, "zoo: screen %s created again after its unload in the same handler\n",
                         e.name.c_str());
    }
    // The factory takes no arguments, so the name is set aside around the call.
    setPendingFormName(e.name);
    std::shared_ptr<Form> f = e.factory();
    setPendingFormName(std::string());
    e.instance = f;
    loadOrder_.push_back(f.get());
    // Load can register another class and so move the entries: e must not be used after this call.
    f->load();
    return *f;
}

Form* ScreenRegistry::loadedByType(std::type_index t) const {
    for (const Entry& e : entries_)
        if (e.type == t && e.instance && e.instance->isLoaded()) return e.instance.get();
    return nullptr;
}

Form* ScreenRegistry::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name && e.instance && e.instance->isLoaded()) return e.instance.get();
    return nullptr;
}

std::vector<Form*> ScreenRegistry::loaded() const {
    std::vector<Form*> v;
    for (Form* f : loadOrder_)
        if (f->isLoaded()) v.push_back(f);
    return v;
}

bool ScreenRegistry::anyLoaded() const {
    for (const Entry& e : entries_)
        if (e.instance && e.instance->isLoaded()) return true;
    return false;
}

std::vector<std::string> ScreenRegistry::names() const {
    std::vector<std::string> v;
    for (const Entry& e : entries_) v.push_back(e.name);
    return v;
}

// Null, not an exception, when no shared pointer owns the form.
std::shared_ptr<Form> ScreenRegistry::keepAlive(Form& f) { return f.weak_from_this().lock(); }

// The entry is emptied before the form is destroyed, so code run by its destructor finds no
// instance here. Without a reference from keepAlive, f may be gone on return.
void ScreenRegistry::unloaded(Form& f) {
    loadOrder_.erase(std::remove(loadOrder_.begin(), loadOrder_.end(), &f), loadOrder_.end());
    for (Entry& e : entries_)
        if (e.instance.get() == &f) {
            if (handlerDepth_ > 0) unloadedInHandler_.push_back(e.name);
            // Whoever runs a handler of f holds its own reference; this may free f now.
            std::shared_ptr<Form> drop = std::move(e.instance);
            e.instance.reset();
            return;
        }
}

void ScreenRegistry::handlerLeft() {
    // Names survive nested handlers: leaving depth 2 keeps them, leaving depth 1 forgets them.
    if (--handlerDepth_ <= 0) {
        handlerDepth_ = 0;
        unloadedInHandler_.clear();
    }
}

void ScreenRegistry::clear() {
    // These raw pointers go first, before the forms they point to are released. The entries
    // themselves stay registered.
    loadOrder_.clear();
    for (Entry& e : entries_) {
        if (e.instance && e.instance->loaded_) {
            // No Unload handlers at the end, but devices still close.
            e.instance->loaded_ = false;
            for (Control* c : std::vector<Control*>(e.instance->controls_)) c->formUnloading();
        }
        std::shared_ptr<Form> drop = std::move(e.instance);
        e.instance.reset();
    }
}

ScreenRegistry& screens() {
    Application* app = Application::current();
    if (!app) throw RuntimeError(err::IllegalCall, "no program is running");
    return app->screens();
}

}  // namespace platform::ui
