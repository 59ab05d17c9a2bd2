#pragma once
// The screen registry: every screen exists at most once, as a global instance
// addressed by name (and number). Its first use creates it and runs its Load
// synchronously, without showing it; Unload destroys its window and controls; the
// next use creates it afresh. isLoaded() never creates. A form whose handler is on
// the stack is never freed under it.
//
//     screens().add<frm_jmena>("frm_jmena", 19);   // the app registers its screens
//     screens().get<frm_jmena>().Show();           // created and loaded on first use
//     if (screens().isLoaded("frm_animace")) screens().get("frm_animace").Unload();
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/ui/form.h"

namespace platform::ui {

class ScreenRegistry {
public:
    using Factory = std::function<std::shared_ptr<Form>()>;

    ScreenRegistry();
    ~ScreenRegistry();

    // Registers a screen class under a name and number (number 0: none).
    template <class T>
    void add(std::string name, int number = 0) {
        addEntry(std::type_index(typeid(T)), std::move(name), number,
                 [] { return std::static_pointer_cast<Form>(std::make_shared<T>()); });
    }

    // The screen, created and loaded if it is not loaded. A class that was never
    // registered is registered under its own class name.
    template <class T>
    T& get() {
        std::type_index t(typeid(T));
        if (!hasType(t))
            addEntry(t, className(typeid(T).name()), 0,
                     [] { return std::static_pointer_cast<Form>(std::make_shared<T>()); });
        return static_cast<T&>(getByType(t));
    }
    Form& get(std::string_view name);
    Form& get(int number);

    template <class T>
    bool isLoaded() const {
        return loadedByType(std::type_index(typeid(T))) != nullptr;
    }
    bool isLoaded(std::string_view name) const { return find(name) != nullptr; }
    // The loaded instance, or nullptr; never creates.
    Form* find(std::string_view name) const;
    template <class T>
    T* find() const {
        return static_cast<T*>(loadedByType(std::type_index(typeid(T))));
    }
    // Loaded screens in the order they were loaded.
    std::vector<Form*> loaded() const;
    bool anyLoaded() const;
    // Registered names, by number order of registration.
    std::vector<std::string> names() const;

    // Keeps the form alive while a handler of it runs (shared ownership).
    static std::shared_ptr<Form> keepAlive(Form& f);

    // Re-creations seen so far (counted whether or not they are logged).
    int recreations() const { return recreations_; }

    // Called by forms.
    void unloaded(Form& f);
    void handlerEntered() { ++handlerDepth_; }
    void handlerLeft();

    // Drops every instance (program end); no Unload handlers run.
    void clear();

private:
    struct Entry {
        std::type_index type;
        std::string name;
        int number;
        Factory factory;
        std::shared_ptr<Form> instance;
    };
    void addEntry(std::type_index t, std::string name, int number, Factory f);
    bool hasType(std::type_index t) const;
    Form& getByType(std::type_index t);
    Form& create(Entry& e);
    Form* loadedByType(std::type_index t) const;
    static std::string className(const char* mangled);

    std::vector<Entry> entries_;
    std::vector<Form*> loadOrder_;
    std::vector<std::string> unloadedInHandler_;
    int handlerDepth_ = 0;
    // ZOO_LOG_RECREATION set: a screen created again after being unloaded within the
    // same outermost handler is reported on stderr (usually a member touched after Unload).
    bool recreationLog_ = false;
    int recreations_ = 0;
};

// The registry of the running program.
ScreenRegistry& screens();

}  // namespace platform::ui
