#pragma once

#include <memory>
#include <vector>

namespace sdk {
class StoreProduct;
}

namespace content::jam {

/// The skin store's catalogue: two car skins and two lots, the first of each the default.
std::vector<std::shared_ptr<sdk::StoreProduct>> Skins();

}  // namespace content::jam
