#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/web/WebResponse.h"

namespace engine {

/// One blocking HTTP GET with libcurl, run on a worker thread. Private to the web requests.
class WebTransfer {
public:
    /// What to fetch.
    struct Params {
        std::string url;
        int timeoutSeconds = 30;  ///< 0 or less: no limit
        /// The largest body accepted, in bytes, both as it comes over the wire (compressed or not) and as
        /// decompressed; 0: no limit. A larger one ends the transfer as BodyRejected.
        std::size_t maxBodyBytes = 0;
    };

    /// The most bytes of header lines an answer may bring (every answer of a redirect chain together); more
    /// ends the transfer as BodyRejected.
    static constexpr std::size_t kMaxHeaderBytes = 64u << 10;

    /// Initialises libcurl for the process; must run once on the main thread before any transfer.
    static void GlobalInit();
    /// Fetches params.url; ends early with a connection failure once `cancelled` answers true (polled often).
    static WebResponse Perform(const Params& params, const std::function<bool()>& cancelled);
    /// True for an address that starts with http:// or https:// (in any case) and names a host.
    static bool IsAcceptedUrl(const std::string& url);
};

}  // namespace engine
