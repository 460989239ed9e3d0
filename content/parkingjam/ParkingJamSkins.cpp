/*
 * Builds the skin store's catalogue anew on every call: first the car skins, then the lots. The
 * models come from the template builders, and the caller receives shared pointers to the products'
 * base class.
 */
#include "content/parkingjam/ParkingJamSkins.h"

#include "content/parkingjam/ParkingJamEnvironment.h"
#include "content/parkingjam/ParkingJamPieces.h"
#include "parkingjam/CarSkinProduct.h"
#include "parkingjam/EnvironmentSkinProduct.h"

namespace content::jam {

std::vector<std::shared_ptr<sdk::StoreProduct>> Skins() {
    auto classic = std::make_shared<parkingjam::CarSkinProduct>();
    classic->id = 0;
    classic->name = "Classic cars";
    classic->isDefault = true;
    // Both car skins list the 2 model before the 3 model, so an index finds the matching model in
    // either.
    classic->movableModels = {CarTemplate("Classic", 2, 60.0f, 16.0f),
                              CarTemplate("Classic", 3, 60.0f, 16.0f)};
    auto taxis = std::make_shared<parkingjam::CarSkinProduct>();
    taxis->id = 1;
    taxis->name = "Taxis";
    taxis->movableModels = {CarTemplate("Taxi", 2, 60.0f, 16.0f), CarTemplate("Taxi", 3, 60.0f, 16.0f)};

    auto city = std::make_shared<parkingjam::EnvironmentSkinProduct>();
    city->id = 10;
    city->name = "City lot";
    city->isDefault = true;
    city->skinTemplate = EnvironmentTemplate("CityEnvironment");
    // The cone comes first and the bollard second in both lots, so an obstacle index keeps its
    // kind when the lot changes.
    city->obstacleModels = {{ConeTemplate("City")}, {BollardTemplate("City")}};
    auto harbour = std::make_shared<parkingjam::EnvironmentSkinProduct>();
    harbour->id = 11;
    harbour->name = "Harbour lot";
    harbour->skinTemplate = EnvironmentTemplate("HarbourEnvironment");
    harbour->obstacleModels = {{ConeTemplate("Harbour")}, {BollardTemplate("Harbour")}};
    return {classic, taxis, city, harbour};
}

}  // namespace content::jam
