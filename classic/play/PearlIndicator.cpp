/*
 * Polls the store on a repeating timer, so code that changes the balance need not notify it.
 */
#include "classic/play/PearlIndicator.h"

#include "classic/data/Database.h"
#include "engine/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Text.h"

namespace classic {

void PearlIndicator::Methods(engine::MethodTable<PearlIndicator>& m) {
    m.Add("Tick", &PearlIndicator::Tick);
}

void PearlIndicator::Start() {
    text = GetComponent<engine::Text>();
    InvokeRepeating("Tick", 0.0f, 1.0f);
}

void PearlIndicator::Tick() {
    // A balance of 5 is written as 05.
    if (text) text->text = engine::Format("{0:0,0}", Database::Instance().Pearl.get());
}

}  // namespace classic
