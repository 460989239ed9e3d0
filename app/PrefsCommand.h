#pragma once

#include <ostream>

#include "app/ExitCode.h"
#include "app/PrefsRequest.h"

namespace app {

/// The `prefs list|get|set|delete` subcommands, on the store file of the data folder.
///
/// Reading never creates a store: list and get on a data folder without one see an empty store.
/// A value that does not parse as its type is refused before the store is opened.
class PrefsCommand {
public:
    /// Does the request; output on `out`, messages on `err`.
    static ExitCode Run(const PrefsRequest& request, std::ostream& out, std::ostream& err);

    /// The name `prefs list` shows for a type: int, float or string.
    static const char* TypeName(int type);
    /// A value made printable on one line: backslash, tab, newline, CR and other control bytes escaped.
    static std::string Escape(const std::string& text);
};

}  // namespace app
