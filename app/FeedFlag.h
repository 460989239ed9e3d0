#pragma once

namespace CLI {
class App;
}

namespace app {

/// The command line's `--feed-url URL`: the cross-promotion feed's base address, an http:// or https://
/// address (a missing final slash is added); anything else is bad input. Without it the feed's file
/// addresses have no scheme, so nothing is fetched and the tiles stay empty.
///
/// Wired once with `CommandLine::AddExtension("Feed", FeedFlag::Declare, FeedFlag::Apply)`.
class FeedFlag {
public:
    /// Adds the option to a group of the command line.
    static void Declare(CLI::App& group);
    /// Hands the parsed address to the feed manager (before the first scene).
    static void Apply();
};

}  // namespace app
