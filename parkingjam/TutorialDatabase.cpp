/*
 * Tests the index while still signed, since a negative one would become huge once cast.
 */
#include "parkingjam/TutorialDatabase.h"

namespace parkingjam {

const TutorialInfo::Step* TutorialInfo::GetStep(int index) const {
    if (index < 0 || index >= StepsCount()) return nullptr;
    return &steps[static_cast<std::size_t>(index)];
}

}  // namespace parkingjam
