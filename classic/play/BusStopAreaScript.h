#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace classic {

/// The trigger zone of a stop: judges the player's vehicle while it is inside (centred within `tolarance`,
/// lined up along the zone's x axis either way, slow) and reports a standstill to its stop. It also brakes
/// the vehicle, bobs a marker while the stop is open and tints its cube while something is inside.
class BusStopAreaScript : public engine::MonoBehaviour {
    ENGINE_METHODS(BusStopAreaScript)
public:
    engine::Vector2 tolarance{2.0f, 1.0f};   ///< largest offset along world x (x) and world z (y)
    float maxSpeed = 1.0f;                   ///< under it a centred, aligned vehicle is braked further
    float areaFriction = 0.0f;               ///< braking anywhere inside: velocity / (1 + this) per step
    float tolaranceAreaFriction = 0.0f;      ///< extra braking once centred, aligned and slow
    float angleDifferenceTolarance = 10.0f;  ///< half-width of the accepted heading window, degrees
    bool showArea = false;                   ///< kept for the scenes; unused
    bool showOnEnter = false;                ///< the zone's renderer while the vehicle is inside, not centred
    bool debug = true;                       ///< write the measurements to the log
    engine::Color entercolor = engine::Color::green();  ///< cube tint while something is inside
    engine::Color exitcolor = engine::Color::white();   ///< cube tint after something left
    engine::Ref<engine::MeshRenderer> mr;               ///< the zone's own renderer
    bool disabled = true;                               ///< not judging
    bool closed = true;                                 ///< not the current stop
    bool marketEnabled = false;                         ///< the marker bobs
    float markerEffectDirection = 1.0f;                 ///< +1 or -1 along world up
    float markerEffectHeight = 0.5f;                    ///< largest displacement of the marker
    float markerEffectSpeed = 1.0f;                     ///< marker speed, units per second
    engine::Vector3 markerCurrent;                      ///< the marker's displacement from rest
    engine::Ref<engine::Transform> markerTransform;     ///< the child "BusStopMarker"
    engine::Ref<engine::Transform> Cube;                ///< the child "Cube"
    bool converted = false;                             ///< the marker turned since it was last within height

    /// Opens the zone: judging, marker shown.
    void Activate();
    /// Closes the zone: not judging, marker hidden.
    void Deactivate();
    /// Shows the marker from its rest position.
    void enableMarker();
    /// Hides the marker and puts it back at rest.
    void disableMarker();
    /// Reports the stop to the BusStopScript on this object or above it.
    void StopDetected(engine::Collider* other, const engine::Vector3& offset);

    /// The heading test: `angle` (vehicle yaw - zone yaw - 90, wrapped into [0, 360)) lies within the
    /// tolerance of 0 or 180 degrees.
    static bool Aligned(float angle, float tolerance);
    /// Vehicle yaw - zone yaw - 90 degrees, wrapped into [0, 360).
    static float HeadingDifference(float vehicleYaw, float zoneYaw);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Tint(const engine::Color& color) const;
    void Init();
    void SetShown(bool shown);
    bool initialised_ = false;
};

}  // namespace classic
