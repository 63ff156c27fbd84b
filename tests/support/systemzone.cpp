// Linked into every test program. A Windows program takes its time zone from
// the system; a TZ handed down from a Linux environment (under Wine: the one
// CTest sets) would make the C runtime compute local times in UTC while the
// system's calls use the system's zone. Dropped before any test runs, as the
// programs drop it at start.
#include "model/localdates.h"

namespace {

[[maybe_unused]] const bool kZoneVariableChecked = [] {
    LocalDates::DropUnreadableZoneVariable();
    return true;
}();

} // namespace
