/*
 * Forwards both queries to the RectTransform once it passes a liveness check; the camera arguments
 * are ignored, so points are taken as screen pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        Camera*) {
    return IsAlive(rect) && rect->ContainsScreenPoint(screenPoint);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screenPoint, Camera*,
                                                              Vector2& localPoint) {
    // The check short-circuits, so a rectangle that fails it is never dereferenced and localPoint
    // stays unwritten.
    return IsAlive(rect) && rect->ScreenPointToLocalPoint(screenPoint, localPoint);
}

}  // namespace engine
