/*
 * Turns the outlines of a polygon collider into convex pieces that the physics library accepts.
 * Each path is cleaned and made counter-clockwise, then split as a fan if convex or by ear
 * clipping if not. The pieces are cached without the offset and cut again only after a path or the
 * path count changes; the setters drop the cache before they announce the new shape. GetPieces
 * does the cutting on demand and hands out shifted copies.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The physics library takes convex polygons of at most eight points; outlines are cut to fit.
constexpr std::size_t kMaxPiecePoints = 8;

// Twice the signed area of the triangle, positive when o, a, b turn counter-clockwise: (0, 0), (1,
// 0), (0, 1) gives 1.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, with the last point joined back to the first. Positive means counter-clockwise; a
// unit square gives 1 or -1 depending on its direction.
float SignedArea(const std::vector<Vector2>& p) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

/// The outline without non-finite points, repeats and points on a straight line, counter-clockwise.
std::vector<Vector2> Clean(const std::vector<Vector2>& path) {
    std::vector<Vector2> p;
    for (const Vector2& v : path)
        if (std::isfinite(v.x) && std::isfinite(v.y) && (p.empty() || (v - p.back()).sqrMagnitude() > 1e-12f))
            p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= 1e-12f) p.pop_back();
    // Taking a point out gives its neighbours a new corner, which may now be straight itself, so
    // passes repeat until one removes nothing.
    for (bool removed = true; removed && p.size() >= 3;) {
        removed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vector2& prev = p[(i + p.size() - 1) % p.size()];
            const Vector2& next = p[(i + 1) % p.size()];
            // The tolerance grows with the squared edge lengths, as the cross product does, so
            // small and large outlines are judged alike. The middle one of (0, 0), (1, 0), (2, 0)
            // has a cross product of 0 and goes.
            const float scale = (next - prev).sqrMagnitude() + (p[i] - prev).sqrMagnitude();
            if (std::fabs(Cross(prev, p[i], next)) <= 1e-7f * scale) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    if (p.size() < 3) return {};
    // The convexity and ear tests below read a positive cross product as an outward corner, which
    // holds only for counter-clockwise outlines.
    if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    return p;
}

bool IsConvex(const std::vector<Vector2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Cross(p[(i + p.size() - 1) % p.size()], p[i], p[(i + 1) % p.size()]) <= 0.0f) return false;
    return true;
}

void AddPolygon(std::vector<Collider2D::Piece>& out, std::vector<Vector2> points) {
    Collider2D::Piece piece;
    piece.points = std::move(points);
    out.push_back(std::move(piece));
}

/// A convex outline as fans of at most eight points around its first point.
void Fan(const std::vector<Vector2>& p, std::vector<Collider2D::Piece>& out) {
    if (p.size() <= kMaxPiecePoints) {
        AddPolygon(out, p);
        return;
    }
    // Neighbouring pieces share the edge from p[0] to the point where one ends and the next
    // starts. Ten points give 0, 1 to 7 and then 0, 7, 8, 9.
    for (std::size_t start = 1; start + 1 < p.size();) {
        const std::size_t end = std::min(start + kMaxPiecePoints - 2, p.size() - 1);
        std::vector<Vector2> piece{p[0]};
        for (std::size_t i = start; i <= end; ++i) piece.push_back(p[i]);
        AddPolygon(out, std::move(piece));
        start = end;
    }
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so an ear with another
// corner on its border is refused.
bool InTriangle(const Vector2& q, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
}

/// A concave outline as triangles, cutting off one ear at a time. An outline that crosses itself has no ear
/// left at some point; what was cut until then is kept.
void EarClip(const std::vector<Vector2>& p, std::vector<Collider2D::Piece>& out) {
    // Holds indices into the outline, so cutting an ear shortens only this list and the references
    // into p stay valid.
    std::vector<std::size_t> ring(p.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    std::size_t i = 0;
    std::size_t sinceLastEar = 0;
    // Counts corners tried since the last cut; a full round without an ear ends the loop instead
    // of running forever.
    while (ring.size() > 3 && sinceLastEar < ring.size()) {
        const std::size_t n = ring.size();
        const Vector2& a = p[ring[(i + n - 1) % n]];
        const Vector2& b = p[ring[i % n]];
        const Vector2& c = p[ring[(i + 1) % n]];
        bool ear = Cross(a, b, c) > 0.0f;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const Vector2& q = p[ring[k]];
            // Compared by value, so another corner at the same place as one of the ear's own does
            // not block it.
            if (q == a || q == b || q == c) continue;
            if (InTriangle(q, a, b, c)) ear = false;
        }
        if (!ear) {
            i = (i + 1) % n;
            ++sinceLastEar;
            continue;
        }
        AddPolygon(out, {a, b, c});
        // Dropping the middle corner joins its two neighbours. The same position then holds the
        // next corner, wrapped to 0 if the last was removed.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
        i = i % ring.size();
        sinceLastEar = 0;
    }
    // Skipped when the loop gave up with more than three corners left, and for a last triangle
    // that is flat or turned the wrong way.
    if (ring.size() == 3 && Cross(p[ring[0]], p[ring[1]], p[ring[2]]) > 0.0f)
        AddPolygon(out, {p[ring[0]], p[ring[1]], p[ring[2]]});
}

// GetPath returns a reference, so an index out of range needs an empty path that outlives the
// call.
const std::vector<Vector2> kNoPath;

}  // namespace

PolygonCollider2D::PolygonCollider2D()
    : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

PolygonCollider2D::PolygonCollider2D(std::vector<Vector2> points) : paths_{std::move(points)} {}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    return GetPath(0);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    SetPath(0, std::move(points));
}

// A negative count is taken as zero. Paths added by growing are empty and yield no pieces until
// they are set.
void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(std::max(count, 0)));
    piecesValid_ = false;
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return kNoPath;
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) return;
    // Setting path 3 when there is only path 0 creates 1 and 2 as empty paths.
    if (index >= pathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
    paths_[static_cast<std::size_t>(index)] = std::move(points);
    piecesValid_ = false;
    ShapeChanged();
}

// Counts the points as they were set, including those that cleaning would drop.
int PolygonCollider2D::GetTotalPointCount() const {
    std::size_t total = 0;
    for (const auto& path : paths_) total += path.size();
    return static_cast<int>(total);
}

// Appends to the caller's list without clearing it.
void PolygonCollider2D::GetPieces(std::vector<Piece>& pieces) const {
    if (!piecesValid_) {
        pieces_.clear();
        for (const auto& path : paths_) {
            const std::vector<Vector2> outline = Clean(path);
            if (outline.empty()) continue;
            if (IsConvex(outline))
                Fan(outline, pieces_);
            else
                EarClip(outline, pieces_);
        }
        piecesValid_ = true;
    }
    // The offset is applied on the way out, so that moving the shape needs no new cut.
    for (Piece piece : pieces_) {
        // The loop variable is a copy, so the cached points stay free of the offset and it cannot
        // add up over repeated calls.
        for (Vector2& p : piece.points) p += offset();
        pieces.push_back(std::move(piece));
    }
}

}  // namespace engine
