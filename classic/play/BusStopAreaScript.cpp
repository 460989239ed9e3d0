/*
 * Judges whether the player's vehicle has come to rest properly inside a stop zone, and tells the
 * parent stop. Activate opens the zone; the trigger callbacks then measure offset, heading and
 * speed while Update bobs the marker. Two flags carry the state: `disabled` pauses judging after a
 * detected stop until the player leaves, and `closed` keeps that exit from reopening a finished
 * zone.
 */
#include "classic/play/BusStopAreaScript.h"

#include <cmath>
#include <string>

#include "classic/play/BusStopScript.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextFormat.h"

namespace classic {

void BusStopAreaScript::Methods(engine::MethodTable<BusStopAreaScript>& m) {
    m.Add("Activate", &BusStopAreaScript::Activate);
    m.Add("Deactivate", &BusStopAreaScript::Deactivate);
}

void BusStopAreaScript::Awake() {
    Init();
    disabled = true;
    closed = true;
    disableMarker();
    // disableMarker returns early when the marker is not bobbing, so the child has to be hidden
    // separately.
    SetShown(false);
}

// The stop may close its zone before the zone itself has woken; the children are taken on whichever
// comes first.
void BusStopAreaScript::Init() {
    if (initialised_) return;
    initialised_ = true;
    markerTransform = transform()->Find("BusStopMarker");
    Cube = transform()->Find("Cube");
    mr = GetComponent<engine::MeshRenderer>();
}

void BusStopAreaScript::SetShown(bool shown) {
    if (engine::Transform* marker = markerTransform.get()) marker->gameObject()->SetActive(shown);
}

void BusStopAreaScript::Activate() {
    Init();
    disabled = false;
    closed = false;
    enableMarker();
}

void BusStopAreaScript::Deactivate() {
    Init();
    disabled = true;
    closed = true;
    disableMarker();
    SetShown(false);
}

void BusStopAreaScript::enableMarker() {
    Init();
    // Takes the marker's present position as rest, so any earlier displacement must already have
    // been removed by disableMarker.
    markerCurrent = engine::Vector3::zero();
    marketEnabled = true;
    SetShown(true);
}

void BusStopAreaScript::disableMarker() {
    Init();
    if (!marketEnabled) return;
    marketEnabled = false;
    if (engine::Transform* marker = markerTransform.get()) {
        // Undoing the accumulated displacement, instead of restoring a saved position, still works
        // if the zone has been moved.
        marker->SetPosition(marker->position() - markerCurrent);
        marker->gameObject()->SetActive(false);
    }
    markerCurrent = engine::Vector3::zero();
}

void BusStopAreaScript::StopDetected(engine::Collider* /*other*/, const engine::Vector3& /*offset*/) {
    if (auto* stop = GetComponentInParent<BusStopScript>()) stop->StopDetected(this);
}

float BusStopAreaScript::HeadingDifference(float vehicleYaw, float zoneYaw) {
    // Wrapped fully: a single +360 would leave -90..0 below the window's lower edge and let a car 60 degrees
    // off pass as aligned.
    float angle = std::fmod(vehicleYaw - zoneYaw - 90.0f, 360.0f);
    // fmod keeps the sign of its input: yaw 10 against zone 350 gives -430, then -70, and here
    // 290.
    if (angle < 0.0f) angle += 360.0f;
    // A tiny negative remainder can round to exactly 360 in the addition above; this turns it into
    // 0.
    if (angle >= 360.0f) angle -= 360.0f;
    return angle;
}

bool BusStopAreaScript::Aligned(float angle, float tolerance) {
    // With tolerance 10 this accepts angles above 350, below 10, or between 170 and 190; the
    // bounds themselves fail.
    return angle > 360.0f - tolerance || angle < tolerance ||
           (angle > 180.0f - tolerance && angle < 180.0f + tolerance);
}

void BusStopAreaScript::OnTriggerStay(engine::Collider* other) {
    if (disabled || !engine::IsAlive(other) || !other->gameObject()->CompareTag("Player")) return;
    disableMarker();
    const engine::Vector3 offset = other->transform()->position() - transform()->position();
    engine::Rigidbody* body = other->attachedRigidbody();
    if (!body) return;
    // Friction 0 leaves the speed alone and 0.25 turns 10 into 8. This repeats on every trigger
    // step, so the braking compounds.
    body->SetVelocity(body->velocity() / (1.0f + areaFriction));
    if (debug) engine::Debug::Log("Fark : " + engine::ToText(offset.x) + "," + engine::ToText(offset.z));
    if (std::fabs(offset.x) >= tolarance.x || std::fabs(offset.z) >= tolarance.y) {
        if (engine::MeshRenderer* renderer = mr.get()) renderer->SetEnabled(showOnEnter);
        return;
    }
    const float angle = HeadingDifference(body->transform()->eulerAngles().y, transform()->eulerAngles().y);
    const float speed = body->velocity().magnitude();
    if (debug) engine::Debug::Log("INAREA Speed : " + engine::ToText(speed));
    const bool aligned = Aligned(angle, angleDifferenceTolarance);
    if (debug)
        engine::Debug::Log(std::string("INAREA Angle : ") + (aligned ? "True" : "False") +
                           " A:" + engine::ToText(angle));
    if (!aligned || speed >= maxSpeed) return;
    body->SetVelocity(body->velocity() / (1.0f + tolaranceAreaFriction));
    // `speed` was measured before the extra braking, so a vehicle brought under the limit by it is
    // reported on a later step at the earliest.
    if (speed < 0.001f) {
        body->SetVelocity(engine::Vector3::zero());
        // Set before reporting, so that later steps do not report the same stop again and any
        // state the stop sets on this zone is not overwritten.
        disabled = true;
        StopDetected(other, offset);
    }
}

void BusStopAreaScript::Tint(const engine::Color& color) const {
    engine::Transform* cube = Cube.get();
    if (!cube) return;
    if (auto* renderer = cube->GetComponent<engine::MeshRenderer>())
        if (auto material = renderer->material()) material->SetColor(color);
}

void BusStopAreaScript::OnTriggerEnter(engine::Collider* /*other*/) {
    Tint(entercolor);
}

void BusStopAreaScript::OnTriggerExit(engine::Collider* other) {
    // Tinting comes before the player check, so any collider that leaves resets the colour.
    Tint(exitcolor);
    if (!engine::IsAlive(other) || !other->gameObject()->CompareTag("Player") || closed) return;
    disabled = false;
    enableMarker();
}

void BusStopAreaScript::Update() {
    if (!marketEnabled) return;
    engine::Transform* marker = markerTransform.get();
    const engine::Vector3 step =
        engine::Vector3::up() * (engine::Time::deltaTime * markerEffectDirection * markerEffectSpeed);
    markerCurrent = markerCurrent + step;
    if (marker) marker->SetPosition(marker->position() + step);
    // The magnitude covers both ends of the travel. `converted` allows one turn per crossing: with
    // height 0.5, a marker at 0.52 turns back, and if the next frame only reaches 0.51 it must not
    // turn again, or it would jitter outside the limit.
    if (markerCurrent.magnitude() > markerEffectHeight) {
        if (!converted) {
            converted = true;
            markerEffectDirection = -markerEffectDirection;
        }
    } else {
        converted = false;
    }
}

}  // namespace classic
