/*
 * The screens must be registered before run(), which names its start-up screen.
 */
#include "program.h"

#include "obrazovky.h"
#include "app/spolecne.h"

namespace zoo {

int spust_program(platform::ui::Application& app) {
    vynuluj_spolecne();
    registruj_obrazovky(app.screens());
    return app.run("frm_backgrnd");
}

}  // namespace zoo
