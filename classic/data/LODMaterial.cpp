#include "classic/data/LODMaterial.h"

#include "classic/data/Database.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace classic {

void LODMaterial::Methods(engine::MethodTable<LODMaterial>& m) {
    m.Add("Check", &LODMaterial::Check);
}

void LODMaterial::OnEnable() {
    Check();
}

void LODMaterial::Check() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    // The store's first creation sets the quality level, which lands here before the store is ready.
    if (Database::IsBeingCreated()) {
        Invoke("Check", 5.0f);
        return;
    }
    if (!renderer) return;
    renderer->SetMaterial(Database::Instance().QualityLevel >= i_high ? high : low);
}

}  // namespace classic
