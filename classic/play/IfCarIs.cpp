/*
 * Compares the id at the garage's selected index with `car` and passes the result to the children.
 * Without a garage they stay as they are.
 */
#include "classic/play/IfCarIs.h"

#include "classic/data/GameConfigs.h"
#include "classic/data/Marketing.h"
#include "classic/play/SceneHelpers.h"
#include "engine/GameObject.h"

namespace classic {

void IfCarIs::Methods(engine::MethodTable<IfCarIs>& /*m*/) {}

void IfCarIs::Update() {
    Marketing* garage = marketing.get();
    if (!garage) return;
    const int index = garage->selectedBusIndex;
    // The range test has to come first, or a bad index would read outside the table.
    const bool shown = index >= 0 && index < static_cast<int>(GameConfigs::Busses.size()) &&
                       GameConfigs::Busses[static_cast<std::size_t>(index)] == car;
    ShowChildren(*gameObject(), shown);
}

}  // namespace classic
