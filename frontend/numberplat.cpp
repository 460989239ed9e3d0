/*
 * Publishes itself at start and copies the stored text onto the plate; nameupdate repeats the copy
 * when called after the store has changed.
 */
#include "frontend/numberplat.h"

#include "common/Keys.h"
#include "engine/PlayerPrefs.h"
#include "engine/Statics.h"
#include "engine/ui/TextMesh.h"

namespace frontend {

engine::Ref<numberplat> numberplat::instance;
ENGINE_RESET_STATIC(numberplat::instance, nullptr);

void numberplat::Methods(engine::MethodTable<numberplat>& m) {
    m.Add("nameupdate", &numberplat::nameupdate);
}

void numberplat::Start() {
    // The last plate to start replaces any earlier one.
    instance = this;
    nameupdate();
}

void numberplat::nameupdate() {
    if (txt) txt->text = engine::PlayerPrefs::GetString(Keys::uname, "");
}

}  // namespace frontend
